/*
 * Draws the back arrow and reports taps on it through tapped().
 */
#include "ui/BackButton.h"

#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Stage.h"

#include <QGraphicsRectItem>
#include <QPen>

BackButton::BackButton(QGraphicsItem* parent)
    : Sprite(parent)
{
    AssetLibrary::createBitmap(ICON, this);
    const QSizeF icon = AssetLibrary::size(ICON);
    // The invisible area starts 10 units left of and 30 above the origin, so it passes the icon's
    // size by 40 on the right and 20 below.
    auto* hitArea = new QGraphicsRectItem(-10, -30, icon.width() + 50, icon.height() + 50, this);
    hitArea->setPen(Qt::NoPen);
    setCacheMode(DeviceCoordinateCache);
    AccessibleTag::describe(this, QAccessible::Button, QStringLiteral("Back"));
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
}
