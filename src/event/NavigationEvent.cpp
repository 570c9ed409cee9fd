/*
 * Holds a navigation type with its two flags.
 */
#include "event/NavigationEvent.h"

NavigationEvent::NavigationEvent(const QString& type, bool bubbles, bool cancelable)
    : _type(type)
    , _bubbles(bubbles)
    , _cancelable(cancelable)
{
}

NavigationEvent NavigationEvent::clone() const
{
    // Both flags fall back to false, whatever this event holds.
    return NavigationEvent(_type);
}

QString NavigationEvent::toString() const
{
    return QStringLiteral("[NavigationEvent type=\"%1\"]").arg(_type);
}
