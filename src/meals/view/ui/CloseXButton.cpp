#include "meals/view/ui/CloseXButton.h"

#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

CloseXButton::CloseXButton(QGraphicsItem* parent)
    : Sprite(parent)
{
    AccessibleTag::describe(this, QAccessible::Button, QStringLiteral("Close"));
    QGraphicsObject* image = AssetLibrary::createClip(QStringLiteral("DetailOptionCloseButton_spr"), this);
    const QSizeF size = image->boundingRect().size();
    image->setPos(-size.width() / 2, -size.height() / 2);
    // A square twice the image's width, reaching one image width left of and one image height above the origin.
    auto* hitArea = new QGraphicsRectItem(-size.width(), -size.height(), 2 * size.width(), 2 * size.width(), this);
    hitArea->setPen(Qt::NoPen);
    hitArea->setBrush(Qt::NoBrush);
}
