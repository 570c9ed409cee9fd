/*
 * Writes planned days as iCalendar text, with one all-day event for each day that has meals. build
 * asks dayLines for a day's text; that reads the plan through CalendarManager and words each meal
 * with mealText. The libical components are plain C objects: events added to the calendar belong
 * to it, so freeing the calendar at the end frees them too.
 */
#include "app/model/MealPlanCalendar.h"

#include "app/model/CalendarManager.h"
#include "app/vo/Meal.h"

#include <QStringList>

#include <libical/ical.h>

#include <cstdlib>

namespace {
// Meal keys in the day's order, with the place each is shown under.
const QList<std::pair<QString, QString>> PLACES = {
    {QStringLiteral("breakfast"), QStringLiteral("Breakfast")}, {QStringLiteral("lunch"), QStringLiteral("Lunch")},
    {QStringLiteral("dinner"), QStringLiteral("Dinner")},       {QStringLiteral("snack1"), QStringLiteral("Snack")},
    {QStringLiteral("snack2"), QStringLiteral("Snack")},        {QStringLiteral("snack3"), QStringLiteral("Snack")},
};

// The null date is already marked as date-only, so 5 March 2014 is written as 20140305, with no
// time or zone.
icaltimetype dateValue(const QDate& date)
{
    icaltimetype value = icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}
}

QByteArray MealPlanCalendar::build(const QList<QDate>& days, const QDateTime& stamp)
{
    // The closing nullptr ends libical's variable argument list; without it the call would read
    // past the arguments.
    icalcomponent* calendar = icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                                  icalproperty_new_prodid("-//Plumleaf//Plumleaf Diva//EN"),
                                                  icalproperty_new_calscale("GREGORIAN"), nullptr);
    // iCalendar requires this stamp in UTC, so it is converted before being split up: 10:30 at
    // UTC+2 becomes 08:30.
    const QDateTime utc = stamp.toUTC();
    icaltimetype made = icaltime_null_time();
    made.year = utc.date().year();
    made.month = utc.date().month();
    made.day = utc.date().day();
    made.hour = utc.time().hour();
    made.minute = utc.time().minute();
    made.second = utc.time().second();
    made.zone = icaltimezone_get_utc_timezone();

    int events = 0;
    for (const QDate& day : days) {
        const QStringList lines = dayLines(day);
        if (lines.isEmpty()) {
            continue;
        }
        // Built from the date alone, so exporting a day again gives the same uid and a calendar
        // program can match it to the earlier event.
        const QByteArray uid = QStringLiteral("meals-%1@plumleafdiva").arg(day.toString(Qt::ISODate)).toUtf8();
        icalcomponent* event = icalcomponent_vanew(
            ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()), icalproperty_new_dtstamp(made),
            icalproperty_new_dtstart(dateValue(day)), icalproperty_new_dtend(dateValue(day.addDays(1))),
            icalproperty_new_summary(EVENT_SUMMARY.toUtf8().constData()),
            icalproperty_new_description(lines.join(u'\n').toUtf8().constData()),
            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr);
        icalcomponent_add_component(calendar, event);
        ++events;
    }
    QByteArray text;
    // With no events the result stays empty rather than being a calendar with nothing in it.
    if (events > 0) {
        // The _r form returns a buffer that the caller must free; the assignment to text copies it
        // first.
        char* written = icalcomponent_as_ical_string_r(calendar);
        text = written;
        std::free(written);
    }
    icalcomponent_free(calendar);
    return text;
}

QString MealPlanCalendar::mealText(const Meal& meal)
{
    const auto& recipe = meal.recipe();
    if (!recipe) {
        return QString();
    }
    QStringList chosen;
    // The map is sorted by step, so the chosen ingredients come out in step order, as in "Oatmeal
    // (banana, milk)".
    for (auto choice = meal.options().cbegin(); choice != meal.options().cend(); ++choice) {
        for (const RecipeOption& option : recipe->getOptionSetByNumber(choice.key())) {
            if (option.id() != choice.value()) {
                continue;
            }
            for (const RecipeIngredient& line : option.ingredients()) {
                // A line with no catalogue ingredient behind it falls back on its own name,
                // unaltered.
                chosen << (line.ingredient() ? line.ingredient()->singularName().trimmed().toLower() : line.name());
            }
        }
    }
    const QString name = recipe->name().trimmed();
    return chosen.isEmpty() ? name : name + QStringLiteral(" (") + chosen.join(QStringLiteral(", ")) + u')';
}

QStringList MealPlanCalendar::dayLines(const QDate& day)
{
    CalendarManager& plan = CalendarManager::getInstance();
    // Keeps the export from changing the plan: readMealsForDate would write an empty record for a
    // date that has none.
    if (!plan.hasDay(day)) {
        return {};
    }
    const QMap<QString, Meal> meals = plan.readMealsForDate(day).meals;
    QStringList lines;
    // Follows the order of PLACES because the map sorts its keys as text, which would put "dinner"
    // before "lunch".
    for (const auto& [key, place] : PLACES) {
        const auto meal = meals.constFind(key);
        if (meal != meals.constEnd() && meal->recipe()) {
            lines << place + QStringLiteral(": ") + mealText(meal.value());
        }
    }
    return lines;
}
