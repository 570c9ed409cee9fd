/*
 * Turns the planned meals of some days into iCalendar text with libical, or into plain lines.
 * build() takes each day's meals from plannedMeals(), which reads CalendarManager, adds one event
 * per day or per meal to a component tree, and writes that tree out at the end. The tree owns what
 * is added to it, so a single free releases everything. Timed events depend on the zone's rules
 * being added first, because tzid is set only then and decides whether times are written as local
 * or UTC.
 */
#include "app/model/MealPlanCalendar.h"

#include "app/model/CalendarManager.h"
#include "app/vo/Meal.h"
#include "platform/DebugLog.h"

#include <QStringList>

#include <libical/ical.h>

#include <cstdlib>
#include <utility>

namespace {
struct Place
{
    // Looks the meal up in the day's map and also ends a timed event's UID, which keeps the three
    // snacks apart although they share a name and a time.
    QString key;
    QString name;
    QTime time;
};

// Meal keys in the day's order, with the place each is shown under and its time of day.
const QList<Place> PLACES = {
    {QStringLiteral("breakfast"), QStringLiteral("Breakfast"), QTime(8, 0)},
    {QStringLiteral("lunch"), QStringLiteral("Lunch"), QTime(12, 30)},
    {QStringLiteral("dinner"), QStringLiteral("Dinner"), QTime(18, 30)},
    {QStringLiteral("snack1"), QStringLiteral("Snack"), QTime(15, 30)},
    {QStringLiteral("snack2"), QStringLiteral("Snack"), QTime(15, 30)},
    {QStringLiteral("snack3"), QStringLiteral("Snack"), QTime(15, 30)},
};

// The null date already carries libical's date-only mark, so the value is written without a time,
// as an all-day event needs.
icaltimetype dateValue(const QDate& date)
{
    icaltimetype value = icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

// The date and time as written, without a zone of its own.
icaltimetype timeValue(const QDate& date, const QTime& time)
{
    icaltimetype value = icaltime_null_time();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    value.hour = time.hour();
    value.minute = time.minute();
    value.second = time.second();
    return value;
}

icaltimetype utcValue(const QDateTime& moment)
{
    // Converted before it is split into parts, so the hour written matches the UTC zone set below.
    // Without that zone the time would be written as a floating local one.
    const QDateTime utc = moment.toUTC();
    icaltimetype value = timeValue(utc.date(), utc.time());
    value.zone = icaltimezone_get_utc_timezone();
    return value;
}

// The zone's VTIMEZONE under the zone's own name, from the first day on; none when libical
// does not know the zone or it is UTC.
icalcomponent* zoneRules(const QTimeZone& zone, const QDate& from)
{
    icaltimezone* known = icaltimezone_get_builtin_timezone(zone.id().constData());
    if (!known || known == icaltimezone_get_utc_timezone() || !icaltimezone_get_component(known)) {
        return nullptr;
    }
    // The built-in component belongs to libical and is shared, so the cutting and renaming below
    // work on a clone, which passes to the caller.
    icalcomponent* rules = icalcomponent_new_clone(icaltimezone_get_component(known));
    icaltimetype start = utcValue(QDateTime(from, QTime(0, 0), QTimeZone::utc()));
    // Drops the rules that ended before the first day; the null end time leaves the later ones
    // open.
    icaltimezone_truncate_vtimezone(rules, start, icaltime_null_time(), 1);
    // Must equal the TZID parameter momentProperty() puts on the events, or they would name a zone
    // the file does not define.
    icalproperty_set_tzid(icalcomponent_get_first_property(rules, ICAL_TZID_PROPERTY), zone.id().constData());
    return rules;
}

// A DTSTART or DTEND at a local time of the zone named tzid; in UTC when tzid is empty.
icalproperty* momentProperty(icalproperty* (*make)(icaltimetype), const QDateTime& local, const QByteArray& tzid)
{
    if (tzid.isEmpty()) {
        return make(utcValue(local));
    }
    icalproperty* property = make(timeValue(local.date(), local.time()));
    // The property takes ownership of the parameter, so it is not freed here.
    icalproperty_add_parameter(property, icalparameter_new_tzid(tzid.constData()));
    return property;
}

// The day's planned meals in the day's order, each with its place.
QList<std::pair<Place, Meal>> plannedMeals(const QDate& day)
{
    CalendarManager& plan = CalendarManager::getInstance();
    if (!plan.hasDay(day)) {
        return {};
    }
    const QMap<QString, Meal> meals = plan.readMealsForDate(day).meals;
    QList<std::pair<Place, Meal>> planned;
    // Walks PLACES rather than the map, because a QMap would put dinner before lunch. Keys that
    // PLACES lacks are left out, and so are meals without a recipe.
    for (const Place& place : PLACES) {
        const auto meal = meals.constFind(place.key);
        if (meal != meals.constEnd() && meal->recipe()) {
            planned.append({place, meal.value()});
        }
    }
    return planned;
}

bool inYears(const QDate& day)
{
    // Both end years count. An invalid QDate has year 0 and is refused as well.
    return day.year() >= MealPlanCalendar::FIRST_YEAR && day.year() <= MealPlanCalendar::LAST_YEAR;
}
}

QByteArray MealPlanCalendar::build(const QList<QDate>& days, Style style, const QDateTime& stamp,
                                   const QTimeZone& zone)
{
    icalproperty* name = icalproperty_new_x(CALENDAR_NAME.toUtf8().constData());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    // The component takes over the properties passed to it, and the closing nullptr ends the
    // argument list.
    icalcomponent* calendar = icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                                  icalproperty_new_prodid("-//Plumleaf//Plumleaf Diva//EN"),
                                                  icalproperty_new_calscale("GREGORIAN"), name, nullptr);
    const icaltimetype made = utcValue(stamp);
    const QTimeZone local = zone.isValid() ? zone : QTimeZone::utc();
    // Stays empty until the zone's rules are in the calendar; while it is empty, momentProperty()
    // writes UTC times.
    QByteArray tzid;

    // Zero marks the moment to add the zone's rules, and at the end it means that no text is
    // returned.
    int events = 0;
    for (const QDate& day : days) {
        if (!inYears(day)) {
            DebugLog::log(QStringLiteral("Calendar export skipped a day outside the years %1 to %2: %3")
                              .arg(FIRST_YEAR)
                              .arg(LAST_YEAR)
                              .arg(day.toString(Qt::ISODate)));
            continue;
        }
        if (style == Style::AllDay) {
            const QStringList lines = dayLines(day);
            if (lines.isEmpty()) {
                continue;
            }
            const QByteArray uid = QStringLiteral("meals-%1@plumleafdiva").arg(day.toString(Qt::ISODate)).toUtf8();
            // DTEND is exclusive, so an event for 5 March ends on 6 March. The toUtf8()
            // temporaries live until the whole call is done, and libical copies their text.
            icalcomponent_add_component(
                calendar, icalcomponent_vanew(ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()),
                                              icalproperty_new_dtstamp(made), icalproperty_new_dtstart(dateValue(day)),
                                              icalproperty_new_dtend(dateValue(day.addDays(1))),
                                              icalproperty_new_summary(EVENT_SUMMARY.toUtf8().constData()),
                                              icalproperty_new_description(lines.join(u'\n').toUtf8().constData()),
                                              icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr));
            ++events;
            continue;
        }
        for (const auto& [place, meal] : plannedMeals(day)) {
            // Runs once, at the first meal found. The rules are cut at that day, so days should
            // come in ascending order; an earlier day later in the list could lack its rule.
            if (events == 0) {
                // The zone's rules come before the events that name them.
                if (icalcomponent* rules = zoneRules(local, day)) {
                    icalcomponent_add_component(calendar, rules);
                    tzid = local.id();
                }
            }
            const QDateTime start(day, place.time, local);
            const QByteArray uid =
                QStringLiteral("meals-%1-%2@plumleafdiva").arg(day.toString(Qt::ISODate), place.key).toUtf8();
            const QString summary = place.name + QStringLiteral(": ") + meal.recipe()->name().trimmed();
            // Start and end go through the same tzid, so both are local or both UTC. The end is 30
            // * 60 = 1800 seconds on: breakfast runs from 8:00 to 8:30.
            icalcomponent_add_component(
                calendar,
                icalcomponent_vanew(ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()),
                                    icalproperty_new_dtstamp(made), momentProperty(icalproperty_new_dtstart, start, tzid),
                                    momentProperty(icalproperty_new_dtend, start.addSecs(MEAL_MINUTES * 60), tzid),
                                    icalproperty_new_summary(summary.toUtf8().constData()),
                                    icalproperty_new_description(mealText(meal).toUtf8().constData()),
                                    icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT), nullptr));
            ++events;
        }
    }
    QByteArray text;
    if (events > 0) {
        // The _r variant hands over a buffer the caller must free; it is copied into text first.
        char* written = icalcomponent_as_ical_string_r(calendar);
        text = written;
        std::free(written);
    }
    // Also reached when there were no events, since the calendar is created before the days are
    // looked at.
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
    // Each entry pairs an option set's number with the id of the chosen option. An id that matches
    // no option of its set adds nothing to the brackets.
    for (auto choice = meal.options().cbegin(); choice != meal.options().cend(); ++choice) {
        for (const RecipeOption& option : recipe->getOptionSetByNumber(choice.key())) {
            if (option.id() != choice.value()) {
                continue;
            }
            for (const RecipeIngredient& line : option.ingredients()) {
                // A line without a catalogue ingredient falls back to its own name, with its case
                // kept.
                chosen << (line.ingredient() ? line.ingredient()->singularName().trimmed().toLower() : line.name());
            }
        }
    }
    const QString name = recipe->name().trimmed();
    return chosen.isEmpty() ? name : name + QStringLiteral(" (") + chosen.join(QStringLiteral(", ")) + u')';
}

QStringList MealPlanCalendar::dayLines(const QDate& day)
{
    QStringList lines;
    // Empty when nothing is planned, which build() uses to skip the day in the all-day style.
    for (const auto& [place, meal] : plannedMeals(day)) {
        lines << place.name + QStringLiteral(": ") + mealText(meal);
    }
    return lines;
}
