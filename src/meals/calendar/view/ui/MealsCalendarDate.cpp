/*
 * Keeps the full date beside the day number drawn from it, so a release can report month and year
 * too.
 */
#include "meals/calendar/view/ui/MealsCalendarDate.h"

MealsCalendarDate::MealsCalendarDate(QGraphicsItem* parent)
    : CalendarDate(DISABLED_COLOR, QRectF(0, -WIDTH / 2, WIDTH, WIDTH / 2 + WIDTH * 5 / 6), parent)
{
}

void MealsCalendarDate::populate(const QDate& value, const QString& look)
{
    _dateValue = value;
    showNumber(value.day(), look);
}
