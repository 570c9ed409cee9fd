#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Meal;

// The meal plan of some days as an iCalendar file: one all-day event per planned
// day whose description lists its meals by place, one line each
// ("Breakfast: Cinnamon Oatmeal with Fruit (blueberries)").
class MealPlanCalendar
{
public:
    static inline const QString EVENT_SUMMARY = QStringLiteral("Plumleaf Diva Meals");

    // The calendar of the planned days among days; empty when none of them has a meal.
    // stamp is when the file is made (its DTSTAMP).
    static QByteArray build(const QList<QDate>& days, const QDateTime& stamp);
    // The meal as one line: its recipe's name and its chosen options in brackets.
    static QString mealText(const Meal& meal);
    // The day's meals as lines, breakfast first and snacks last; none for an unplanned day.
    static QStringList dayLines(const QDate& day);
};
