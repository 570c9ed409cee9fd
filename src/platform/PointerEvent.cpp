/*
 * Holds a pointer event's position and its target, given outright or looked up on first request.
 */
#include "platform/PointerEvent.h"

#include <utility>

PointerEvent::PointerEvent(Type type, const QPointF& scenePos, QGraphicsObject* target)
    : _type(type)
    , _scenePos(scenePos)
    , _target(target)
{
}

PointerEvent::PointerEvent(Type type, const QPointF& scenePos, FindTarget findTarget)
    : _type(type)
    , _scenePos(scenePos)
    , _findTarget(std::move(findTarget))
{
}

QGraphicsObject* PointerEvent::target() const
{
    if (_findTarget) {
        // The finder is emptied before it runs, so even a search that finds nothing is not
        // repeated.
        _target = std::exchange(_findTarget, {})(_scenePos);
    }
    return _target;
}

QPointF PointerEvent::posIn(const QGraphicsItem* item) const
{
    return item ? item->mapFromScene(_scenePos) : _scenePos;
}
