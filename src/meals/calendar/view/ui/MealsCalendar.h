#pragma once

#include "meals/calendar/view/ui/CalendarPage.h"

#include <QDate>
#include <QList>

class MealsCalendarDate;

// The week strip: one week, Sunday to Saturday, under the weekday letters. Its
// month label, which the screen shows above it, names the month of its Saturday,
// or both months when the week spans two ("April/May 2014").
class MealsCalendar : public CalendarPage
{
    Q_OBJECT
public:
    explicit MealsCalendar(QGraphicsItem* parent = nullptr);

    // Shows rows × 7 days from start (a Sunday) as page pos, selectedDate in the selected look.
    void populate(const QDate& start, const QDate& selectedDate, int pos = -1, int rows = 1);
    // select() / deselect() on the cell of a weekday (0 = Sunday).
    void selectDay(int weekday);
    void unselectDay(int weekday);
    // deselect() on every cell.
    void deselectAll();

    // The first day shown.
    const QDate& date() const { return _date; }
    const QList<MealsCalendarDate*>& cells() const { return _cells; }

    // The month label of the week that starts on start.
    static QString weekLabel(const QDate& start);
    // The weekday number of a date, Sunday being 0.
    static int weekday(const QDate& date);

private:
    QDate _date;
    QList<MealsCalendarDate*> _cells;
};
