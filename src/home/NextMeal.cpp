/*
 * Searches the meal calendar day by day from today and turns the first day with a recipe into one
 * line of text. The search stops at that day, so later plans are not read.
 */
#include "home/NextMeal.h"

#include "app/model/CalendarManager.h"
#include "app/vo/Recipe.h"

#include <QLocale>
#include <QStringList>

namespace {
// The places of a day in the order they are eaten.
const QStringList SLOTS = {QStringLiteral("breakfast"), QStringLiteral("snack1"), QStringLiteral("lunch"),
                           QStringLiteral("snack2"),    QStringLiteral("dinner"), QStringLiteral("snack3")};
}

std::optional<NextMeal> NextMeal::find(const QDate& today)
{
    CalendarManager& calendar = CalendarManager::getInstance();
    for (int ahead = 0; ahead < LOOK_AHEAD_DAYS; ++ahead) {
        const QDate date = today.addDays(ahead);
        if (!calendar.hasDay(date)) {
            continue;
        }
        const QMap<QString, Meal> meals = calendar.readMealsForDate(date).meals;
        QStringList names;
        // The map would run through its keys alphabetically, with dinner before lunch; the fixed
        // list makes the first name the day's earliest meal. Places with no entry or no recipe are
        // passed over.
        for (const QString& slot : SLOTS) {
            const auto meal = meals.constFind(slot);
            if (meal != meals.constEnd() && meal->recipe()) {
                names << meal->recipe()->name().trimmed();
            }
        }
        if (names.isEmpty()) {
            continue;
        }
        QString text = dayName(date, today) + QStringLiteral(": ") + names.first();
        if (names.size() == 2) {
            text += QStringLiteral(" and 1 more meal");
        } else if (names.size() > 2) {
            // The count goes into the literal before it is joined on, so a percent sign in a
            // recipe's name is not read as a placeholder. Four names give "and 3 more meals".
            text += QStringLiteral(" and %1 more meals").arg(names.size() - 1);
        }
        return NextMeal{date, text};
    }
    return std::nullopt;
}

QString NextMeal::dayName(const QDate& date, const QDate& today)
{
    if (date == today) {
        return QStringLiteral("Today");
    }
    if (date == today.addDays(1)) {
        return QStringLiteral("Tomorrow");
    }
    return QLocale(QLocale::English).toString(date, QStringLiteral("ddd, MMM d"));
}
