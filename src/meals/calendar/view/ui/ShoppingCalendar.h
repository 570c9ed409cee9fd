#pragma once

#include "meals/calendar/view/ui/CalendarPage.h"

#include <QDate>
#include <QList>
#include <QStringList>

class ShoppingCalendarDate;
class TextField;

// The month grid: one month in rows of seven days under its own month label and
// the weekday letters, the days of the neighbouring months greyed and inactive.
// Any number of its days can be marked, by the screen.
class ShoppingCalendar : public CalendarPage
{
    Q_OBJECT
public:
    static constexpr qreal LABEL_SIZE = 30;
    // The heading and the cells sit this far below the top of the page.
    static constexpr qreal GRID_TOP = 50;

    explicit ShoppingCalendar(QGraphicsItem* parent = nullptr);

    // Prepares the page of a month (from 0) and year as page pos: month -1 means this
    // month of this year, otherwise year -1 means this year. Makes rows × 7 cells.
    void populate(int month = -1, int year = -1, int pos = -1, int rows = 6);
    // Fills the cells; days whose selected-date text ("2014_2_5") is in preselected are marked.
    void drawCalendar(const QStringList& preselected);
    // select() / deselect() on the cell of a day of the month.
    void selectDate(int day);
    void unselectDate(int day);
    // deselect() on every cell; greyed cells keep their look.
    void unselectAll();

    // Month counted from 0, full year.
    int month() const { return _month; }
    int year() const { return _year; }
    const QList<ShoppingCalendarDate*>& cells() const { return _cells; }
    QString labelText() const;

    // The selected-date text of a day: year_month_day with the month counted from 0.
    static QString selectedDateText(int year, int month, int day);
    static bool isLeapYear(int year);
    // Days in a month counted from 0.
    static int daysInMonth(int month, int year);

private:
    // The cell of a day of the shown month, or none.
    ShoppingCalendarDate* cellOfDay(int day) const;

    int _month = 0;
    int _year = 0;
    QDate _firstDay;
    TextField* _labelField;
    QList<ShoppingCalendarDate*> _cells;
};
