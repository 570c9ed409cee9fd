/*
 * Stores the given page index and date parts unchanged and unchecked.
 */
#include "meals/calendar/event/CalendarEvent.h"

CalendarEvent::CalendarEvent(const QString& type, int position, int date, int month, int year)
    : _type(type)
    , _position(position)
    , _date(date)
    , _month(month)
    , _year(year)
{
}
