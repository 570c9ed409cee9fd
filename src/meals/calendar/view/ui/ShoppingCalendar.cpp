/*
 * Lays out a month as a grid of cells and maps days to cells through the weekday of the first.
 * populate() must come before drawCalendar(): it fixes month, year and first day and creates the
 * blank cells, which drawCalendar() then numbers, names and listens to. Marking a day afterwards
 * goes through cellOfDay(), which uses the same offset.
 */
#include "meals/calendar/view/ui/ShoppingCalendar.h"

#include "meals/calendar/view/ui/MealsCalendar.h"
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/TextField.h"

#include <QDate>
#include <QLocale>

namespace {
constexpr int MONTHS = 12;
}

ShoppingCalendar::ShoppingCalendar(QGraphicsItem* parent)
    : CalendarPage(parent)
{
    _labelField = new TextField(this);
    _labelField->setFont(QStringLiteral("HelveticaNeueBold"), LABEL_SIZE, true);
    _labelField->setWidth(WIDTH);
    _labelField->setAlign(TextField::Align::Center);
    Stage::setMouseEnabled(_labelField, false);
    grid()->setY(GRID_TOP);
}

// Only -1 stands for the current month, and it replaces the given year too. Other values roll
// over: month 12 of 2014 becomes January 2015, and month -2 becomes November 2013.
void ShoppingCalendar::populate(int month, int year, int pos, int rows)
{
    const QDate today = Clock::instance().today();
    if (month == -1) {
        month = today.month() - 1;
        year = today.year();
    } else if (year == -1) {
        year = today.year();
    }
    // A month outside 0 to 11 counts on into the neighbouring years.
    year += month >= 0 ? month / MONTHS : (month - (MONTHS - 1)) / MONTHS;
    month = ((month % MONTHS) + MONTHS) % MONTHS;

    _month = month;
    _year = year;
    _firstDay = QDate(year, month + 1, 1);
    setPosition(pos);
    setLabel(monthName(month) + u' ' + QString::number(year));
    _labelField->setText(label());

    for (int index = 0; index < rows * 7; ++index) {
        auto* cell = new ShoppingCalendarDate;
        placeCell(cell, index);
        _cells << cell;
    }
    coverCells();
}

void ShoppingCalendar::drawCalendar(const QStringList& preselected)
{
    // Drawing again must not make a cell send its date twice.
    CalendarPage::dispose();
    // The number of cells before day 1. March 2014 starts on a Saturday, so lead is 6, day 1 is in
    // cell 6 and day 31 in cell 36.
    const int lead = MealsCalendar::weekday(_firstDay);
    const int days = daysInMonth(_month, _year);
    for (int day = 1; day <= days; ++day) {
        ShoppingCalendarDate* cell = _cells.value(lead + day - 1);
        // With fewer rows the month may not fit; the days past the last cell are left out.
        if (!cell) {
            break;
        }
        const bool selected = preselected.contains(selectedDateText(_year, _month, day));
        cell->populate(day, selected ? CalendarDate::FORMAT_SELECTED : CalendarDate::FORMAT_NORMAL);
        AccessibleTag::of(cell)->setName(
            QLocale(QLocale::English).toString(QDate(_year, _month + 1, day), QStringLiteral("dddd, MMMM d")));
        // The day is captured by value, while page position, month and year are read when the
        // event is made.
        listenTo(cell, [this, day] {
            return CalendarEvent(CalendarEvent::SELECT_DATE, position(), day, _month, _year);
        });
    }

    const int previousMonth = (_month + MONTHS - 1) % MONTHS;
    const int previousDays = daysInMonth(previousMonth, _month == 0 ? _year - 1 : _year);
    // Counts up to the previous month's last day: for March 2014, cells 0 to 5 show 23 to 28.
    // These cells get no listener.
    for (int index = 0; index < lead && index < _cells.size(); ++index) {
        _cells.at(index)->populate(previousDays - (lead - 1 - index), CalendarDate::FORMAT_DISABLED);
    }
    int next = 1;
    // The next month fills the rest, in that example cells 37 to 41 with 1 to 5.
    for (int index = lead + days; index < _cells.size(); ++index) {
        _cells.at(index)->populate(next++, CalendarDate::FORMAT_DISABLED);
    }
}

void ShoppingCalendar::selectDate(int day)
{
    if (ShoppingCalendarDate* cell = cellOfDay(day)) {
        cell->select();
    }
}

void ShoppingCalendar::unselectDate(int day)
{
    if (ShoppingCalendarDate* cell = cellOfDay(day)) {
        cell->deselect();
    }
}

void ShoppingCalendar::unselectAll()
{
    for (ShoppingCalendarDate* cell : _cells) {
        cell->deselect();
    }
}

QString ShoppingCalendar::labelText() const
{
    return _labelField->text();
}

QString ShoppingCalendar::selectedDateText(int year, int month, int day)
{
    return QStringLiteral("%1_%2_%3").arg(year).arg(month).arg(day);
}

bool ShoppingCalendar::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int ShoppingCalendar::daysInMonth(int month, int year)
{
    static const int DAYS[MONTHS] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 1 && isLeapYear(year)) {
        return 29;
    }
    return DAYS[((month % MONTHS) + MONTHS) % MONTHS];
}

ShoppingCalendarDate* ShoppingCalendar::cellOfDay(int day) const
{
    // Without this check day 0 could reach a greyed cell of the previous month. A day beyond the
    // grid gives null from value().
    if (day < 1 || day > daysInMonth(_month, _year)) {
        return nullptr;
    }
    return _cells.value(MealsCalendar::weekday(_firstDay) + day - 1);
}
