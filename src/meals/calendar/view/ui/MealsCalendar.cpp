/*
 * Fills a page with dated cells and works out the label for its week. populate() places each cell,
 * fills it and listens to it, then covers the page. It adds to the cells already there, so call it
 * once per page.
 */
#include "meals/calendar/view/ui/MealsCalendar.h"

#include "meals/calendar/view/ui/MealsCalendarDate.h"

MealsCalendar::MealsCalendar(QGraphicsItem* parent)
    : CalendarPage(parent)
{
}

void MealsCalendar::populate(const QDate& start, const QDate& selectedDate, int pos, int rows)
{
    _date = start;
    setPosition(pos);
    QDate running = start;
    for (int index = 0; index < rows * 7; ++index) {
        auto* cell = new MealsCalendarDate;
        placeCell(cell, index);
        cell->populate(running, running == selectedDate ? CalendarDate::FORMAT_SELECTED : CalendarDate::FORMAT_NORMAL);
        listenTo(cell, [this, cell] {
            const QDate& day = cell->dateValue();
            // The event counts months from 0, so 27 April is sent as day 27, month 3.
            return CalendarEvent(CalendarEvent::SELECT_DATE, position(), day.day(), day.month() - 1, day.year());
        });
        _cells << cell;
        running = running.addDays(1);
    }
    setLabel(weekLabel(start));
    coverCells();
}

void MealsCalendar::selectDay(int weekday)
{
    if (MealsCalendarDate* cell = _cells.value(weekday)) {
        cell->select();
    }
}

void MealsCalendar::unselectDay(int weekday)
{
    if (MealsCalendarDate* cell = _cells.value(weekday)) {
        cell->deselect();
    }
}

void MealsCalendar::deselectAll()
{
    for (MealsCalendarDate* cell : _cells) {
        cell->deselect();
    }
}

QString MealsCalendar::weekLabel(const QDate& start)
{
    const QDate last = start.addDays(6);
    bool hasFirst = false;
    bool hasMonthEnd = false;
    for (QDate day = start; day <= last; day = day.addDays(1)) {
        hasFirst = hasFirst || day.day() == 1;
        // 28 is the earliest day a month can end on. A week that starts on the 1st has no such day
        // and gets one month name.
        hasMonthEnd = hasMonthEnd || day.day() >= 28;
    }
    const QString lastMonth = monthName(last.month() - 1) + u' ' + QString::number(last.year());
    if (!(hasFirst && hasMonthEnd)) {
        return lastMonth;
    }
    // The previous month, counted from 0: May gives (5 + 10) % 12 = 3, April. January gives 11,
    // December, which needs its own year: "December 2013/January 2014".
    const int before = (last.month() + 10) % 12;
    QString label = monthName(before);
    if (before == 11) {
        label += u' ' + QString::number(last.year() - 1);
    }
    return label + u'/' + lastMonth;
}

int MealsCalendar::weekday(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so only Sunday changes, to 0.
    return date.dayOfWeek() % 7;
}
