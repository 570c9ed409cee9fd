/*
 * Measures a container by what its children cover, and deletes them on request.
 */
#include "platform/render/Sprite.h"

Sprite::Sprite(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
}

QRectF Sprite::contentBounds() const
{
    return childrenBoundingRect() | boundingRect();
}

qreal Sprite::width() const
{
    return contentBounds().width() * scale();
}

qreal Sprite::height() const
{
    return contentBounds().height() * scale();
}

void Sprite::removeChildren()
{
    // Deleting a child takes it out of this item's children, so the loop needs its own list.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        delete child;
    }
}
