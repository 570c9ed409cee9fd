#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

class Meal;

// The meal plan of some days as an iCalendar file named CALENDAR_NAME, in one of two styles:
// one all-day event per planned day whose description lists its meals by place, one line each
// ("Breakfast: Cinnamon Oatmeal with Fruit (blueberries)"); or one event per meal at its place's
// time of day (breakfast 8:00, lunch 12:30, snacks 15:30, dinner 18:30). Each event's UID names its day (and place), so a calendar that imports the file
// again updates its events instead of adding copies.
class MealPlanCalendar
{
public:
    static inline const QString EVENT_SUMMARY = QStringLiteral("Plumleaf Diva Meals");
    static inline const QString CALENDAR_NAME = QStringLiteral("Plumleaf Diva Meal Plan");
    // How long a meal at its time lasts in the calendar.
    static constexpr int MEAL_MINUTES = 30;
    // Days outside these years are left out (only a wrong clock gets there).
    static constexpr int FIRST_YEAR = 1900;
    static constexpr int LAST_YEAR = 2999;

    enum class Style { AllDay, MealTimes };

    // The calendar of the planned days among days; empty when none of them has a meal.
    // stamp is when the file is made (its DTSTAMP, written in UTC); meals at their times are
    // local times of zone, with its VTIMEZONE (UTC times where the zone is UTC or unknown).
    static QByteArray build(const QList<QDate>& days, Style style, const QDateTime& stamp, const QTimeZone& zone);
    // The meal as one line: its recipe's name and its chosen options in brackets.
    static QString mealText(const Meal& meal);
    // The day's meals as lines, breakfast first and snacks last; none for an unplanned day.
    static QStringList dayLines(const QDate& day);
};
