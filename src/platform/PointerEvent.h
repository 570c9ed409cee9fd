#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>

#include <functional>

// A press, move, release, tap or cancel travelling from its target object up
// through its ancestors to the stage, as a finger's touch does.
class PointerEvent
{
public:
    enum Type
    {
        Press,
        Move,
        Release,
        Tap,
        // The press became a drag: the pressed object drops any look or action it began.
        Cancel,
    };

    using FindTarget = std::function<QGraphicsObject*(const QPointF& scenePos)>;

    PointerEvent(Type type, const QPointF& scenePos, QGraphicsObject* target);
    // An event whose target is looked for only when it is first asked for.
    PointerEvent(Type type, const QPointF& scenePos, FindTarget findTarget);

    Type type() const { return _type; }
    // The object the finger is on (the innermost display object), or none over empty stage.
    QGraphicsObject* target() const;
    // The object whose listener is running now (none while stage listeners run).
    QGraphicsObject* currentTarget() const { return _currentTarget; }
    QPointF scenePos() const { return _scenePos; }
    // The position in the coordinates of the given object (scene coordinates for none).
    QPointF posIn(const QGraphicsItem* item) const;

    // No object further up receives the event; the current object's other listeners still do.
    void stopPropagation() { _propagationStopped = true; }
    // Not even the current object's other listeners receive it.
    void stopImmediatePropagation()
    {
        _propagationStopped = true;
        _immediateStopped = true;
    }
    bool propagationStopped() const { return _propagationStopped; }
    bool immediatePropagationStopped() const { return _immediateStopped; }

    void setCurrentTarget(QGraphicsObject* object) { _currentTarget = object; }

private:
    Type _type;
    QPointF _scenePos;
    mutable QPointer<QGraphicsObject> _target;
    mutable FindTarget _findTarget;
    QGraphicsObject* _currentTarget = nullptr;
    bool _propagationStopped = false;
    bool _immediateStopped = false;
};
