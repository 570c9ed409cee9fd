/*
 * Turns a day number and a look into what the cell shows; a cell once disabled overrides each
 * later look and ignores deselect().
 */
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"

ShoppingCalendarDate::ShoppingCalendarDate(QGraphicsItem* parent)
    : CalendarDate(DISABLED_COLOR, QRectF(0, 0, WIDTH, WIDTH), parent)
{
}

void ShoppingCalendarDate::populate(int value, const QString& look)
{
    _dateValue = value;
    _disabled = _disabled || look == FORMAT_DISABLED;
    showNumber(value, _disabled ? FORMAT_DISABLED : look);
}

void ShoppingCalendarDate::deselect()
{
    if (!_disabled) {
        CalendarDate::deselect();
    }
}
