/*
 * Keeps two icons as children and shows one at a time, so the on icon's visibility is itself the
 * state. A tap only emits tapped; switching is left to derived classes through showOn.
 */
#include "shopping/view/ui/ToggleIcon.h"

#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"

#include <QGraphicsRectItem>
#include <QPen>

namespace {
QGraphicsObject* centredIcon(const QString& name, QGraphicsItem* parent)
{
    QGraphicsObject* icon = AssetLibrary::createClip(name, parent);
    const QSizeF size = AssetLibrary::size(name);
    // Half the size back from the origin: a 40 by 30 clip goes to (-20, -15).
    icon->setPos(-size.width() / 2, -size.height() / 2);
    return icon;
}
}

ToggleIcon::ToggleIcon(const QString& offIcon, const QString& onIcon, const QRectF& touchArea, QGraphicsItem* parent)
    : Sprite(parent)
    , _off(centredIcon(offIcon, this))
    , _on(centredIcon(onIcon, this))
    , _touchArea(new QGraphicsRectItem(touchArea, this))
{
    _touchArea->setPen(Qt::NoPen);
    // Above both icons, whichever shows.
    _touchArea->setZValue(1);
    showOn(false);
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}

bool ToggleIcon::isOn() const
{
    return _on->isVisible();
}

void ToggleIcon::showOn(bool on)
{
    _on->setVisible(on);
    _off->setVisible(!on);
}

void ToggleIcon::setTouchAreaEnabled(bool enabled)
{
    // Qt delivers no mouse events to hidden items, so hiding the area leaves just the icon to tap.
    _touchArea->setVisible(enabled);
}
