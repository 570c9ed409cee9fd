/*
 * Shows one of two stacked images, on or off, under an invisible square that takes the taps.
 * activate() and deactivate() set the flag and both visibilities together, and the accessible
 * state reads that same flag. Nothing here listens for taps, so the look changes only when the
 * owner calls one of the two.
 */
#include "meals/view/ui/FavoriteButton.h"

#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
QGraphicsObject* centredClip(const QString& name, QGraphicsItem* parent)
{
    QGraphicsObject* clip = AssetLibrary::createClip(name, parent);
    const QSizeF size = clip->boundingRect().size();
    clip->setPos(-size.width() / 2, -size.height() / 2);
    // Only the hit area takes taps.
    Stage::setMouseEnabled(clip, false);
    return clip;
}
}

FavoriteButton::FavoriteButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _on(centredClip(QStringLiteral("DetailFavoriteIconOn_spr"), this))
    , _off(centredClip(QStringLiteral("DetailFavoriteIconOff_spr"), this))
{
    // The callback reads _active each time it runs, so a toggle needs no separate update of the
    // checked state.
    AccessibleTag::describe(this, QAccessible::Button, QStringLiteral("Favorite"))->setStateSource([this] {
        QAccessible::State state;
        state.checkable = true;
        state.checked = _active;
        return state;
    });
    auto* hitArea = new QGraphicsRectItem(-HIT_SIZE / 2, -HIT_SIZE / 2, HIT_SIZE, HIT_SIZE, this);
    hitArea->setPen(Qt::NoPen);
    hitArea->setBrush(Qt::NoBrush);
    // Both images are created visible; this hides the on image.
    deactivate();
}

void FavoriteButton::activate()
{
    _active = true;
    _on->setVisible(true);
    _off->setVisible(false);
}

void FavoriteButton::deactivate()
{
    _active = false;
    _on->setVisible(false);
    _off->setVisible(true);
}

QSizeF FavoriteButton::imageSize() const
{
    // The off image's size is given whichever image is showing.
    return _off->boundingRect().size();
}
