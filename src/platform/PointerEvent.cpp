#include "platform/PointerEvent.h"

PointerEvent::PointerEvent(Type type, const QPointF& scenePos, QGraphicsObject* target)
    : _type(type)
    , _scenePos(scenePos)
    , _target(target)
{
}

QPointF PointerEvent::posIn(const QGraphicsItem* item) const
{
    return item ? item->mapFromScene(_scenePos) : _scenePos;
}
