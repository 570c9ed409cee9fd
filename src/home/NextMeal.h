#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The meal plan's next planned day from today on, said in one line: "Today:
// Blueberry Oatmeal and 2 more meals".
class NextMeal
{
public:
    // Days looked ahead for a planned meal.
    static constexpr int LOOK_AHEAD_DAYS = 366;

    QDate date;
    QString text;

    // The first day from today with a meal planned, or none. Reads without adding day records.
    static std::optional<NextMeal> find(const QDate& today);
    // "Today", "Tomorrow", or "Wed, Jan 7".
    static QString dayName(const QDate& date, const QDate& today);
};
