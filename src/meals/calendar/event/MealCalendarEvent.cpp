/*
 * Stores the type, slot name and position as given, unchecked.
 */
#include "meals/calendar/event/MealCalendarEvent.h"

MealCalendarEvent::MealCalendarEvent(const QString& type, const QString& category, int position)
    : _type(type)
    , _category(category)
    , _position(position)
{
}
