/*
 * Exports planned meals as an iCalendar file and reads the bytes back with libical, so the checks
 * see what another calendar program would see. One test goes the whole way through the More
 * screen: the scripted file chooser supplies the path, the dialogs are answered by their button
 * texts, and the written file goes through parse into plain Qt values. The other two pass dates,
 * style, stamp and zone straight to MealPlanCalendar::build and parse its result. The meals are
 * planned in the shared CalendarManager, which passTitle waits for, so each test gets past the
 * title screen first.
 */
#include "InfoSteps.h"
#include "ScriptedFileChooser.h"

#include "app/constants/MealCategories.h"
#include "app/model/CalendarManager.h"
#include "app/model/MealPlanCalendar.h"
#include "app/model/RecipeManager.h"
#include "home/HomeScreenView.h"
#include "home/MoreButton.h"
#include "more/MoreScreenView.h"
#include "platform/Clock.h"
#include "platform/render/TextField.h"
#include "platform/DebugLog.h"
#include "ui/MessageModal.h"
#include "ui/ModalButton.h"
#include "ui/SupportTextButton.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QtTest>

#include <libical/ical.h>

using namespace info;

namespace {
// One event of an exported file as a real parser reads it.
struct Event
{
    // What calendar programs match events by: a known UID updates an event, a new one adds
    // another.
    QString uid;
    QString summary;
    QString description;
    QString start;    // as written: local time of the file's zone
    QString startUtc; // the same moment in UTC
    qint64 minutes = 0;
    // Kept as libical's own type, so that a test can ask whether it is in UTC as well as which
    // moment it names.
    icaltimetype stamp;
};

struct Parsed
{
    QString calendarName;
    // The TZID of each VTIMEZONE in the file; empty when the times are written in UTC.
    QStringList zones;
    // In the order of the file, which the tests rely on when they compare by index.
    QList<Event> events;
};

// Copies what the tests need out of libical's tree into Qt values. Text that libical can't read as
// a component gives an empty result, so the caller's comparisons fail on the missing name or
// events.
Parsed parse(const QByteArray& text)
{
    Parsed parsed;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    if (!calendar) {
        return parsed;
    }
    // Extension properties share one kind in libical, so the calendar's name has to be picked out
    // by its property name.
    for (icalproperty* property = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
        if (QByteArray(icalproperty_get_x_name(property)) == "X-WR-CALNAME") {
            parsed.calendarName = QString::fromUtf8(icalproperty_get_x(property));
        }
    }
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        parsed.zones << QString::fromUtf8(icalproperty_get_tzid(icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY)));
    }
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        const icaltimetype utc = icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
        // Both ends are read against the same zone, so its offset cancels out of the length: 08:00
        // to 08:30 is 1800 seconds, and 1800 / 60 gives 30 minutes.
        parsed.events << Event{QString::fromUtf8(icalcomponent_get_uid(event)),
                               QString::fromUtf8(icalcomponent_get_summary(event)),
                               QString::fromUtf8(icalcomponent_get_description(event)),
                               QString::fromUtf8(icaltime_as_ical_string(start)),
                               QString::fromUtf8(icaltime_as_ical_string(utc)),
                               (icaltime_as_timet_with_zone(end, icaltimezone_get_utc_timezone())
                                - icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone()))
                                   / 60,
                               icalcomponent_get_dtstamp(event)};
    }
    // The components and properties visited above belong to the calendar and go with it, so this
    // must stay after the last read.
    icalcomponent_free(calendar);
    return parsed;
}

QStringList uids(const Parsed& parsed)
{
    QStringList list;
    for (const Event& event : parsed.events) {
        list << event.uid;
    }
    return list;
}

std::shared_ptr<const Recipe> oatmeal()
{
    return RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1000"));
}

// Taps the button with exactly this text in the modal under the More screen; a modal must be open.
// A missing button fails the test, but QFAIL only returns from this helper, so the caller still
// runs on.
void tapChoice(AppHarness& app, MoreScreenView* more, const QString& text)
{
    for (ModalButton* button : SceneItems::firstOf<MessageModal>(more)->buttons()) {
        if (button->text() == text) {
            app.tap(canvasCentre(app, button));
            app.advance(200);
            // Leaves before the failure below, and without touching the button list again after
            // the tap.
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no choice ") + text));
}

// Exports this week at meal times through the More screen into path; returns the file.
QByteArray exportAtMealTimes(AppHarness& app, MoreScreenView* more, const QString& path)
{
    // Set before the first tap, so that the answer is ready whenever the export asks for a file.
    ScriptedFileChooser::current().path = path;
    tapText(app, QStringLiteral("Export Meal Plan to Calendar"));
    app.advance(200);
    tapChoice(app, more, QStringLiteral("This Week"));
    // If the expected question isn't showing, the flow stops with empty bytes. parse then finds no
    // calendar in them and the test fails at its first comparison.
    if (!SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), QStringLiteral("One event a day, or each meal at its time of day?"))) {
        return QByteArray();
    }
    tapChoice(app, more, QStringLiteral("At Meal Times"));
    if (!SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), QStringLiteral("Open the file to add your planned meals to your calendar."))) {
        return QByteArray();
    }
    // The closing message is dismissed as well, because a test runs this flow twice on the same
    // More screen.
    tapChoice(app, more, QStringLiteral("OK"));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// The meal plan as a calendar file: meals at their times in the device's zone, a calendar
// name, events a second export updates, the time of the export, and no impossible dates.
class TestCalendarExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the zone is in place before an
    // app is started.
    void initTestCase()
    {
        // The device's zone, with a change to summer time on 9 March 2014.
        qputenv("TZ", "America/New_York");
    }

    void mealsAtTheirTimesAndASecondExportKeepsTheirUIDs()
    {
        AppHarness app(TestDevice(), false);
        // Fixes what "This Week" means before the app starts. 5 March 2014 is a Wednesday and 8
        // March the Saturday after it, so both planned days fall in one week.
        Clock::instance().setToday(QDate(2014, 3, 5));
        MoreScreenView* more = openMore(app);
        QVERIFY(more);
        CalendarManager& plan = CalendarManager::getInstance();
        plan.assignMeal(QDate(2014, 3, 5), Meal(oatmeal(), {{1, "1"}}, false), MealCategories::BREAKFAST);
        plan.assignMeal(QDate(2014, 3, 5), Meal(oatmeal(), {{1, "0"}}, false), MealCategories::SNACKS, 2);
        // Dinner is planned before lunch on purpose: the file is expected to list the meals of a
        // day by time, not in the order they were assigned.
        plan.assignMeal(QDate(2014, 3, 8), Meal(oatmeal(), {{1, "7"}}, false), MealCategories::DINNER);
        plan.assignMeal(QDate(2014, 3, 8), Meal(oatmeal(), {{1, "7"}}, false), MealCategories::LUNCH);

        // The stamp in the file has whole seconds, so it can lie before the moment of the export:
        // one made at 10:00:05.7 reads 10:00:05. A second of slack on each side allows for that.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const Parsed first = parse(exportAtMealTimes(app, more, app.storagePath() + QStringLiteral("/first.ics")));
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

        QCOMPARE(first.calendarName, QStringLiteral("Plumleaf Diva Meal Plan"));
        QCOMPARE(first.zones, QStringList{"America/New_York"});
        // Also fixes the number of events at four, so the lists below can be indexed by event.
        QCOMPARE(uids(first), (QStringList{"meals-2014-03-05-breakfast@plumleafdiva", "meals-2014-03-05-snack2@plumleafdiva",
                                           "meals-2014-03-08-lunch@plumleafdiva", "meals-2014-03-08-dinner@plumleafdiva"}));
        const QStringList summaries{"Breakfast: Cinnamon Oatmeal with Fruit", "Snack: Cinnamon Oatmeal with Fruit",
                                    "Lunch: Cinnamon Oatmeal with Fruit", "Dinner: Cinnamon Oatmeal with Fruit"};
        const QStringList descriptions{"Cinnamon Oatmeal with Fruit (blueberries)", "Cinnamon Oatmeal with Fruit (banana)",
                                       "Cinnamon Oatmeal with Fruit (dried apricots)",
                                       "Cinnamon Oatmeal with Fruit (dried apricots)"};
        // 8:00, 15:30, 12:30 and 18:30 on the wall, five hours behind UTC in winter.
        const QStringList starts{"20140305T080000", "20140305T153000", "20140308T123000", "20140308T183000"};
        const QStringList startsUtc{"20140305T130000Z", "20140305T203000Z", "20140308T173000Z", "20140308T233000Z"};
        for (int index = 0; index < first.events.size(); ++index) {
            const Event& event = first.events[index];
            QCOMPARE(event.summary, summaries[index]);
            QCOMPARE(event.description, descriptions[index]);
            QCOMPARE(event.start, starts[index]);
            QCOMPARE(event.startUtc, startsUtc[index]);
            QCOMPARE(event.minutes, qint64(30));
            // iCalendar requires DTSTAMP in UTC, whatever zone the events themselves use.
            QVERIFY(icaltime_is_utc(event.stamp));
            const QDateTime stamp = QDateTime::fromSecsSinceEpoch(icaltime_as_timet(event.stamp), QTimeZone::utc());
            QVERIFY2(stamp >= before && stamp <= after, qPrintable(stamp.toString(Qt::ISODate)));
        }

        // Changed and exported again: the same events, updated.
        plan.assignMeal(QDate(2014, 3, 5), Meal(oatmeal(), {{1, "7"}}, false), MealCategories::BREAKFAST);
        const Parsed second = parse(exportAtMealTimes(app, more, app.storagePath() + QStringLiteral("/second.ics")));
        // The breakfast now has another fruit, yet the UIDs are the same: they are built from day
        // and meal slot, not from what is eaten.
        QCOMPARE(uids(second), uids(first));
        QCOMPARE(second.events.first().description, QStringLiteral("Cinnamon Oatmeal with Fruit (dried apricots)"));
    }

    // Breakfast stays at 8:00 on the wall on both sides of the change on 9 March: five hours
    // behind UTC on the 8th gives 13:00Z, four hours behind on the 10th gives 12:00Z.
    void summerTimeFollowsTheZonesRules()
    {
        AppHarness app(TestDevice(), false);
        storeFlags(true, true);
        app.start();
        passTitle(app);
        CalendarManager& plan = CalendarManager::getInstance();
        plan.assignMeal(QDate(2014, 3, 8), Meal(oatmeal(), {{1, "1"}}, false), MealCategories::BREAKFAST);
        plan.assignMeal(QDate(2014, 3, 10), Meal(oatmeal(), {{1, "1"}}, false), MealCategories::BREAKFAST);

        // Given in a third zone to show that the stamp is converted by its own offset: 09:15:30 in
        // Berlin, one hour ahead in winter, is 08:15:30Z.
        const QDateTime stamp(QDate(2014, 3, 1), QTime(9, 15, 30), QTimeZone("Europe/Berlin"));
        const Parsed parsed = parse(MealPlanCalendar::build({QDate(2014, 3, 8), QDate(2014, 3, 10)},
                                                            MealPlanCalendar::Style::MealTimes, stamp,
                                                            QTimeZone("America/New_York")));
        QCOMPARE(parsed.events.size(), 2);
        QCOMPARE(parsed.events[0].startUtc, QStringLiteral("20140308T130000Z"));
        QCOMPARE(parsed.events[1].startUtc, QStringLiteral("20140310T120000Z"));
        QCOMPARE(QString::fromUtf8(icaltime_as_ical_string(parsed.events[0].stamp)), QStringLiteral("20140301T081530Z"));

        // Where the zone is UTC, times are written in UTC and no zone is named.
        const Parsed utc = parse(MealPlanCalendar::build({QDate(2014, 3, 8)}, MealPlanCalendar::Style::MealTimes,
                                                         stamp, QTimeZone::utc()));
        QVERIFY(utc.zones.isEmpty());
        QCOMPARE(utc.events.first().start, QStringLiteral("20140308T080000Z"));
    }

    void daysOutsideTheYears1900To2999AreSkipped_data()
    {
        QTest::addColumn<int>("style");
        // The style travels through the table as an int and is cast back to the enum in the test.
        QTest::newRow("all-day") << int(MealPlanCalendar::Style::AllDay);
        QTest::newRow("at meal times") << int(MealPlanCalendar::Style::MealTimes);
    }

    void daysOutsideTheYears1900To2999AreSkipped()
    {
        QFETCH(int, style);
        AppHarness app(TestDevice(), false);
        storeFlags(true, true);
        app.start();
        passTitle(app);
        // The last day before the range, its last day, the first day after it and the earliest
        // year. Just 2999-12-31 may come out as an event.
        const QList<QDate> days{QDate(1899, 12, 31), QDate(2999, 12, 31), QDate(3000, 1, 1), QDate(1, 1, 1)};
        for (const QDate& day : days) {
            CalendarManager::getInstance().assignMeal(day, Meal(oatmeal(), {{1, "1"}}, false), MealCategories::BREAKFAST);
        }
        // Cleared after the meals are planned, so that the log lines checked below come from the
        // build.
        DebugLog::clear();

        const QByteArray text = MealPlanCalendar::build(days, MealPlanCalendar::Style(style),
                                                        QDateTime::currentDateTimeUtc(), QTimeZone("America/New_York"));
        const Parsed parsed = parse(text);
        QCOMPARE(parsed.events.size(), 1);
        // Compares the date part alone, because an all-day start has no time after it while a
        // meal's start does.
        QVERIFY(parsed.events.first().start.startsWith(QStringLiteral("29991231")));
        QVERIFY(!text.contains("00000000"));
        for (const char* skipped : {"1899-12-31", "3000-01-01", "0001-01-01"}) {
            QVERIFY2(DebugLog::contains(QStringLiteral("Calendar export skipped a day outside the years 1900 to 2999: ")
                                        + QLatin1String(skipped)),
                     qPrintable(DebugLog::lines().join(u'\n')));
        }
    }
};

QTEST_MAIN(TestCalendarExport)
#include "tst_CalendarExport.moc"
