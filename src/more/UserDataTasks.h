#pragma once

#include "app/model/MealPlanCalendar.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the More screen's data rows do: export planned days as a calendar file,
// back up and restore everything the user stored. Files are picked with the
// platform's file chooser; each task answers with the message to show.
class UserDataTasks
{
public:
    struct Message
    {
        QString title;
        QString text;
    };
    // None: the user cancelled the file chooser.
    using Outcome = std::optional<Message>;

    // The Sunday-to-Saturday week of today, as the meals calendar shows it.
    static QList<QDate> thisWeek(const QDate& today);
    // Today and the 27 days after it.
    static QList<QDate> nextFourWeeks(const QDate& today);

    // The planned days among days as a calendar file in the given style, stamped with the
    // time of the export, meals at their times in the device's time zone.
    static Outcome exportMealPlan(const QList<QDate>& days, MealPlanCalendar::Style style);
    static Outcome backUp();
    static Outcome restore();
    // The message of a restore that left out the given number of entries.
    static QString restoredText(int dropped);
};
