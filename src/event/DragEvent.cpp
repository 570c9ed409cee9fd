/*
 * Holds a drag's type and position as plain values.
 */
#include "event/DragEvent.h"

DragEvent::DragEvent(const QString& type, qreal x, qreal y, bool bubbles, bool cancelable)
    : _type(type)
    , _coordinates(x, y)
    , _bubbles(bubbles)
    , _cancelable(cancelable)
{
}

DragEvent DragEvent::clone() const
{
    // The flags are not passed on, so the copy gets the defaults, bubbles true and cancelable
    // false.
    return DragEvent(_type, _coordinates.x(), _coordinates.y());
}

QString DragEvent::toString() const
{
    return QStringLiteral("[DragEvent type=\"%1\"]").arg(_type);
}
