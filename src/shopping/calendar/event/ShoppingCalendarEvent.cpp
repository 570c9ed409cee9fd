/*
 * Stores its own copy of the type, which has no setter.
 */
#include "shopping/calendar/event/ShoppingCalendarEvent.h"

ShoppingCalendarEvent::ShoppingCalendarEvent(const QString& type)
    : _type(type)
{
}
