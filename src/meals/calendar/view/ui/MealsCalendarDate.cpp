/*
 * Keeps the full date of a cell while the base class draws only its day number.
 */
#include "meals/calendar/view/ui/MealsCalendarDate.h"

#include "platform/access/AccessibleTag.h"

#include <QLocale>

MealsCalendarDate::MealsCalendarDate(QGraphicsItem* parent)
    : CalendarDate(DISABLED_COLOR, QRectF(0, -WIDTH / 2, WIDTH, WIDTH / 2 + WIDTH * 5 / 6), parent)
{
}

void MealsCalendarDate::populate(const QDate& value, const QString& look)
{
    _dateValue = value;
    // The spoken name is English whatever the system locale, such as "Saturday, March 1".
    AccessibleTag::of(this)->setName(QLocale(QLocale::English).toString(value, QStringLiteral("dddd, MMMM d")));
    showNumber(value.day(), look);
}
