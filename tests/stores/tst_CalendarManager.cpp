/*
 * Checks how planned meals are stored in, and read back from, the "calendar" section of the local
 * store. The tests drive the CalendarManager singleton and look largely at the JSON that
 * StoredSection reads back, so they pin the stored shape as well as the manager's own answers.
 * Each test gets its own storage folder, and the managers are reset before and after it, so no
 * plan carries over. A second program start is imitated by restart(), which drops the loaded
 * stores and the managers but leaves the folder in place.
 */
#include "StoredSection.h"
#include "TestStorageFolder.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

namespace {
// Month and day have one digit each, so the key 2014_3_5 also shows that neither is padded with a
// zero.
const QDate MARCH_5(2014, 3, 5);

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

QJsonObject storedCalendar()
{
    return StoredSection::read(QStringLiteral("calendar"));
}

// A missing day gives an empty object here, the same as a day stored empty.
QJsonObject storedDay(const QString& key)
{
    return storedCalendar().value(key).toObject();
}

// Malformed text gives an empty object without an error, so a typo in an expected value shows up
// only as a failed comparison. The order of keys in the text does not matter when objects are
// compared.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// A meal of a recipe that only needs an id to be planned.
Meal meal(const QString& recipeID, const QMap<int, QString>& options = {})
{
    return Meal(std::make_shared<Recipe>(recipeID, QStringList{QStringLiteral("Lunch")}, QStringLiteral("Fixture"),
                                         QStringLiteral("fixture")),
                options, false);
}
}

class TestCalendarManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;

    // The stores are unloaded before the new manager is made, so that it has to find the plan in
    // the folder and not in memory. Use the returned reference afterwards, not one taken before
    // the call.
    CalendarManager& restart()
    {
        LocalStore::unloadAll();
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
        return CalendarManager::getInstance();
    }

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        DebugLog::clear();
        // The new folder is in place before the test body makes its first getInstance() call.
        _folder = std::make_unique<TestStorageFolder>();
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
    }

    // Drops the managers while their folder still exists, and the folder last.
    void cleanup()
    {
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
        _folder.reset();
    }

    void firstStartWritesAnEmptyCalendar()
    {
        CalendarManager::getInstance();
        QVERIFY(storedCalendar().isEmpty());
        // An empty QJsonObject alone would not prove that an entry was written, so the raw value
        // is checked to be an object too.
        QVERIFY(store().value(QStringLiteral("calendar")).isObject());
    }

    void dateKeys_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("key");

        QTest::newRow("5 March 2014") << MARCH_5 << "2014_3_5";
        QTest::newRow("25 December 2013") << QDate(2013, 12, 25) << "2013_12_25";
        QTest::newRow("1 January 2014") << QDate(2014, 1, 1) << "2014_1_1";
        QTest::newRow("31 October 2015") << QDate(2015, 10, 31) << "2015_10_31";
    }

    void dateKeys()
    {
        QFETCH(QDate, date);
        QFETCH(QString, key);

        QCOMPARE(CalendarManager::getDateKey(date), key);
        // Reading a date creates its record, which puts the key into storage without planning a
        // meal. Comparing the complete key list also shows that one read adds exactly one record.
        CalendarManager::getInstance().getMealsForDate(date);
        QCOMPARE(storedCalendar().keys(), QStringList{key});
    }

    void readingAnUnplannedDateLeavesAnEmptyDayRecord()
    {
        CalendarManager& calendar = CalendarManager::getInstance();

        QVERIFY(calendar.getMealsForDate(MARCH_5).isEmpty());

        // This check is needed beside the next one, because storedDay() is empty for a missing
        // record as well.
        QVERIFY(storedCalendar().contains(QStringLiteral("2014_3_5")));
        QVERIFY(storedDay(QStringLiteral("2014_3_5")).isEmpty());
    }

    // A main meal lies directly under its name and carries an extra empty "0" object. A snack lies
    // one level deeper, under its position, and has no "0". Option numbers become text keys, so
    // option 1 with choice "2" is stored as "1": "2".
    void mainMealsAndSnacksHaveTheirStoredShapes()
    {
        CalendarManager& calendar = CalendarManager::getInstance();

        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1003"), {{1, QStringLiteral("2")}, {2, QStringLiteral("0")}}),
                            QStringLiteral("breakfast"));
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1050")), QStringLiteral("snack"), 2);

        QCOMPARE(storedDay(QStringLiteral("2014_3_5")),
                 parse(R"({"breakfast": {"id": "1003", "options": {"1": "2", "2": "0"}, "0": {}},
                           "snack": {"2": {"id": "1050", "options": {}}}})"));
        QCOMPARE(calendar.getMealsForDate(MARCH_5), storedDay(QStringLiteral("2014_3_5")));
    }

    // The new meal replaces the old one as a whole: lunch changes from 1003 without options to
    // 1004 with option 1, and snack 3 from 1051 to 1052. Dinner and snack 1 must keep their
    // records.
    void planningIntoAnOccupiedPlaceReplacesOnlyThatPlace()
    {
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1003")), QStringLiteral("lunch"));
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1020")), QStringLiteral("dinner"));
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1050")), QStringLiteral("snack"), 1);
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1051")), QStringLiteral("snack"), 3);

        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1004"), {{1, QStringLiteral("1")}}), QStringLiteral("lunch"));
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1052")), QStringLiteral("snack"), 3);

        QCOMPARE(storedDay(QStringLiteral("2014_3_5")),
                 parse(R"({"lunch": {"id": "1004", "options": {"1": "1"}, "0": {}},
                           "dinner": {"id": "1020", "options": {}, "0": {}},
                           "snack": {"1": {"id": "1050", "options": {}}, "3": {"id": "1052", "options": {}}}})"));
    }

    void removingMeals()
    {
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.assignMeal(MARCH_5, meal(QStringLiteral("1003")), QStringLiteral("breakfast"));
        for (int position = 1; position <= 3; ++position) {
            // Puts 1051, 1052 and 1053 at positions 1, 2 and 3, so that the id left behind tells
            // which position it came from.
            calendar.assignMeal(MARCH_5, meal(QStringLiteral("105%1").arg(position)), QStringLiteral("snack"), position);
        }

        // Removing the middle snack leaves keys 1 and 3: later snacks are not moved up to close
        // the gap.
        calendar.removeMeal(MARCH_5, QStringLiteral("snack"), 2);
        QCOMPARE(storedDay(QStringLiteral("2014_3_5")).value(QStringLiteral("snack")).toObject(),
                 parse(R"({"1": {"id": "1051", "options": {}}, "3": {"id": "1053", "options": {}}})"));

        calendar.removeMeal(MARCH_5, QStringLiteral("breakfast"));
        calendar.removeMeal(MARCH_5, QStringLiteral("snack"), 1);
        calendar.removeMeal(MARCH_5, QStringLiteral("snack"), 3);
        // The day record and the emptied snack record stay behind.
        QCOMPARE(storedDay(QStringLiteral("2014_3_5")), parse(R"({"snack": {}})"));
        QVERIFY(calendar.readMealsForDate(MARCH_5).meals.isEmpty());
    }

    // Unlike getMealsForDate(), removeMeal() must not create a day record, neither for a main meal
    // nor for a snack position.
    void removingFromADateNeverReadChangesNothing()
    {
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.removeMeal(MARCH_5, QStringLiteral("lunch"));
        calendar.removeMeal(MARCH_5, QStringLiteral("snack"), 2);
        QVERIFY(storedCalendar().isEmpty());
    }

    void thePlanSurvivesARestart()
    {
        CalendarManager::getInstance().assignMeal(MARCH_5, meal(QStringLiteral("1003"), {{1, QStringLiteral("2")}}),
                                                  QStringLiteral("dinner"));
        const QJsonObject before = CalendarManager::getInstance().getMealsForDate(MARCH_5);

        CalendarManager& calendar = restart();

        QCOMPARE(calendar.getMealsForDate(MARCH_5), before);
        // Two empty days would also compare equal, so this makes sure that there was a dinner to
        // survive.
        QCOMPARE(before.value(QStringLiteral("dinner")).toObject().value(QStringLiteral("id")).toString(),
                 QStringLiteral("1003"));
    }
};

// The guiless main creates only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCalendarManager)
#include "tst_CalendarManager.moc"
