/*
 * Uses a single rectangle as bounds, shape and clip, so the three cannot disagree.
 */
#include "home/DragContainer.h"

#include <QPainterPath>

DragContainer::DragContainer(QGraphicsItem* parent)
    : Sprite(parent)
{
}

void DragContainer::setMask(const QRectF& mask)
{
    // Must precede the change to _mask, because boundingRect returns it.
    prepareGeometryChange();
    _mask = mask;
    setFlag(ItemClipsChildrenToShape, true);
}

void DragContainer::removeMask()
{
    prepareGeometryChange();
    _mask = QRectF();
    setFlag(ItemClipsChildrenToShape, false);
}

QPainterPath DragContainer::shape() const
{
    QPainterPath path;
    path.addRect(_mask);
    return path;
}
