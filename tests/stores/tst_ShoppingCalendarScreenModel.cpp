/*
 * Tests the model behind the shopping calendar: dates are toggled into a selection, checked for
 * missing meals, and turned into a shopping list. The tests plan meals through CalendarManager, or
 * write raw day records into the store, then drive the model and read the outcome from
 * ShoppingListManager, SessionManager, the debug log and the stored calendar. These managers are
 * process-wide, so the setup around every test gives them a new storage folder and drops their
 * instances. Date texts given to the model count months from zero, while stored day keys count
 * from one: "2014_2_5" selects 5 March, which is stored as "2014_3_5".
 */
#include "StoredSection.h"
#include "TestStorageFolder.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientCatalogue.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

namespace {
const QString BREAKFAST = QStringLiteral("breakfast");
const QString LUNCH = QStringLiteral("lunch");
const QString DINNER = QStringLiteral("dinner");
const QString SNACK = QStringLiteral("snack");

// Every row has seven tab-separated cells like the header. Empty cells keep their tabs, so the
// lettuce without a plural still has "cup" in the fifth column, measure.
const QString FIXTURE_INGREDIENTS = QStringLiteral(
    "id\ttype\tsingular\tplural\tmeasure\tmax\treserved\n"
    "1\tDAIRY & EGGS\tegg\teggs\t\t\t\n"
    "50\tPRODUCE\tlettuce\t\tcup\t\t\n"
    "51\tPRODUCE\ttomato\ttomatoes\t\t\t\n"
    "52\tPRODUCE\tapple\tapples\t\t\t\n"
    "53\tPRODUCE\tpear\tpears\t\t\t\n"
    "54\tPRODUCE\tgrapes\t\tcup\t\t\n"
    "300\tBREAD\ttoast\t\tslice\t\t\n");

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

// Goes around CalendarManager, so a test sees what was stored and not what the manager reports.
QJsonObject storedCalendar()
{
    return StoredSection::read(QStringLiteral("calendar"));
}

// Keeps the order of the lines and any repeated id, so comparisons also catch lines that are
// reordered or doubled.
QStringList ingredientIDs(const QList<RecipeIngredient>& lines)
{
    QStringList ids;
    for (const RecipeIngredient& line : lines) {
        ids.append(line.id());
    }
    return ids;
}

// The first catalogue recipe of the category with at least one choice step.
std::shared_ptr<const Recipe> recipeWithChoices(const QString& category)
{
    // Step 0 is the fixed part of a recipe, so a recipe with choices needs more than one step and
    // something to pick in step 1. Null is returned when no recipe of the category qualifies;
    // initTestCase checks this for lunch before the other tests rely on it.
    for (const auto& recipe : RecipeManager::getInstance().getRecipesByCategory(category)) {
        if (recipe->numOptions() > 1 && !recipe->getOptionSetByNumber(1).isEmpty()) {
            return recipe;
        }
    }
    return nullptr;
}

// A meal of the recipe with the last option of every choice step.
Meal mealWithLastChoices(const std::shared_ptr<const Recipe>& recipe)
{
    QMap<int, QString> options;
    // Starts at 1 to leave out the fixed part. With numOptions() of 3 the loop visits steps 1 and
    // 2, and a step with an empty set gets no entry in the map.
    for (int step = 1; step < recipe->numOptions(); ++step) {
        const QList<RecipeOption>& set = recipe->getOptionSetByNumber(step);
        if (!set.isEmpty()) {
            options.insert(step, set.last().id());
        }
    }
    return Meal(recipe, options, false);
}

// Gives null for a category without recipes. The tests hand the result straight to Meal, so they
// need the catalogue to hold at least one recipe for the category they ask for.
std::shared_ptr<const Recipe> anyRecipe(const QString& category)
{
    const auto recipes = RecipeManager::getInstance().getRecipesByCategory(category);
    return recipes.isEmpty() ? nullptr : recipes.first();
}
}

// Qt Test runs initTestCase once, then init and cleanup around each test function, and again for
// each row of a function with a _data companion. No test can therefore build on the calendar or
// list of an earlier one.
class TestShoppingCalendarScreenModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;

    // Plans breakfast, lunch and dinner (and no snacks) on the date.
    void planMainMeals(const QDate& date)
    {
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.assignMeal(date, Meal(anyRecipe(BREAKFAST), {}, false), BREAKFAST);
        calendar.assignMeal(date, Meal(anyRecipe(LUNCH), {}, false), LUNCH);
        calendar.assignMeal(date, Meal(anyRecipe(DINNER), {}, false), DINNER);
    }

    // Reads the whole calendar section, replaces one day and writes the section back, so other
    // days survive. The key is the stored form with months from one. Writing past CalendarManager
    // lets a test plant entries the manager did not produce.
    void storeDay(const QString& key, const QJsonObject& day)
    {
        QJsonObject calendar = store().value(QStringLiteral("calendar")).toObject();
        calendar.insert(key, day);
        store().setValue(QStringLiteral("calendar"), calendar);
    }

private slots:
    void initTestCase()
    {
        DebugLog::setEcho(false);
        QVERIFY2(recipeWithChoices(LUNCH), "the catalogue has a lunch with choices");
    }

    // The folder is set up before the instances are dropped, so managers created later in the test
    // work against the new folder. The meal date in SessionManager is static and has no instance
    // to reset, so it is set to an invalid date by hand; tests read an invalid date as "nothing
    // reported".
    void init()
    {
        DebugLog::clear();
        _folder = std::make_unique<TestStorageFolder>();
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
        ShoppingListManager::resetInstance();
        SessionManager::setMealDate(QDate());
    }

    // Drops the managers while the folder still exists, so none of them outlives the storage it
    // worked on.
    void cleanup()
    {
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
        ShoppingListManager::resetInstance();
        _folder.reset();
    }

    // The result of toggleDate tells the new state: true when the date is now selected, false when
    // the call took it out.
    void togglingADateTwiceLeavesTheSelectionEmpty()
    {
        ShoppingCalendarScreenModel model;
        QVERIFY(model.toggleDate(QStringLiteral("2014_2_5")));
        QCOMPARE(model.numDates(), 1);
        QVERIFY(!model.toggleDate(QStringLiteral("2014_2_5")));
        QCOMPARE(model.numDates(), 0);
        QCOMPARE(model.screenName(), QStringLiteral("shopping_calendar"));
    }

    void selectedDatesAreSortedAsText_data()
    {
        QTest::addColumn<QStringList>("toggled");
        QTest::addColumn<QStringList>("sorted");

        // Character order differs from calendar order here. At the first difference '1' sorts
        // before '2', which puts December first, and then '1' before '9', which puts the 10th
        // before the 9th.
        QTest::newRow("9 and 10 March, 3 December")
            << QStringList{"2014_2_9", "2014_2_10", "2014_11_3"} << QStringList{"2014_11_3", "2014_2_10", "2014_2_9"};
        // The texts differ first after "2014_1", where '0' has a lower character code than '_'.
        // November therefore comes before February.
        QTest::newRow("0 before _") << QStringList{"2014_1_5", "2014_10_1"}
                                            << QStringList{"2014_10_1", "2014_1_5"};
        QTest::newRow("one between others toggled off")
            << QStringList{"2014_2_9", "2014_2_10", "2014_11_3", "2014_2_10"} << QStringList{"2014_11_3", "2014_2_9"};
    }

    void selectedDatesAreSortedAsText()
    {
        QFETCH(QStringList, toggled);
        QFETCH(QStringList, sorted);

        ShoppingCalendarScreenModel model;
        for (const QString& text : toggled) {
            model.toggleDate(text);
        }
        QCOMPARE(model.selectedDates(), sorted);
    }

    // Both dates lack dinner, so either could be reported. The check follows the text order of the
    // selection, in which "2014_2_10" precedes "2014_2_9", and so 10 March reaches the session
    // although 9 March is earlier.
    void theFirstIncompleteDateInTextOrderGoesToTheSession()
    {
        const QDate march9(2014, 3, 9);
        const QDate march10(2014, 3, 10);
        for (const QDate& date : {march9, march10}) {
            CalendarManager::getInstance().assignMeal(date, Meal(anyRecipe(BREAKFAST), {}, false), BREAKFAST);
            CalendarManager::getInstance().assignMeal(date, Meal(anyRecipe(LUNCH), {}, false), LUNCH);
        }
        ShoppingCalendarScreenModel model;
        model.toggleDate(QStringLiteral("2014_2_9"));
        model.toggleDate(QStringLiteral("2014_2_10"));

        QVERIFY(!model.checkIfDatesMealsComplete());
        QCOMPARE(SessionManager::mealDate(), march10);
    }

    void mainMealsMakeADateComplete()
    {
        ShoppingCalendarScreenModel model;
        // An empty selection has no date that could be incomplete, so it counts as complete.
        QVERIFY(model.checkIfDatesMealsComplete());

        planMainMeals(QDate(2014, 3, 5));
        model.toggleDate(QStringLiteral("2014_2_5"));
        QVERIFY(model.checkIfDatesMealsComplete());
        // A successful check leaves the session date alone; it still has the invalid value set in
        // init.
        QVERIFY(!SessionManager::mealDate().isValid());

        const QDate snacksOnly(2014, 3, 6);
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.assignMeal(snacksOnly, Meal(anyRecipe(BREAKFAST), {}, false), BREAKFAST);
        calendar.assignMeal(snacksOnly, Meal(anyRecipe(LUNCH), {}, false), LUNCH);
        // Fills three snack positions on a day without dinner, to show that snacks do not stand in
        // for a missing main meal.
        for (int position = 1; position <= 3; ++position) {
            calendar.assignMeal(snacksOnly, Meal(anyRecipe(SNACK), {}, false), SNACK, position);
        }
        // Both dates are now selected. 5 March comes first and is complete, so the check has to go
        // on to 6 March to find the gap.
        model.toggleDate(QStringLiteral("2014_2_6"));
        QVERIFY(!model.checkIfDatesMealsComplete());
        QCOMPARE(SessionManager::mealDate(), snacksOnly);
    }

    void textsThatAreNoDateAreSkipped_data()
    {
        QTest::addColumn<QString>("text");
        // 2147483647 is the largest 32-bit signed integer, so adding one to get the calendar month
        // would overflow it.
        QTest::newRow("largest month") << QStringLiteral("2014_2147483647_5");
        // With months counted from zero December is 11, so 12 lies just past the end of the range.
        QTest::newRow("month 12") << QStringLiteral("2014_12_5");
        QTest::newRow("negative month") << QStringLiteral("2014_-1_5");
        QTest::newRow("two parts") << QStringLiteral("2014_2");
    }

    void textsThatAreNoDateAreSkipped()
    {
        QFETCH(QString, text);
        ShoppingCalendarScreenModel model;
        model.toggleDate(text);
        // A text that is no date is logged and passed over. It does not make the check fail, and
        // no day record is created for it.
        QVERIFY(model.checkIfDatesMealsComplete());
        QVERIFY(DebugLog::contains(QStringLiteral("ShoppingCalendarScreenModel: not a date: ") + text));
        QVERIFY(storedCalendar().isEmpty());
    }

    void datesNeverOpenedLeaveEmptyDayRecords()
    {
        ShoppingCalendarScreenModel model;
        // Month 0 is January, so the record appears under "2014_1_31". The completeness check
        // alone is enough to create it, even though no meal was planned.
        model.toggleDate(QStringLiteral("2014_0_31"));
        QVERIFY(!model.checkIfDatesMealsComplete());
        QCOMPARE(storedCalendar(), QJsonObject({{QStringLiteral("2014_1_31"), QJsonObject()}}));

        model.toggleDate(QStringLiteral("2014_11_25"));
        // Two dates without meals still build successfully. The result is a finished list with
        // nothing on it, and shoppingListExists answers true because it goes by the finished state
        // and not by the contents.
        QVERIFY(model.buildShoppingList());
        QVERIFY(storedCalendar().contains(QStringLiteral("2014_12_25")));
        QVERIFY(storedCalendar().value(QStringLiteral("2014_12_25")).toObject().isEmpty());
        QVERIFY(ShoppingListManager::getInstance().shoppingList().isEmpty());
        QVERIFY(model.shoppingListExists());
    }

    void aMealGivesTheFirstLineOfEachFixedOptionAndAllOfItsChoice()
    {
        const IngredientCatalogue ingredients(FIXTURE_INGREDIENTS);
        auto recipe = std::make_shared<Recipe>(QStringLiteral("1000"), QStringList{QStringLiteral("Lunch")},
                                               QStringLiteral("Salad plate"), QStringLiteral("salad"), &ingredients);
        // Lines with the same step and name form one option. Step 0 gets two options, the egg
        // alone and a salad of two lines; step 1 gets Toast and a Fruit cup of three lines.
        recipe->addOption(0, QStringLiteral("1"), 1, QString());
        recipe->addOption(0, QStringLiteral("50"), 2, QStringLiteral("Garden salad"));
        recipe->addOption(0, QStringLiteral("51"), 1, QStringLiteral("Garden salad"));
        recipe->addOption(1, QStringLiteral("300"), 1, QStringLiteral("Toast"));
        recipe->addOption(1, QStringLiteral("52"), 1, QStringLiteral("Fruit cup"));
        recipe->addOption(1, QStringLiteral("53"), 1, QStringLiteral("Fruit cup"));
        recipe->addOption(1, QStringLiteral("54"), 0.5, QStringLiteral("Fruit cup"));
        recipe->finalize();
        QCOMPARE(recipe->getOptionSetByNumber(0).size(), 2);
        QCOMPARE(recipe->getOptionSetByNumber(0)[1].ingredients().size(), 2);

        // Option ids count from "0" within a step, so "1" picks the second option of step 1, the
        // Fruit cup.
        const Meal meal(recipe, {{1, QStringLiteral("1")}}, false);

        // The tomato, second line of the fixed salad, is not bought.
        QCOMPARE(ingredientIDs(ShoppingCalendarScreenModel::getMealIngredients(meal)),
                 (QStringList{"1", "50", "52", "53", "54"}));
        // Without a choice for step 1 that step adds nothing, and just the fixed part remains.
        QCOMPARE(ingredientIDs(ShoppingCalendarScreenModel::getMealIngredients(Meal(recipe, {}, false))),
                 (QStringList{"1", "50"}));
    }

    void aMealPlannedOnTwoDatesCountsTwice()
    {
        const auto recipe = recipeWithChoices(LUNCH);
        const Meal meal = mealWithLastChoices(recipe);
        CalendarManager::getInstance().assignMeal(QDate(2014, 3, 5), meal, LUNCH);
        CalendarManager::getInstance().assignMeal(QDate(2014, 3, 6), meal, LUNCH);
        ShoppingListManager::List once;
        for (const RecipeIngredient& line : ShoppingCalendarScreenModel::getMealIngredients(meal)) {
            // Sums by category and id, because one meal may name the same ingredient on several
            // lines and the list merges them too.
            once[line.ingredient()->type()][line.id()] += line.amount();
        }

        ShoppingCalendarScreenModel model;
        model.toggleDate(QStringLiteral("2014_2_5"));
        model.toggleDate(QStringLiteral("2014_2_6"));
        QVERIFY(model.buildShoppingList());

        const ShoppingListManager& list = ShoppingListManager::getInstance();
        QVERIFY(list.finalized());
        // The loop below visits just the expected categories, so comparing the counts is what
        // reveals an extra one on the list.
        QCOMPARE(list.shoppingList().keys().size(), once.keys().size());
        for (auto category = once.cbegin(); category != once.cend(); ++category) {
            for (auto entry = category->cbegin(); entry != category->cend(); ++entry) {
                QCOMPARE(list.shoppingList().value(category.key()).value(entry.key()), 2 * entry.value());
            }
        }
        // The finished list is on disk.
        const ShoppingListManager::List built = list.shoppingList();
        // The copy in built is taken before this, because list refers to the instance being
        // dropped. The next getInstance has to load the list again.
        ShoppingListManager::resetInstance();
        QCOMPARE(ShoppingListManager::getInstance().shoppingList(), built);
    }

    void mealsOfADateComeUnderTheirMealKeys()
    {
        const QDate date(2014, 3, 5);
        const auto lunch = recipeWithChoices(LUNCH);
        const auto snack = anyRecipe(SNACK);
        CalendarManager::getInstance().assignMeal(date, mealWithLastChoices(lunch), LUNCH);
        // The position becomes part of the key: a snack at position 2 is returned as "snack2",
        // while lunch keeps its plain name.
        CalendarManager::getInstance().assignMeal(date, Meal(snack, {}, false), SNACK, 2);
        FavoriteManager::getInstance().addFavorite(LUNCH, lunch->id());

        const QMap<QString, Meal> meals = ShoppingCalendarScreenModel().getMealsForDate(date);

        QCOMPARE(meals.keys(), (QStringList{"lunch", "snack2"}));
        QCOMPARE(meals[LUNCH].recipe(), lunch);
        QCOMPARE(meals[LUNCH].options(), mealWithLastChoices(lunch).options());
        // The meal was assigned with false as its last argument, so the flag seen here comes from
        // FavoriteManager at the time of reading.
        QVERIFY(meals[LUNCH].isFavorite());
        QCOMPARE(meals[QStringLiteral("snack2")].id(), snack->id());
        QVERIFY(!meals[QStringLiteral("snack2")].isFavorite());
    }

    void theFavouriteFlagBelongsToTheSlot()
    {
        const QDate date(2014, 3, 5);
        const auto dinner = anyRecipe(DINNER);
        CalendarManager::getInstance().assignMeal(date, Meal(dinner, {}, false), LUNCH);
        FavoriteManager::getInstance().addFavorite(DINNER, dinner->id());
        // The recipe is a favourite for dinner but is planned as lunch, so the flag stays off
        // until the same id is also added under lunch.
        QVERIFY(!ShoppingCalendarScreenModel().getMealsForDate(date)[LUNCH].isFavorite());

        FavoriteManager::getInstance().addFavorite(LUNCH, dinner->id());
        QVERIFY(ShoppingCalendarScreenModel().getMealsForDate(date)[LUNCH].isFavorite());
    }

    void unreadableEntriesAreSkippedAndLeaveTheListUnfinished_data()
    {
        QTest::addColumn<QJsonObject>("entry");

        const QString id = recipeWithChoices(LUNCH)->id();
        // Uses the id of a real recipe, so that the options are the sole reason for rejecting the
        // entry.
        const auto entry = [&id](const QJsonValue& options) {
            return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("options"), options}};
        };
        QTest::newRow("unknown recipe")
            << QJsonObject{{QStringLiteral("id"), QStringLiteral("9999")}, {QStringLiteral("options"), QJsonObject()}};
        QTest::newRow("option the recipe lacks") << entry(QJsonObject{{QStringLiteral("1"), QStringLiteral("99")}});
        QTest::newRow("step the recipe lacks") << entry(QJsonObject{{QStringLiteral("7"), QStringLiteral("0")}});
        // Step 0 exists in the recipe but offers no choice, so an entry that picks from it is
        // rejected as well.
        QTest::newRow("choice for the fixed part") << entry(QJsonObject{{QStringLiteral("0"), QStringLiteral("0")}});
        QTest::newRow("options not a record") << entry(QStringLiteral("1"));
    }

    void unreadableEntriesAreSkippedAndLeaveTheListUnfinished()
    {
        QFETCH(QJsonObject, entry);
        CalendarManager& calendar = CalendarManager::getInstance();
        calendar.assignMeal(QDate(2014, 3, 5), mealWithLastChoices(anyRecipe(SNACK)), SNACK, 1);
        // Starts from the day as the manager wrote it and adds the bad dinner beside the good
        // snack. One day then holds both kinds, which shows that skipping works per entry and not
        // per day.
        QJsonObject day = calendar.getMealsForDate(QDate(2014, 3, 5));
        day.insert(DINNER, entry);
        storeDay(QStringLiteral("2014_3_5"), day);
        const QJsonObject before = storedCalendar();
        ShoppingCalendarScreenModel model;
        model.toggleDate(QStringLiteral("2014_2_5"));

        QCOMPARE(model.getMealsForDate(QDate(2014, 3, 5)).keys(), QStringList{"snack1"});
        QVERIFY(DebugLog::contains(QStringLiteral("unreadable calendar entry skipped: 2014_3_5 dinner")));

        // One skipped entry makes the build return false and leaves the list unfinalized, so a
        // list that lacks a planned meal is not presented as finished.
        QVERIFY(!model.buildShoppingList());
        const ShoppingListManager& list = ShoppingListManager::getInstance();
        QVERIFY(!list.finalized());
        QVERIFY(!model.shoppingListExists());
        // What could be read is on the (unfinished) list; the stored plan stays as it was.
        QVERIFY(!list.shoppingList().isEmpty());
        QVERIFY(DebugLog::contains(QStringLiteral("shopping list left unfinished")));
        QCOMPARE(storedCalendar(), before);
    }

    void clearingStoresAnEmptyUnfinishedList()
    {
        planMainMeals(QDate(2014, 3, 5));
        ShoppingCalendarScreenModel model;
        model.toggleDate(QStringLiteral("2014_2_5"));
        QVERIFY(model.buildShoppingList());
        QVERIFY(model.shoppingListExists());

        model.clearShoppingList();

        QVERIFY(!model.shoppingListExists());
        // Dropping the instance shows that the cleared state was stored and not just held in
        // memory. The same model then answers from the newly loaded manager.
        ShoppingListManager::resetInstance();
        QVERIFY(ShoppingListManager::getInstance().shoppingList().isEmpty());
        QVERIFY(!model.shoppingListExists());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestShoppingCalendarScreenModel)
#include "tst_ShoppingCalendarScreenModel.moc"
