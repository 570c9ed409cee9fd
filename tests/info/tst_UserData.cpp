/*
 * Checks the data rows of the More screen from the tap to the file and back, with a scripted file
 * chooser standing in for the system's dialog. A test opens the screen, fills the managers with
 * meals, favorites and a list, gives the chooser a path and taps a row; the modal that follows is
 * then read or answered. The export is parsed with libical. Backup and restore are judged by
 * comparing one JSON snapshot of the user's data taken before with one taken after, so planning
 * has to come before the first snapshot.
 */
#include "InfoSteps.h"
#include "ScriptedFileChooser.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "home/HomeScreenView.h"
#include "home/MoreButton.h"
#include "more/MoreScreenView.h"
#include "platform/Clock.h"
#include "platform/render/TextField.h"
#include "platform/LocalStore.h"
#include "shopping/view/ui/IngredientCheckButton.h"
#include "ui/MessageModal.h"
#include "ui/ModalButton.h"
#include "ui/SupportTextButton.h"

#include <QFile>
#include <QtTest>

#include <libical/ical.h>

using namespace info;

namespace {
// Taps the row at a point given in the row's own units, mapped into the view, and then gives the
// modal 200 ms to appear. A missing row fails the test, but the check leaves only this helper.
void tapRow(AppHarness& app, MoreScreenView* more, const QString& text)
{
    SupportTextButton* row = SceneItems::withText<SupportTextButton>(more, text);
    QVERIFY(row);
    app.tap(row->mapToItem(more, QPointF(320, 44)));
    app.advance(200);
}

// The choice is the place of the button in the modal, counted from 0. A modal must be open and
// have that many buttons, since neither is checked here.
void tapChoice(AppHarness& app, MoreScreenView* more, int choice)
{
    app.tap(canvasCentre(app, SceneItems::firstOf<MessageModal>(more)->buttons().at(choice)));
    app.advance(200);
}

// One value for all the user's data, made to be compared. The app version is left out because it
// is not the user's, and the shopping list is taken from its manager, so the snapshot has the list
// as the app holds it now.
QJsonObject stores()
{
    QJsonObject all = LocalStore::get(QStringLiteral("PlumleafDiva")).data();
    all.remove(QStringLiteral("app_version"));
    all.insert(QStringLiteral("shoppingList"), ShoppingListManager::getInstance().toDocument());
    return all;
}

// The number of rows the oatmeal's fixed lines make on the list.
int oatmealLines()
{
    // Lines that share an ingredient fall together into one row, so distinct ids are counted and
    // not lines.
    QSet<QString> ids;
    for (const RecipeIngredient& line : RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1000"))->fixedIngredients()) {
        ids.insert(line.ingredient()->id());
    }
    return int(ids.size());
}

// Favourites, a planned day with a choice, and a checked shopping list.
void planSomething()
{
    const auto oatmeal = RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1000"));
    FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, oatmeal->id());
    // The pair is a choice in the recipe and its answer; the export test shows answer 1 as
    // blueberries.
    CalendarManager::getInstance().assignMeal(QDate(2014, 3, 5), Meal(oatmeal, {{1, "1"}}, true), MealCategories::BREAKFAST);
    ShoppingListManager& list = ShoppingListManager::getInstance();
    list.startList();
    list.addIngredients(oatmeal->fixedIngredients());
    list.finalize();
    // One ticked ingredient makes sure that a restore which lost the ticks would be noticed.
    list.toggleIngredient(QStringLiteral("1"));
    ShoppingListDates::store({QDate(2014, 3, 5)});
}
}

// The More screen's data rows: the meal plan as a calendar file, and a backup
// that restores every store, refusing a bad file without changing anything.
class TestUserData : public QObject
{
    Q_OBJECT

private slots:
    // The week is the one around Wednesday, March 5, 2014. Saturday the 8th still belongs to it
    // and Sunday the 9th does not, so the meals planned on three days must give two events.
    void theWeeksPlanExportsAsACalendarARealParserReads()
    {
        AppHarness app(TestDevice(), false);
        // Set before the screen opens, so that the plan is exported for this week and not for the
        // week the test happens to run in.
        Clock::instance().setToday(QDate(2014, 3, 5));
        MoreScreenView* more = openMore(app);
        QVERIFY(more);
        const auto oatmeal = RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1000"));
        CalendarManager& plan = CalendarManager::getInstance();
        plan.assignMeal(QDate(2014, 3, 5), Meal(oatmeal, {{1, "1"}}, false), MealCategories::BREAKFAST);
        plan.assignMeal(QDate(2014, 3, 5), Meal(oatmeal, {{1, "0"}}, false), MealCategories::SNACKS, 2);
        plan.assignMeal(QDate(2014, 3, 8), Meal(oatmeal, {{1, "7"}}, false), MealCategories::BREAKFAST);
        // Outside the week.
        plan.assignMeal(QDate(2014, 3, 9), Meal(oatmeal, {{1, "7"}}, false), MealCategories::BREAKFAST);
        const QString path = app.storagePath() + QStringLiteral("/plan.ics");
        ScriptedFileChooser::current().path = path;

        tapRow(app, more, QStringLiteral("Export Meal Plan to Calendar"));
        QVERIFY(SceneItems::firstOf<MessageModal>(more));
        // Two modals come one after the other. tapChoice looks for the open one each time, so the
        // second call answers the second question.
        tapChoice(app, more, 0);
        tapChoice(app, more, 0);  // all-day events
        QCOMPARE(ScriptedFileChooser::current().suggestedNames, QStringList{"Plumleaf Diva Meal Plan.ics"});
        QVERIFY(SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), QStringLiteral("Open the file to add your planned meals to your calendar.")));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const QByteArray& line : text.split('\n')) {
            QVERIFY(line.size() <= 76);  // 75 octets and the CR
        }
        // The parser returns a tree that belongs to the caller and is freed after the loop. Names,
        // dates and descriptions are copied into QStrings before that, because the pointers
        // libical hands out do not outlive its own storage.
        icalcomponent* calendar = icalparser_parse_string(text.constData());
        QVERIFY(calendar);
        QStringList days;
        QStringList descriptions;
        for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const icaltimetype start = icalcomponent_get_dtstart(event);
            // A date without a time is what makes an event last all day; it is also why the days
            // below have eight digits and no time part.
            QVERIFY(start.is_date);
            days << QString::fromUtf8(icaltime_as_ical_string(start));
            descriptions << QString::fromUtf8(icalcomponent_get_description(event));
            QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)), QStringLiteral("Plumleaf Diva Meals"));
        }
        icalcomponent_free(calendar);
        // The two meals of the 5th share one event, and the events come in the order of their
        // days.
        QCOMPARE(days, (QStringList{"20140305", "20140308"}));
        // The parser has already joined folded lines and undone the escapes, so the line break
        // between the meals is a real one here.
        QCOMPARE(descriptions.at(0), QStringLiteral("Breakfast: Cinnamon Oatmeal with Fruit (blueberries)\n"
                                                    "Snack: Cinnamon Oatmeal with Fruit (banana)"));
        QCOMPARE(descriptions.at(1), QStringLiteral("Breakfast: Cinnamon Oatmeal with Fruit (dried apricots)"));
    }

    // Plans, backs up, wipes and restores, then compares the snapshots three times: after the wipe
    // they must differ, after the restore and again after a restart they must be equal.
    void aBackupRestoresIdenticalStoresAfterAWipe()
    {
        AppHarness app(TestDevice(), false);
        MoreScreenView* more = openMore(app);
        planSomething();
        const QJsonObject before = stores();
        const QString path = app.storagePath() + QStringLiteral("/backup.json");
        ScriptedFileChooser::current().path = path;
        tapRow(app, more, QStringLiteral("Back Up My Data"));
        QVERIFY(SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), QStringLiteral("Your favorites, meal plan and shopping list are saved.")));
        tapChoice(app, more, 0);

        // Wiped: everything starts over.
        FavoriteManager::getInstance().removeFavorite(MealCategories::BREAKFAST, QStringLiteral("1000"));
        CalendarManager::getInstance().removeMeal(QDate(2014, 3, 5), MealCategories::BREAKFAST);
        ShoppingListManager::getInstance().startList();
        ShoppingListDates::store({});
        // Proves that the wipe changed something; otherwise the comparison after the restore would
        // hold even if the restore did nothing.
        QVERIFY(stores() != before);

        tapRow(app, more, QStringLiteral("Restore from Backup"));
        QVERIFY(SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), QStringLiteral("Your favorites, meal plan and shopping list are back.")));
        QCOMPARE(stores(), before);
        // The next screen shows the restored list at once, from its manager.
        tapChoice(app, more, 0);
        AppModel::getInstance().setScreen(AppScreenName::SHOPPING_LIST, true, std::make_shared<SlideTransition>());
        // Half a second of simulated time for the slide to the shopping list to finish before the
        // current screen is read.
        app.advance(500);
        QCOMPARE(app.currentScreenName(), AppScreenName::SHOPPING_LIST);
        QCOMPARE(SceneItems::itemsOf<IngredientCheckButton>(app.currentView()).size(),
                 qsizetype(oatmealLines()));
        // What the restore replaced is kept in the storage folder.
        QFile kept(app.storagePath() + QStringLiteral("/before-restore-1.json"));
        QVERIFY(kept.exists());

        // And it survives a restart.
        app.restart();
        // A restart makes the managers anew, so the snapshot has to wait until they exist.
        QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
        QCOMPARE(stores(), before);
    }

    void aBadFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("hello") << "This file isn't a Plumleaf Diva backup. Nothing was changed.";
        // Valid JSON this time, refused for its format name and with the same message as a file
        // that is no JSON at all.
        QTest::newRow("foreign") << QByteArray(R"({"format":"other","version":1})")
                                 << "This file isn't a Plumleaf Diva backup. Nothing was changed.";
        // Version 3 is turned away as too new before its contents matter: the file has none. The
        // damaged rows say version 1 and so get as far as the check of their contents.
        QTest::newRow("newer") << QByteArray(R"({"format":"PlumleafDiva backup","version":3})")
                               << "This backup was made by a newer version of the app. Nothing was changed.";
        QTest::newRow("damaged calendar")
            << QByteArray(R"({"format":"PlumleafDiva backup","version":1,"favorites":{"breakfast":[],"lunch":[],)"
                          R"("dinner":[],"snack":[],"favorites":[]},"calendar":{"2014_3_5":{"breakfast":{"id":4}}},)"
                          R"("shoppingList":{"data":{"shopping_list":{"list":{},"checkedOff":[],"finalized":false}}},)"
                          R"("shoppingListDates":[]})")
            << "This backup is damaged: its meal plan has an entry that isn't a meal. Nothing was changed.";
        // Favorites and calendar are sound in this row, so the shopping list is the part that must
        // be named in the message.
        QTest::newRow("damaged list")
            << QByteArray(R"({"format":"PlumleafDiva backup","version":1,"favorites":{"breakfast":[],"lunch":[],)"
                          R"("dinner":[],"snack":[],"favorites":[]},"calendar":{},)"
                          R"("shoppingList":{"data":{"shopping_list":{"list":{"PRODUCE":{"60":"x"}}}}},)"
                          R"("shoppingListDates":[]})")
            << "This backup is damaged: its shopping list isn't a shopping list. Nothing was changed.";
    }

    // Plans something first, so there is data that a careless restore could lose, then restores
    // the row's file and expects its message and an unchanged snapshot.
    void aBadFileChangesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        AppHarness app(TestDevice(), false);
        MoreScreenView* more = openMore(app);
        planSomething();
        const QJsonObject before = stores();
        const QString path = app.storagePath() + QStringLiteral("/bad.json");
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(file);
        // Closing writes out what is still buffered; the app opens the file by its path and must
        // find all of it.
        bad.close();
        ScriptedFileChooser::current().path = path;

        tapRow(app, more, QStringLiteral("Restore from Backup"));
        QVERIFY(SceneItems::withText<TextField>(SceneItems::firstOf<MessageModal>(more), message));
        QCOMPARE(stores(), before);
        // The copy of the old data belongs to a restore that goes through. A refused file replaces
        // nothing, so no copy may be left behind.
        QVERIFY(!QFile::exists(app.storagePath() + QStringLiteral("/before-restore-1.json")));
    }
};

QTEST_MAIN(TestUserData)
#include "tst_UserData.moc"
