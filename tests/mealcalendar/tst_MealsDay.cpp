/*
 * Checks a day plan of six meal places under four header bars: what a place shows, which taps it
 * answers, and how edit mode slides planned places aside. Each test builds its own DayOnStage,
 * which puts a MealsDay on a stage, records its events as strings and fills it with meals. The
 * tests then switch states through the day's own methods, tap through the stage, and compare the
 * looks from shownAll() or the recorded events. Slides run on the stage's clock, so a test has to
 * advance it before it reads a resting position.
 */
#include "CalendarStage.h"
#include "SceneItems.h"

#include "app/model/RecipeManager.h"
#include "app/model/IngredientManager.h"
#include "meals/calendar/view/ui/AddButton.h"
#include "meals/calendar/view/ui/MealSection.h"
#include "meals/calendar/view/ui/MealsDay.h"
#include "meals/calendar/view/ui/MealsHeaderBar.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/render/TextField.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// What a place shows: "row", "add" (the add button) or "hint".
QString shown(const MealSection* section)
{
    // A row is looked for first, so a planned place reads "row" whatever its state, in edit mode
    // too.
    if (SceneItems::firstOf<MealInfoLine>(section)) {
        return QStringLiteral("row");
    }
    // With false the search also returns a hidden button, so visibility is asked separately. A
    // place must therefore keep its button as a child even while it shows the hint.
    if (SceneItems::firstOf<mealcalendar::AddButton>(section, false)->isVisible()) {
        return QStringLiteral("add");
    }
    // "nothing" means that none of the three is visible; a comparison then fails with a readable
    // word.
    return section->hint()->isVisible() ? QStringLiteral("hint") : QStringLiteral("nothing");
}

// The looks come in the order of sections(): breakfast, lunch, dinner, snack1, snack2, snack3. The
// expected lists below rely on that order.
QStringList shownAll(const MealsDay* day)
{
    QStringList looks;
    for (const MealSection* section : day->sections()) {
        looks << shown(section);
    }
    return looks;
}

Meal meal(const QString& recipeID)
{
    return Meal(RecipeManager::getInstance().getRecipeByMealID(recipeID), {}, false);
}

// A day plan on the stage with the meals of some meal keys planned.
struct DayOnStage
{
    // Keys are meal keys, values are recipe ids. The listener is connected before the day is
    // filled, so an event sent during populate() would be recorded as well. It captures this, so
    // the object has to stay where it was built: events would not reach the list of a copy.
    explicit DayOnStage(const QMap<QString, QString>& planned = {})
    {
        IngredientManager::getInstance();
        RecipeManager::getInstance();
        day = new MealsDay(stage.container);
        QObject::connect(day, &MealsDay::mealCalendarEvent, [this](const MealCalendarEvent& event) {
            // The two-argument arg() fills %1 and %2 in one pass and leaves %3 for the position,
            // so a tap on snack3 reads "add_meal snack 3".
            events << QStringLiteral("%1 %2 %3").arg(event.type(), event.category()).arg(event.position());
        });
        QMap<QString, Meal> meals;
        for (auto entry = planned.cbegin(); entry != planned.cend(); ++entry) {
            meals.insert(entry.key(), meal(entry.value()));
        }
        day->populate(meals);
    }

    void tap(const QString& key)
    {
        // The point is given in the place's own coordinates, so it moves along with a place that
        // has slid aside. It lies 20 below the middle, where an enabled empty place has its add
        // button.
        stage.tap(day->section(key)->mapToScene(QPointF(320, MealSection::SECTION_HEIGHT / 2 + 20)));
    }

    CalendarStage stage;
    MealsDay* day;
    QStringList events;
};
}

class TestMealsDay : public QObject
{
    Q_OBJECT
private slots:
    void placesAndTheirTexts_data();
    void placesAndTheirTexts();
    void stackOfBarsAndPlaces();
    void plannedPlacesShowTheirRows();
    void enableOnlyTheCarriedRecipesPlaces_data();
    void enableOnlyTheCarriedRecipesPlaces();
    void liftSendsByState();
    void editModeSlidesFilledPlaces();
    void editModeForSomeCategories();
    void fillingAndEmptyingWhileEditing();
    void unselectClearsPressedLooks();
};

void TestMealsDay::placesAndTheirTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("add");
    QTest::newRow("breakfast") << "breakfast" << "breakfast" << 0 << "Breakfast meals only here." << "Add Meal Here";
    QTest::newRow("lunch") << "lunch" << "lunch" << 0 << "Lunch meals only here." << "Add Meal Here";
    QTest::newRow("dinner") << "dinner" << "dinner" << 0 << "Dinner meals only here." << "Add Meal Here";
    // The key carries the number, but the category does not: snack1 is category "snack" at
    // position 1, while the three main meals use position 0.
    QTest::newRow("snack1") << "snack1" << "snack" << 1 << "Snack only here." << "Add Snack Here";
    QTest::newRow("snack3") << "snack3" << "snack" << 3 << "Snack only here." << "Add Snack Here";
}

void TestMealsDay::placesAndTheirTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, category);
    QFETCH(int, position);
    QFETCH(QString, hint);
    QFETCH(QString, add);
    DayOnStage plan;
    MealSection* section = plan.day->section(key);
    QVERIFY(section);
    QCOMPARE(section->category(), category);
    QCOMPARE(section->position(), position);
    QCOMPARE(section->hint()->text(), hint);
    QCOMPARE(SceneItems::firstOf<mealcalendar::AddButton>(section, false)->text(), add);
    // A new place is empty and disabled: it shows its hint and takes no tap.
    QVERIFY(!section->isFilled());
    QVERIFY(!section->isEnabled());
    QCOMPARE(shown(section), "hint");
    QCOMPARE(SceneItems::firstOf<mealcalendar::AddButton>(section, false)->pos(), QPointF(37, 90));
    // The icon waits left of the place's own edge. The slide of 100 in edit mode brings it to 60,
    // inside the day.
    QCOMPARE(section->deleteIcon()->x(), -40.0);
}

void TestMealsDay::stackOfBarsAndPlaces()
{
    DayOnStage plan;
    QStringList headings;
    QList<qreal> headerTops;
    for (const MealsHeaderBar* header : plan.day->headers()) {
        headings << header->text();
        headerTops << header->y();
    }
    QCOMPARE(headings, (QStringList{"Breakfast", "Lunch", "Dinner", "Snacks"}));
    // A bar takes 60 and a place 228, so the next bar starts at 60 + 228 = 288.
    QCOMPARE(headerTops, (QList<qreal>{0, 288, 576, 864}));
    QList<qreal> sectionTops;
    for (const MealSection* section : plan.day->sections()) {
        sectionTops << section->y();
    }
    QCOMPARE(sectionTops, (QList<qreal>{60, 348, 636, 924, 1152, 1380}));
    // Four bars and six places: 4 * 60 + 6 * 228 = 1608.
    QCOMPARE(plan.day->height(), 1608.0);
}

void TestMealsDay::plannedPlacesShowTheirRows()
{
    // "unknown" is no key of the day; its meal is dropped and leaves the six places unaffected.
    DayOnStage plan({{"lunch", "1003"}, {"snack3", "1041"}, {"unknown", "1000"}});
    plan.day->enableAll();
    QCOMPARE(shownAll(plan.day), (QStringList{"add", "row", "add", "add", "add", "row"}));
    const MealInfoLine* row = SceneItems::firstOf<MealInfoLine>(plan.day->section("lunch"), false);
    QCOMPARE(row->mealRecipe()->id(), "1003");
    QCOMPARE(row->y(), 2.0);
    // A disabled item gets no mouse events in Qt, so the row itself cannot answer a tap.
    QVERIFY(!row->isEnabled());

    // Filling again replaces what was shown.
    plan.day->populate({{"breakfast", meal("1000")}});
    // Lunch and snack3 fall back to "add" without another enableAll(): refilling keeps the places
    // enabled.
    QCOMPARE(shownAll(plan.day), (QStringList{"row", "add", "add", "add", "add", "add"}));
    plan.day->depopulateAll();
    QCOMPARE(shownAll(plan.day), QStringList(6, "add"));
    plan.day->disableAll();
    QCOMPARE(shownAll(plan.day), QStringList(6, "hint"));
}

void TestMealsDay::enableOnlyTheCarriedRecipesPlaces_data()
{
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("looks");
    // Categories match whatever their case, "Snack" as well as "breakfast", and one snack category
    // opens all three snack places.
    QTest::newRow("a snack") << QStringList{"Snack"} << QStringList{"hint", "hint", "hint", "add", "add", "add"};
    QTest::newRow("lunch or dinner") << QStringList{"Lunch", "Dinner"}
                                     << QStringList{"hint", "add", "add", "hint", "hint", "hint"};
    QTest::newRow("breakfast") << QStringList{"breakfast"} << QStringList{"add", "hint", "hint", "hint", "hint", "hint"};
    // An empty list enables no place. This differs from setEditMode(), where leaving the
    // categories out means the whole day.
    QTest::newRow("none") << QStringList{} << QStringList(6, "hint");
}

void TestMealsDay::enableOnlyTheCarriedRecipesPlaces()
{
    QFETCH(QStringList, categories);
    QFETCH(QStringList, looks);
    DayOnStage plan;
    plan.day->enableOnly(categories);
    QCOMPARE(shownAll(plan.day), looks);
    for (const QString& key : MealsDay::MEAL_KEYS) {
        plan.tap(key);
    }
    // Each place is tapped once and only those showing the button answer: for "a snack", six taps
    // leave three events.
    QCOMPARE(plan.events.size(), int(looks.count("add")));
}

void TestMealsDay::liftSendsByState()
{
    DayOnStage plan({{"lunch", "1003"}, {"snack2", "1041"}});
    plan.day->enableAll();
    plan.tap("breakfast");
    plan.tap("snack3");
    // A planned meal is not opened from the calendar.
    plan.tap("lunch");
    QCOMPARE(plan.events, (QStringList{"add_meal breakfast 0", "add_meal snack 3"}));

    plan.events.clear();
    plan.day->setEditMode(true);
    // The slide must be over before tapping; editModeSlidesFilledPlaces() finds it at rest after
    // 200 ms and a frame.
    plan.stage.advance(250);
    plan.tap("breakfast");
    plan.tap("snack2");
    // The delete icon, in the margin the slide uncovers, is part of its place.
    plan.stage.tap(plan.day->section("lunch")->deleteIcon()->mapToScene(QPointF(25, 25)));
    // The empty breakfast sends nothing while editing. A filled place asks for removal, whether
    // the tap lands on its row or on its icon.
    QCOMPARE(plan.events, (QStringList{"remove_meal snack 2", "remove_meal lunch 0"}));
}

void TestMealsDay::editModeSlidesFilledPlaces()
{
    DayOnStage plan({{"dinner", "1003"}});
    plan.day->enableAll();
    MealSection* dinner = plan.day->section("dinner");
    plan.day->setEditMode(true);
    QVERIFY(dinner->deleteIcon()->isVisible());
    plan.stage.advance(100);
    // Strictly between the ends, so a jump straight to 100 fails here.
    QVERIFY(dinner->x() > 0 && dinner->x() < 100);
    // The extra frame gives the clock room for the slide's last step, so the exact value can be
    // compared.
    plan.stage.advance(100 + Clock::FRAME_MS);
    QCOMPARE(dinner->x(), 100.0);
    QCOMPARE(plan.day->section("breakfast")->x(), 0.0);
    // Editing turns the empty places from "add" to "hint", though enableAll() was called before.
    QCOMPARE(shownAll(plan.day), (QStringList{"hint", "hint", "row", "hint", "hint", "hint"}));

    plan.day->setEditMode(false);
    plan.stage.advance(100);
    QVERIFY(dinner->x() > 0 && dinner->x() < 100);
    // The icon stays until the place has slid back over it; hiding it at the start of the way back
    // would fail here.
    QVERIFY(dinner->deleteIcon()->isVisible());
    plan.stage.advance(100 + Clock::FRAME_MS);
    QCOMPARE(dinner->x(), 0.0);
    QVERIFY(!dinner->deleteIcon()->isVisible());
    // The buttons return without a new enableAll(), so the day remembers that its places were
    // enabled.
    QCOMPARE(shownAll(plan.day), (QStringList{"add", "add", "row", "add", "add", "add"}));
}

void TestMealsDay::editModeForSomeCategories()
{
    DayOnStage plan({{"breakfast", "1000"}, {"snack1", "1041"}});
    plan.day->enableAll();
    plan.day->setEditMode(true, {"SNACK"});
    plan.stage.advance(250);
    QCOMPARE(plan.day->section("breakfast")->x(), 0.0);
    QVERIFY(!plan.day->section("breakfast")->isEditing());
    QCOMPARE(plan.day->section("snack1")->x(), 100.0);
    // Only the snack places change: the empty snack2 and snack3 show hints, while lunch and dinner
    // keep their buttons and breakfast stays in place.
    QCOMPARE(shownAll(plan.day), (QStringList{"row", "add", "add", "row", "hint", "hint"}));
}

void TestMealsDay::fillingAndEmptyingWhileEditing()
{
    DayOnStage plan({{"lunch", "1003"}, {"dinner", "1004"}});
    plan.day->enableAll();
    plan.day->setEditMode(true);
    plan.stage.advance(250);
    // As after a removal: the day is filled again without the lunch.
    plan.day->populate({{"dinner", meal("1004")}});
    MealSection* lunch = plan.day->section("lunch");
    MealSection* dinner = plan.day->section("dinner");
    // No time passes after populate(), so the emptied place has to be back at 0 at once, without a
    // slide.
    QCOMPARE(lunch->x(), 0.0);
    QVERIFY(!lunch->deleteIcon()->isVisible());
    QCOMPARE(shown(lunch), "hint");
    QVERIFY(!lunch->isEnabled());
    // The dinner was filled anew as well, yet it stays slid aside with its icon and does not start
    // again from 0.
    QCOMPARE(dinner->x(), 100.0);
    QVERIFY(dinner->deleteIcon()->isVisible());
    QVERIFY(dinner->isEnabled());
    plan.tap("lunch");
    QVERIFY(plan.events.isEmpty());
}

void TestMealsDay::unselectClearsPressedLooks()
{
    DayOnStage plan;
    plan.day->enableAll();
    const QPointF button = plan.day->section("breakfast")->mapToScene(QPointF(320, 134));
    // Pressed without a release, since the pressed look lasts only while the finger is down.
    plan.stage.stage()->press(button);
    QVERIFY(SceneItems::firstOf<mealcalendar::AddButton>(plan.day->section("breakfast"), false)->isPressed());
    plan.day->unselect();
    QVERIFY(!SceneItems::firstOf<mealcalendar::AddButton>(plan.day->section("breakfast"), false)->isPressed());
    plan.stage.stage()->press(button);
    // Lifted anywhere, the button looks normal again.
    plan.stage.stage()->release(QPointF(5, 5));
    QVERIFY(!SceneItems::firstOf<mealcalendar::AddButton>(plan.day->section("breakfast"), false)->isPressed());
}

QTEST_MAIN(TestMealsDay)
#include "tst_MealsDay.moc"
