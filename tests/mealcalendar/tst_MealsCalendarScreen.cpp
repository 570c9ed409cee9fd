/*
 * Runs the whole app on a test device and works the meals calendar with taps, drags and the back
 * key, reading the results from the views, the session and the stored plan. The session's activity
 * steers the screen: it decides which places offer an add button, what a tap on one does and where
 * back leads. A test therefore sets the session and plans its meals before it opens the calendar.
 * Screens change by a slide on the manual clock, so the next view can be looked up only after the
 * clock has been advanced by SLIDE_MS.
 */
#include "MealCalendarFixture.h"
#include "SceneItems.h"

#include "app/constants/MealCategories.h"
#include "home/HomeScreenView.h"
#include "home/MenuButton.h"
#include "meals/calendar/view/ui/AddButton.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/list/view/MealsListScreenView.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/KeyInput.h"
#include "platform/render/TextField.h"
#include "utils/DragVerticalUtils.h"

#include <QTest>

namespace {
// Tuesday 8 April 2014, in the week of Sunday 6 April.
const QDate TUESDAY(2014, 4, 8);

using F = MealCalendarFixture;

// What each place shows, top to bottom: "row", "add" or "hint".
QStringList looks(const MealsDay* day)
{
    // The places come as breakfast, lunch, dinner, snack1, snack2, snack3, so a snack planned at
    // position 2 shows up at index 4.
    QStringList result;
    for (const MealSection* section : day->sections()) {
        if (section->isFilled()) {
            result << QStringLiteral("row");
        } else {
            // An empty place keeps its add button even when it shows the hint, and the button's
            // visibility tells the two apart. The namespace matters: the recipe detail screen has
            // another class called AddButton.
            result << (SceneItems::firstOf<mealcalendar::AddButton>(section, false)->isVisible() ? QStringLiteral("add") : QStringLiteral("hint"));
        }
    }
    return result;
}

QDate markedDate(const MealsCalendar* week)
{
    // Stays invalid when no cell is marked, which a test uses to show that a week has no mark.
    QDate marked;
    for (const MealsCalendarDate* cell : week->cells()) {
        if (cell->isSelected()) {
            marked = cell->dateValue();
        }
    }
    return marked;
}

QPointF centreOf(const F& f, const QGraphicsItem* item)
{
    // Both boxes are in the item's own coordinates, so they can be joined. The children are
    // counted in because an item may draw itself mostly through them.
    const QRectF box = item->boundingRect() | item->childrenBoundingRect();
    return f.pointOf(item, box.center());
}
}

// Each test makes its fixture before it plans meals or sets the session, because the fixture's
// constructor brings up the app and its managers.
class TestMealsCalendarScreen : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTodayFromHome();
    void choosingADate();
    void swipingTheWeekStrip();
    void addingACarriedMeal_data();
    void addingACarriedMeal();
    void addingFromTheDetailScreenEndToEnd();
    void seekingEndToEnd();
    void backingOutOfTheListWhileSeeking();
    void backTarget_data();
    void backTarget();
    void editModeRemovesMeals();
    void editModeWhileAdding();
    void fingerOnOnePartBlocksTheOther();
    void placesWithoutTapsStillScroll();
    void tapsDuringAGlide();
    void neighbourWeeksHiddenWhileSliding();
    void seekingWithoutAPlaceLeavesThePlanAlone();
};

void TestMealsCalendarScreen::opensOnTodayFromHome()
{
    F f;
    // Opened from home, the calendar shows the current day, so the meal is planned for today and
    // not for a fixed date. Reading it once keeps all the comparisons on the same day.
    const QDate today = QDate::currentDate();
    F::plan(today, F::BREAKFAST_ID, MealCategories::BREAKFAST);
    AppModel::getInstance().setScreen(AppScreenName::HOME);
    f.app.advance(F::SLIDE_MS);
    auto* home = dynamic_cast<HomeScreenView*>(f.app.currentView());
    QVERIFY(home);
    MenuButton* calendarButton = nullptr;
    for (MenuButton* button : home->menuButtons()) {
        if (button->text() == "My Meal Calendar") {
            calendarButton = button;
        }
    }
    QVERIFY(calendarButton);
    f.app.tap(centreOf(f, calendarButton));
    f.app.advance(F::SLIDE_MS);

    MealsCalendarScreenView* view = f.view();
    QVERIFY(view);
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR);
    QCOMPARE(view->currentDate(), today);
    QCOMPARE(SessionManager::mealDate(), today);
    QCOMPARE(view->currentWeek()->date(), MealsCalendarScreenView::weekStart(today));
    // Qt numbers the days of the week from Monday as 1, so 7 means that the strip starts on a
    // Sunday.
    QCOMPARE(view->currentWeek()->date().dayOfWeek(), 7);
    QCOMPARE(markedDate(view->currentWeek()), today);
    QCOMPARE(view->monthLabel(), view->currentWeek()->label());
    QCOMPARE(view->title()->text(), "My Meal Calendar");
    QCOMPARE(view->title()->editText(), "Edit");
    QCOMPARE(view->title()->titleName(), "calendar");
    // Only breakfast is planned; with no meal being carried, the other five places all offer to
    // add one.
    QCOMPARE(looks(f.day()), (QStringList{"row", "add", "add", "add", "add", "add"}));
    QCOMPARE(f.day()->y(), 273.0);
    QCOMPARE(view->paging()->container()->mapToItem(view, QPointF()).y(), 158.0);

    // This event must not close the calendar or change where the back key leads.
    view->passEvent("click");
    f.app.pressKey(KeyInput::BACK);
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), AppScreenName::HOME);
}

void TestMealsCalendarScreen::choosingADate()
{
    F f;
    // Thursday 10 April, the date tapped further down as weekday 4.
    F::plan(TUESDAY.addDays(2), F::SNACK_ID, MealCategories::SNACKS, 2);
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    QCOMPARE(markedDate(view->currentWeek()), TUESDAY);
    // The object's identity shows whether the day plan was rebuilt: a tap on the date already
    // shown keeps it, another date replaces it. After that the old pointer is only compared, never
    // followed.
    MealsDay* before = f.day();

    // The date shown: nothing happens.
    f.tapDay(2);
    QCOMPARE(f.day(), before);

    f.tapDay(4);
    QCOMPARE(view->currentDate(), TUESDAY.addDays(2));
    QCOMPARE(markedDate(view->currentWeek()), TUESDAY.addDays(2));
    QCOMPARE(looks(f.day()), (QStringList{"add", "add", "add", "add", "row", "add"}));
    QVERIFY(f.day() != before);
    QVERIFY(view->dayPlanScroller());
    // The first read of a date leaves its empty record.
    QVERIFY(CalendarManager::getInstance().getMealsForDate(TUESDAY).isEmpty());
}

void TestMealsCalendarScreen::swipingTheWeekStrip()
{
    // Two device pixels a unit: the paging thresholds are device pixels.
    TestDevice device;
    // Twice the 640 by 1136 units of the stage in each direction.
    device.screen = QSize(1280, 2272);
    F f(device);
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, QDate(2014, 4, 22));
    QCOMPARE(view->monthLabel(), "April 2014");
    // One starting point serves every swipe below, since whichever week is current rests in the
    // same place on the screen.
    const QPointF from = f.dayPoint(3);

    f.app.press(from);
    // A finger on the strip shuts the day plan out until the paging has finished.
    QVERIFY(!view->dayPlanTakesInput());
    f.app.move(from - QPointF(50, 0));
    // 50 units of finger travel are 100 device pixels, and the container moves by the pixels.
    QCOMPARE(view->paging()->container()->x(), -100.0);
    // The distance at the lift decides, not the farthest point reached. The finger had been 100
    // pixels out but lifts at 30 units, which is 60 pixels and not enough to turn.
    f.app.release(from - QPointF(30, 0));
    f.app.advance(250);
    QCOMPARE(view->paging()->currentIndex(), 0);
    QVERIFY(view->dayPlanTakesInput());

    // 31 units are 62 pixels, just past the limit of 60.
    f.app.drag(from, from - QPointF(31, 0), 100);
    f.app.advance(250);
    QCOMPARE(view->paging()->currentIndex(), 1);
    // This week runs from 27 April to 3 May, so the label names both months.
    QCOMPARE(view->monthLabel(), "April/May 2014");
    // The swipe chose no date.
    QCOMPARE(view->currentDate(), QDate(2014, 4, 22));

    // A swipe turns one page however long it is, so going from page 1 to page -1 takes two.
    f.app.drag(from, from + QPointF(100, 0), 100);
    f.app.advance(250);
    f.app.drag(from, from + QPointF(100, 0), 100);
    f.app.advance(250);
    QCOMPARE(view->paging()->currentIndex(), -1);
    QCOMPARE(view->monthLabel(), "April 2014");
    QCOMPARE(int(view->paging()->pages().size()), 3);
    // Page -1 is the week of 13 April, whose Monday is the 14th. Unlike a swipe, a tap does change
    // the chosen date.
    f.tapDay(1);
    QCOMPARE(view->currentDate(), QDate(2014, 4, 14));
    QCOMPARE(markedDate(view->currentWeek()), QDate(2014, 4, 14));

    // Back on the week first shown, rebuilt: no stale mark.
    f.app.drag(from, from - QPointF(100, 0), 100);
    f.app.advance(250);
    QVERIFY(!markedDate(view->currentWeek()).isValid());
}

// The second column is what looks() returns for an empty day while the recipe is carried. Only the
// places of the recipe's own kind offer an add button, and the third column names one of them.
void TestMealsCalendarScreen::addingACarriedMeal_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("tapped");
    QTest::newRow("lunch or dinner") << F::LUNCH_DINNER_ID << QStringList{"hint", "add", "add", "hint", "hint", "hint"}
                                     << "dinner";
    QTest::newRow("snack") << F::SNACK_ID << QStringList{"hint", "hint", "hint", "add", "add", "add"} << "snack3";
    QTest::newRow("breakfast") << F::BREAKFAST_ID << QStringList{"add", "hint", "hint", "hint", "hint", "hint"}
                               << "breakfast";
}

void TestMealsCalendarScreen::addingACarriedMeal()
{
    QFETCH(QString, recipe);
    QFETCH(QStringList, offered);
    QFETCH(QString, tapped);
    F f;
    f.openAdding(recipe, TUESDAY);
    QCOMPARE(looks(f.day()), offered);

    // A place the recipe does not belong to takes no tap.
    const QString other = tapped == "breakfast" ? "lunch" : "breakfast";
    f.tapSection(other);
    QVERIFY(F::stored(TUESDAY).isEmpty());
    QCOMPARE(SessionManager::activity(), SessionActivity::ADD_MEAL);

    f.tapSection(tapped);
    // The meal is stored under the key of the place tapped, so of the three snack places only
    // snack3 is filled.
    QCOMPARE(F::stored(TUESDAY), (QMap<QString, QString>{{tapped, recipe}}));
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
    QCOMPARE(SessionManager::activity(), SessionActivity::DISPLAY_MEAL);
    // The carried meal and its date leave the session once placed, so a further tap cannot place
    // the same meal again.
    QVERIFY(!SessionManager::meal());
    QVERIFY(!SessionManager::mealDate().isValid());
    QVERIFY(f.section(tapped)->isFilled());
    // With nothing carried any more, the places that showed hints offer adding too: six places
    // less the one just filled.
    QCOMPARE(looks(f.day()).count("add"), 5);
}

void TestMealsCalendarScreen::addingFromTheDetailScreenEndToEnd()
{
    F f;
    // As the meals list leaves it for a tapped lunch row.
    SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    SessionManager::setMealCategory(MealCategories::LUNCH);
    SessionManager::setRecipe(F::recipe("1004"));
    SessionManager::setMealDate(TUESDAY);
    AppModel::getInstance().setScreen(AppScreenName::MEALS_DETAIL, true, std::make_shared<SlideTransition>());
    f.app.advance(F::SLIDE_MS);
    auto* detail = dynamic_cast<MealsDetailScreenView*>(f.app.currentView());
    QVERIFY(detail);
    // This is the recipe detail screen's button, not the calendar's class of the same name.
    f.app.tap(centreOf(f, SceneItems::firstOf<AddButton>(detail, false)));
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
    // The button turned the activity from displaying into adding; the date set above came through
    // unchanged.
    QCOMPARE(SessionManager::activity(), SessionActivity::ADD_MEAL);
    QCOMPARE(f.view()->currentDate(), TUESDAY);

    f.tapSection("lunch");
    QCOMPARE(F::stored(TUESDAY), (QMap<QString, QString>{{"lunch", "1004"}}));
    // Placing the meal set the activity back to DISPLAY_MEAL, so back now leads to the list. While
    // still adding it would have led to the detail screen.
    f.view()->passEvent("back");
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);
}

void TestMealsCalendarScreen::seekingEndToEnd()
{
    F f;
    // A meal already planned, to show that placing another one leaves it alone.
    F::plan(TUESDAY, F::BREAKFAST_ID, MealCategories::BREAKFAST);
    f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    f.tapSection("snack2");
    // The tapped place is remembered in three parts, date, type and position: snack2 becomes
    // "snack" and 2. The list uses the type to pick its category.
    QCOMPARE(SessionManager::activity(), SessionActivity::SEEKING_MEAL);
    QCOMPARE(SessionManager::mealDate(), TUESDAY);
    QCOMPARE(SessionManager::mealType(), "snack");
    QCOMPARE(SessionManager::mealPosition(), 2);
    f.app.advance(F::SLIDE_MS);
    auto* list = dynamic_cast<MealsListScreenView*>(f.app.currentView());
    QVERIFY(list);
    QCOMPARE(list->currentMealCategory(), "snack");
    f.app.advance(100);

    // The second snack row has no choice steps.
    QVERIFY(list->currentMeals().size() > 1);
    QCOMPARE(list->currentMeals().at(1)->mealRecipe()->id(), "1042");
    f.app.tap(centreOf(f, list->currentMeals().at(1)));
    f.app.advance(F::SLIDE_MS);
    auto* detail = dynamic_cast<MealsDetailScreenView*>(f.app.currentView());
    QVERIFY(detail);
    // Passing through the detail screen must not end the search, or the calendar would not know on
    // its return that a place is waiting.
    QCOMPARE(SessionManager::activity(), SessionActivity::SEEKING_MEAL);
    f.app.tap(centreOf(f, SceneItems::firstOf<AddButton>(detail, false)));
    f.app.advance(F::SLIDE_MS);

    MealsCalendarScreenView* view = f.view();
    QVERIFY(view);
    QCOMPARE(view->currentDate(), TUESDAY);
    QCOMPARE(markedDate(view->currentWeek()), TUESDAY);
    // The meal went into the remembered place as the calendar opened; no place was tapped this
    // time.
    QCOMPARE(F::stored(TUESDAY), (QMap<QString, QString>{{"breakfast", F::BREAKFAST_ID}, {"snack2", "1042"}}));
    QCOMPARE(looks(f.day()), (QStringList{"row", "add", "add", "add", "row", "add"}));
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR_AFTER_SEEKING);
    // The sought place is cleared after use, so it cannot catch a later meal.
    QCOMPARE(SessionManager::mealType(), "");
    QCOMPARE(SessionManager::mealPosition(), 0);
    QVERIFY(!SessionManager::meal());
    // Cleared by the placing, then set to now.
    QCOMPARE(SessionManager::mealDate(), QDate::currentDate());

    // Resumed again (back from the background): the meal is not placed twice.
    view->pause();
    view->resume();
    QCOMPARE(F::stored(TUESDAY).size(), 2);
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR_AFTER_SEEKING);

    // The list kept from the first search is built afresh for the next place sought.
    QPointer<MealsListScreenView> keptList = list;
    QVERIFY(keptList);
    f.tapSection("lunch");
    f.app.advance(F::SLIDE_MS);
    QVERIFY(!keptList);
    list = dynamic_cast<MealsListScreenView*>(f.app.currentView());
    QVERIFY(list);
    QCOMPARE(list->currentMealCategory(), "lunch");
}

// Giving up the search brings back the same date and changes the activity from SEEKING_MEAL to
// VIEW_MEAL_CALENDAR. Without that change the second back key would not lead home.
void TestMealsCalendarScreen::backingOutOfTheListWhileSeeking()
{
    F f;
    f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    f.tapSection("lunch");
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);
    f.app.pressKey(KeyInput::BACK);
    f.app.advance(F::SLIDE_MS);
    QVERIFY(f.view());
    QCOMPARE(f.view()->currentDate(), TUESDAY);
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR);
    QVERIFY(F::stored(TUESDAY).isEmpty());
    f.app.pressKey(KeyInput::BACK);
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), AppScreenName::HOME);
}

// Adding goes back to the recipe and a visit from home goes back home; the remaining rows,
// including the one without an activity, lead to the meals list.
void TestMealsCalendarScreen::backTarget_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("target");
    QTest::newRow("adding") << SessionActivity::ADD_MEAL << AppScreenName::MEALS_DETAIL;
    QTest::newRow("from home") << SessionActivity::VIEW_MEAL_CALENDAR << AppScreenName::HOME;
    QTest::newRow("after seeking") << SessionActivity::VIEW_MEAL_CALENDAR_AFTER_SEEKING << AppScreenName::MEALS_LIST;
    QTest::newRow("after adding") << SessionActivity::DISPLAY_MEAL << AppScreenName::MEALS_LIST;
    QTest::newRow("none") << QString() << AppScreenName::MEALS_LIST;
}

void TestMealsCalendarScreen::backTarget()
{
    QFETCH(QString, activity);
    QFETCH(QString, target);
    F f;
    // Back may open the detail screen or the list, so the session gets a recipe and a category for
    // them beforehand.
    SessionManager::setRecipe(F::recipe(F::BREAKFAST_ID));
    SessionManager::setMealCategory(MealCategories::BREAKFAST);
    f.open(activity, TUESDAY);
    QPointer<MealsCalendarScreenView> calendar = f.view();
    // The left end of the title bar, where the back control takes the tap.
    f.app.tap(QPointF(30, 54));
    f.app.advance(F::SLIDE_MS);
    QCOMPARE(f.app.currentScreenName(), target);
    // Every way out disposes the calendar.
    QVERIFY(!calendar);
}

void TestMealsCalendarScreen::editModeRemovesMeals()
{
    F f;
    // Fills lunch, snack1 and snack3, that is indexes 1, 3 and 5 in looks(). The same recipe
    // stands in two places, so a removal has to go by place and not by recipe.
    F::plan(TUESDAY, F::LUNCH_DINNER_ID, MealCategories::LUNCH);
    F::plan(TUESDAY, F::SNACK_ID, MealCategories::SNACKS, 1);
    F::plan(TUESDAY, F::SNACK_ID, MealCategories::SNACKS, 3);
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    f.tapEdit();
    QVERIFY(view->isEditing());
    QCOMPARE(view->title()->editText(), "Done");
    // Time for the rows to finish moving aside.
    f.app.advance(250);
    // While editing, empty places show the hint instead of the add button, and planned rows stand
    // 100 units to the right.
    QCOMPARE(looks(f.day()), (QStringList{"hint", "row", "hint", "row", "hint", "row"}));
    QCOMPARE(f.section("lunch")->x(), 100.0);

    // No date can be chosen while editing.
    f.tapDay(5);
    QCOMPARE(view->currentDate(), TUESDAY);
    // An empty place takes no tap.
    f.tapSection("breakfast");
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);

    // In edit mode a tap on a planned row removes its meal at once; snack3 keeps the same recipe.
    f.tapSection("snack1");
    QCOMPARE(F::stored(TUESDAY), (QMap<QString, QString>{{"lunch", F::LUNCH_DINNER_ID}, {"snack3", F::SNACK_ID}}));
    QCOMPARE(looks(f.day()), (QStringList{"hint", "row", "hint", "hint", "hint", "row"}));
    // The emptied place is back at the left edge right away, while the rows still planned stay
    // shifted.
    QCOMPARE(f.section("snack1")->x(), 0.0);
    QCOMPARE(f.section("snack3")->x(), 100.0);
    QVERIFY(view->isEditing());
    // Even after a tap on the day plan the strip stays closed while editing.
    f.app.advance(500);
    f.tapDay(5);
    QCOMPARE(view->currentDate(), TUESDAY);

    f.tapEdit();
    QVERIFY(!view->isEditing());
    QCOMPARE(view->title()->editText(), "Edit");
    f.app.advance(250);
    QCOMPARE(f.section("lunch")->x(), 0.0);
    QCOMPARE(looks(f.day()), (QStringList{"add", "row", "add", "add", "add", "row"}));
    // A planned meal is not opened from the calendar.
    f.tapSection("lunch");
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
    QCOMPARE(F::stored(TUESDAY).size(), 2);
    // The tap on lunch closed the strip briefly; after this wait it takes the date again, now that
    // editing is over.
    f.app.advance(100);
    f.tapDay(5);
    QCOMPARE(view->currentDate(), QDate(2014, 4, 11));
}

void TestMealsCalendarScreen::editModeWhileAdding()
{
    F f;
    F::plan(TUESDAY, F::BREAKFAST_ID, MealCategories::BREAKFAST);
    F::plan(TUESDAY, F::LUNCH_DINNER_ID, MealCategories::DINNER);
    // The carried recipe fits lunch and dinner. Dinner is taken, so only lunch offers an add
    // button.
    MealsCalendarScreenView* view = f.openAdding(F::LUNCH_DINNER_ID, TUESDAY);
    QCOMPARE(looks(f.day()), (QStringList{"row", "add", "row", "hint", "hint", "hint"}));
    // Passes the event to the screen directly instead of tapping the Edit control.
    view->passEvent("edit_list");
    f.app.advance(250);
    // Only rows in places that the carried recipe could use can be edited. Breakfast therefore
    // does not move aside, and the tap on it below removes nothing, while dinner shifts and can be
    // cleared.
    QCOMPARE(f.section("breakfast")->x(), 0.0);
    QCOMPARE(f.section("dinner")->x(), 100.0);
    QCOMPARE(looks(f.day()), (QStringList{"row", "hint", "row", "hint", "hint", "hint"}));
    f.tapSection("breakfast");
    QCOMPARE(F::stored(TUESDAY).size(), 2);
    f.tapSection("dinner");
    QCOMPARE(F::stored(TUESDAY), (QMap<QString, QString>{{"breakfast", F::BREAKFAST_ID}}));

    view->passEvent("done_with_list");
    f.app.advance(250);
    // The meal is still being carried, so the freed dinner place offers an add button again along
    // with lunch, and the snack places go on showing hints.
    QCOMPARE(looks(f.day()), (QStringList{"row", "add", "add", "hint", "hint", "hint"}));
    QCOMPARE(SessionManager::activity(), SessionActivity::ADD_MEAL);
}

void TestMealsCalendarScreen::fingerOnOnePartBlocksTheOther()
{
    F f;
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    // A finger pressed on the strip and lifted over the day plan adds nothing.
    f.app.press(f.dayPoint(2));
    f.app.release(f.sectionPoint("breakfast"));
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR);

    // A finger on the day plan closes the strip until the press is over.
    f.app.press(f.sectionPoint("breakfast") + QPointF(0, 300));
    QVERIFY(!view->stripTakesInput());
    // Lifting over Thursday does not choose it, as the press began on the day plan.
    f.app.release(f.dayPoint(4));
    QCOMPARE(view->currentDate(), TUESDAY);
    // The strip gets 100 ms after the lift to open again.
    f.app.advance(100);
    QVERIFY(view->stripTakesInput());
    QVERIFY(view->dayPlanTakesInput());
}

void TestMealsCalendarScreen::placesWithoutTapsStillScroll()
{
    F f;
    MealsCalendarScreenView* view = f.openAdding(F::SNACK_ID, TUESDAY);
    QCOMPARE(looks(f.day()).first(), "hint");
    // Held longer than a throw allows, the plan stays where the finger leaves it.
    f.app.drag(f.sectionPoint("lunch"), f.sectionPoint("lunch") - QPointF(0, 400), 700);
    // A whole second shows that no glide follows: the plan stays at 273 - 400 = -127.
    f.app.advance(1000);
    QCOMPARE(f.day()->y(), 273.0 - 400);
    QCOMPARE(SessionManager::activity(), SessionActivity::ADD_MEAL);
    // Scrolled to its end, the last place ends 35 units above the visible bottom.
    f.app.drag(QPointF(320, 1000), QPointF(320, 200), 700);
    f.app.advance(1000);
    QCOMPARE(f.day()->y() + f.day()->height(), 1136.0 - 35);
    QVERIFY(view->dayPlanTakesInput());
}

void TestMealsCalendarScreen::tapsDuringAGlide()
{
    F f;
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    const QPointF low(320, 1000);
    // 300 units in 100 ms is a throw, so the plan glides on after the lift. The scroller reports
    // isDragging during the glide as well.
    f.app.drag(low, low - QPointF(0, 300), 100);
    QVERIFY(view->dayPlanScroller()->isDragging());
    f.app.advance(3 * Clock::FRAME_MS);
    // A tap on the fast glide stops it and adds nothing.
    const qreal stoppedAt = f.day()->y();
    // Lands on the day plan while it is still moving, so it stops the movement instead of reaching
    // the place under the finger.
    f.app.tap(QPointF(320, 700));
    QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
    // Long enough for a glide to run out. The plan must be within one unit of where it stood at
    // the tap, so the glide did not resume.
    f.app.advance(5000);
    QVERIFY(!view->dayPlanScroller()->isDragging());
    QVERIFY(qAbs(f.day()->y() - stoppedAt) < 1);
    // Once the content rests, a tap on an empty place starts seeking.
    f.app.tap(f.sectionPoint("dinner"));
    QCOMPARE(SessionManager::activity(), SessionActivity::SEEKING_MEAL);
    QCOMPARE(SessionManager::mealType(), "dinner");
}

void TestMealsCalendarScreen::neighbourWeeksHiddenWhileSliding()
{
    F f;
    MealsCalendarScreenView* view = f.open(SessionActivity::VIEW_MEAL_CALENDAR, TUESDAY);
    QVERIFY(view->paging()->page(-1)->isVisible());
    QVERIFY(view->paging()->page(1)->isVisible());
    // Back starts the slide to the next screen. At 100 ms it is still running, so the calendar can
    // still be examined; once the slide is over the view is gone.
    view->passEvent("back");
    f.app.advance(100);
    // The neighbours lie one screen width to each side of the current week and would cross the
    // screen along with the slide if they stayed visible.
    QVERIFY(!view->paging()->page(-1)->isVisible());
    QVERIFY(!view->paging()->page(1)->isVisible());
    QVERIFY(view->paging()->page(0)->isVisible());
}

void TestMealsCalendarScreen::seekingWithoutAPlaceLeavesThePlanAlone()
{
    F f;
    // The detail screen sent a meal, but the slot was lost on the way.
    SessionManager::setMeal(Meal(F::recipe(F::SNACK_ID), {}, false));
    SessionManager::setMealType(QString());
    SessionManager::setMealPosition(2);
    // A meal and a position without a type do not name a place. The calendar logs this, stores
    // nothing and still opens.
    f.open(SessionActivity::SEEKING_MEAL, TUESDAY);
    QVERIFY(f.view());
    QVERIFY(F::stored(TUESDAY).isEmpty());
    QVERIFY(DebugLog::contains("no sought meal to place"));
    // The activity moves on just as after a successful placing, and in that state a resume places
    // nothing.
    QCOMPARE(SessionManager::activity(), SessionActivity::VIEW_MEAL_CALENDAR_AFTER_SEEKING);
    // With the search over, all six places offer adding as usual.
    QCOMPARE(looks(f.day()), QStringList(6, "add"));
}

QTEST_MAIN(TestMealsCalendarScreen)
#include "tst_MealsCalendarScreen.moc"
