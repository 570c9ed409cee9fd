/*
 * Drives the meals list with simulated taps, drags, keys and clock steps, and compares its rows
 * with the catalogue's recipes for the category. A list is built on a timer, one row after
 * another, so a test lets the clock run briefly after a tab tap before it reads the rows. The
 * activity and slot in the session decide the first category, which tabs may be chosen and where
 * Back leads, so they are set before the screen opens. Opening a row keeps the list alive beneath
 * the detail screen, and several tests depend on getting that same object back.
 */
#include "MealsFixture.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/list/view/MealsListScreenView.h"
#include "meals/list/view/modal/NoFavorites.h"
#include "meals/list/view/ui/MealButton.h"
#include "meals/list/view/ui/MealMenu.h"
#include "meals/view/ui/FavoriteButton.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/render/Bitmap.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/KeyInput.h"
#include "ui/ModalButton.h"
#include "utils/DragVerticalUtils.h"

#include <QtTest>

namespace {
// Canvas points of the tabs (the tab bar lies from y 108 to 189).
QPointF tabPoint(const QString& key)
{
    // Tabs differ in width, so their centres are listed instead of calculated. A key that is not
    // in the map would give x 0.
    static const QMap<QString, qreal> centres = {
        {MealCategories::BREAKFAST, 80}, {MealCategories::LUNCH, 220}, {MealCategories::DINNER, 343},
        {MealCategories::SNACKS, 475},   {MealCategories::FAVORITES, 592},
    };
    return QPointF(centres.value(key), 148);
}

// The centre of the n-th row while the list is scrolled to its top.
QPointF rowPoint(int row)
{
    // Rows start below the tab bar at 189. Once the list has scrolled, the same point lies over a
    // later row.
    return QPointF(320, 189 + row * MealInfoLine::HEIGHT + MealInfoLine::HEIGHT / 2);
}

// The recipe ids in the order shown, so a comparison checks both the selection and the order.
QStringList rowIDs(const MealsListScreenView* view)
{
    QStringList ids;
    for (const MealInfoLine* line : view->currentMeals()) {
        ids << line->mealRecipe()->id();
    }
    return ids;
}

// The ids a complete, unfiltered list must show, in the order the recipe manager returns them.
QStringList categoryIDs(const QString& category)
{
    QStringList ids;
    for (const auto& recipe : RecipeManager::getInstance().getRecipesByCategory(category)) {
        ids << recipe->id();
    }
    return ids;
}

// Puts the session into the state of looking for a meal for a calendar slot. Call it before the
// list opens, since the list picks its first category from the slot.
void seek(const QString& slotCategory)
{
    SessionManager::setActivity(SessionActivity::SEEKING_MEAL);
    SessionManager::setMealType(slotCategory);
}
}

// The meals list driven through the scene: opening, tabs, the favourites
// filter, row taps, scrolling and leaving.
class TestMealsListScreen : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheStartCategoryAfterTheBuildDelay_data()
    {
        QTest::addColumn<QString>("osName");
        QTest::addColumn<bool>("seeking");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("from home") << "Android 14" << false << QString() << "breakfast" << qint64(10);
        QTest::newRow("seeking a snack") << "Android 14" << true << "snack" << "snack" << qint64(10);
        QTest::newRow("seeking a dinner") << "Android 14" << true << "dinner" << "dinner" << qint64(10);
        // A slot that matches no category falls back to breakfast, as if nothing were being
        // sought.
        QTest::newRow("seeking a slot name that is no category") << "Android 14" << true << "snack2" << "breakfast"
                                                                  << qint64(10);
        QTest::newRow("iOS builds at once") << "iPhone OS 8.1" << false << QString() << "breakfast" << qint64(0);
    }

    void opensOnTheStartCategoryAfterTheBuildDelay()
    {
        QFETCH(QString, osName);
        QFETCH(bool, seeking);
        QFETCH(QString, slot);
        QFETCH(QString, expected);
        QFETCH(qint64, delay);
        TestDevice device;
        device.osName = osName;
        MealsFixture f(device);
        if (seeking) {
            seek(slot);
        }
        // Set directly instead of through the fixture's open(), after which the rows are already
        // there; here the time before they appear is what matters.
        AppModel::getInstance().setScreen(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        QVERIFY(view);
        // The category and its tab are in place at once, before the first row exists.
        QCOMPARE(view->currentMealCategory(), expected);
        QVERIFY(!view->favoritesOnly());
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(expected)).selected);
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(MealCategories::FAVORITES)).selected);
        if (delay > 0) {
            // One millisecond short of the delay there must be no rows yet. With a delay of 0 this
            // part is skipped, and the rows must exist without the clock moving at all.
            f.app.advance(delay - 1);
            QVERIFY(view->currentMeals().isEmpty());
            // Then each row follows the previous row's thumbnail, on the app's clock.
            f.app.advance(1);
        }
        QCOMPARE(rowIDs(view), categoryIDs(expected));
        // A row's successor shows that its thumbnail has reported, but the last row has no
        // successor, so the clock moves once more before the pictures are checked.
        f.app.advance(1);
        for (int i = 0; i < view->currentMeals().size(); ++i) {
            const MealInfoLine* line = view->currentMeals().at(i);
            QCOMPARE(line->y(), i * MealInfoLine::HEIGHT);
            QVERIFY(SceneItems::firstOf<Bitmap>(line, false));
            QCOMPARE(SceneItems::firstOf<Bitmap>(line, false)->pos(), QPointF(20, 20));
        }
        QVERIFY(!view->loadingMeals());
        // The row container starts exactly where the tab bar ends.
        QCOMPARE(view->rowContainer()->mapToItem(view, QPointF(0, 0)), QPointF(0, 189));
    }

    void tabsSwitchTheCategoryWithinTheSeekingRules_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("expected");
        // While browsing, a tab is free to choose. While seeking, lunch and dinner can be
        // exchanged for each other, and the other switches tried here are refused.
        QTest::newRow("browsing: any tab") << QString() << "snack" << "snack";
        QTest::newRow("seeking lunch: dinner") << "lunch" << "dinner" << "dinner";
        QTest::newRow("seeking dinner: lunch") << "dinner" << "lunch" << "lunch";
        QTest::newRow("seeking lunch: breakfast refused") << "lunch" << "breakfast" << "lunch";
        QTest::newRow("seeking lunch: snacks refused") << "lunch" << "snack" << "lunch";
        QTest::newRow("seeking a snack: lunch refused") << "snack" << "lunch" << "snack";
        QTest::newRow("seeking breakfast: dinner refused") << "breakfast" << "dinner" << "breakfast";
    }

    void tabsSwitchTheCategoryWithinTheSeekingRules()
    {
        QFETCH(QString, slot);
        QFETCH(QString, tapped);
        QFETCH(QString, expected);
        MealsFixture f;
        if (!slot.isEmpty()) {
            seek(slot);
        }
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();

        f.app.tap(tabPoint(tapped));
        f.app.advance(20);
        QCOMPARE(view->currentMealCategory(), expected);
        // After a refusal the rows must still be those of the old category, so the same check
        // serves both outcomes.
        QCOMPARE(rowIDs(view), categoryIDs(expected));
        // Only the selected tab is active, and it is in front, so its pointer overlaps its neighbours.
        const MealButton* selected = SceneItems::firstOf<MealMenu>(view, false)->tab(expected);
        for (const QString& key : MealCategories::MEALS) {
            const MealButton* tab = SceneItems::firstOf<MealMenu>(view, false)->tab(key);
            QCOMPARE(bool(SceneItems::accessibleState(tab).selected), key == expected);
            // The selected tab is not compared with itself; the others must lie strictly behind
            // it.
            QVERIFY(tab == selected || tab->zValue() < selected->zValue());
        }
    }

    void tappingTheSelectedTabLogsAndKeepsTheList()
    {
        MealsFixture f;
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        // The container is compared by address: a rebuilt list would have a new one, even with the
        // same rows in it.
        const Sprite* rows = view->rowContainer();
        // Opening the screen may have logged something, and the comparison below expects exactly
        // one line.
        DebugLog::clear();

        f.app.tap(tabPoint(MealCategories::BREAKFAST));
        f.app.advance(20);
        QCOMPARE(DebugLog::lines(), QStringList{"Attempted to select the already selected option."});
        QCOMPARE(view->rowContainer(), rows);
    }

    void aTapOnTheTitleBarJustAboveATabReachesTheTab()
    {
        MealsFixture f;
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();

        // The title bar covers the top 20 units of the tabs' hit areas and passes the tap on.
        f.app.tap(QPointF(343, 95));
        f.app.advance(20);
        QCOMPARE(view->currentMealCategory(), QStringLiteral("dinner"));
        // At y 40 the tap is well above the hit areas, so the Snacks tab below it must not react.
        f.app.tap(QPointF(475, 40));
        f.app.advance(20);
        QCOMPARE(view->currentMealCategory(), QStringLiteral("dinner"));
    }

    void favouritesFilterShowsOnlyTheCategorysFavourites()
    {
        MealsFixture f;
        const QStringList breakfasts = categoryIDs(MealCategories::BREAKFAST);
        // Added in reverse order on purpose: the filtered list has to follow the category's order,
        // not the order of marking.
        FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, breakfasts.at(5));
        FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, breakfasts.at(1));
        seek(MealCategories::BREAKFAST);
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();

        // The filter toggles while seeking too.
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);
        QVERIFY(view->favoritesOnly());
        QCOMPARE(rowIDs(view), QStringList({breakfasts.at(1), breakfasts.at(5)}));
        QVERIFY(view->currentMeals().first()->favoriteShown());
        // The filter is a switch beside the categories, so its tab and the category's tab are
        // selected together.
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(MealCategories::FAVORITES)).selected);
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(MealCategories::BREAKFAST)).selected);
        QVERIFY(!view->noFavoritesShown());

        // A second tap switches the filter off and brings the full list back.
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);
        QVERIFY(!view->favoritesOnly());
        QCOMPARE(rowIDs(view), breakfasts);
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(MealCategories::FAVORITES)).selected);
    }

    // The modal appears in two situations with different results. Asking for the filter where
    // there are no favourites changes nothing in the list, while moving a filtered list to a
    // category without favourites does change the category and switches the filter off.
    void anEmptyFilterIsRefusedWithTheModal()
    {
        MealsFixture f;
        FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, categoryIDs("breakfast").first());
        // A favourite stored under lunch that is no lunch recipe does not count.
        FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, categoryIDs("snack").first());
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        f.app.tap(tabPoint(MealCategories::LUNCH));
        f.app.advance(20);
        // Kept to show that the refusal does not rebuild the rows.
        const Sprite* lunchRows = view->rowContainer();

        // The category shown in full: the modal, the filter stays off, the list is kept.
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);
        QVERIFY(view->noFavoritesShown());
        QVERIFY(!view->favoritesOnly());
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<MealMenu>(view, false)->tab(MealCategories::FAVORITES)).selected);
        QCOMPARE(view->rowContainer(), lunchRows);
        QCOMPARE(rowIDs(view), categoryIDs("lunch"));

        // The veil takes every tap, the title bar's back button included.
        f.app.tap(QPointF(30, 54));
        f.app.tap(rowPoint(0));
        // Long enough for a slide to finish, so a tap that got through the veil would show as
        // another screen.
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);

        ModalButton* ok = SceneItems::withText<ModalButton>(SceneItems::firstOf<NoFavorites>(view), QStringLiteral("OK"));
        f.app.tap(f.centreOf(ok));
        QVERIFY(!view->noFavoritesShown());
        // The OK button must not stay highlighted, since the modal is shown again further down.
        QVERIFY(!ok->selected());

        // Filtered breakfasts, then Dinner without favourites: the modal and the full dinner list.
        f.app.tap(tabPoint(MealCategories::BREAKFAST));
        f.app.advance(20);
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);
        // Breakfast has the one favourite added at the start, so here the filter is accepted.
        QCOMPARE(view->currentMeals().size(), 1);
        f.app.tap(tabPoint(MealCategories::DINNER));
        f.app.advance(20);
        QVERIFY(view->noFavoritesShown());
        QVERIFY(!view->favoritesOnly());
        QCOMPARE(view->currentMealCategory(), QStringLiteral("dinner"));
        QCOMPARE(rowIDs(view), categoryIDs("dinner"));
    }

    // A refusal must not stop a list that is still under construction. Both kinds are tried: a tab
    // the slot does not allow, and the filter with no favourites stored.
    void aRefusedRequestLeavesTheListBuilding_data()
    {
        QTest::addColumn<bool>("seeking");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QString>("category");
        QTest::newRow("a tab refused while seeking") << true << "lunch" << "snack";
        QTest::newRow("an empty filter refused") << false << "favorites" << "breakfast";
    }

    void aRefusedRequestLeavesTheListBuilding()
    {
        QFETCH(bool, seeking);
        QFETCH(QString, tapped);
        QFETCH(QString, category);
        MealsFixture f;
        if (seeking) {
            seek(category);
        }
        AppModel::getInstance().setScreen(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        // Due with the build timer and run in order after it: the first row exists and its
        // thumbnail has not reported yet, so the rows are still being added.
        int rowsAtTap = -1;
        // The callback refers to local variables, which is fine because it runs inside the
        // advance() below, while they still exist.
        Clock::instance().callAfter(10, [&] {
            rowsAtTap = int(view->currentMeals().size());
            f.app.tap(tabPoint(tapped));
        });
        // This one step runs the build timer, the tap and then the rest of the rows, so the list
        // is complete when it returns.
        f.app.advance(10);
        QCOMPARE(rowsAtTap, 1);
        QCOMPARE(view->currentMealCategory(), category);
        QCOMPARE(rowIDs(view), categoryIDs(category));
        // Had the refusal cut the building short, the list would still count as loading or lack
        // rows.
        QVERIFY(!view->loadingMeals());
    }

    void aTappedRowOpensTheDetailAndTheListIsKept_data()
    {
        QTest::addColumn<bool>("seeking");
        QTest::addColumn<QString>("activityAfter");
        QTest::newRow("browsing") << false << SessionActivity::DISPLAY_MEAL;
        QTest::newRow("seeking") << true << SessionActivity::SEEKING_MEAL;
    }

    // Goes to the detail screen and back with the category and the filter both changed from their
    // starting values, so that a newly made list could not pass for the kept one.
    void aTappedRowOpensTheDetailAndTheListIsKept()
    {
        QFETCH(bool, seeking);
        QFETCH(QString, activityAfter);
        MealsFixture f;
        const QString dinner = categoryIDs("dinner").at(2);
        FavoriteManager::getInstance().addFavorite(MealCategories::DINNER, dinner);
        if (seeking) {
            // Seeking lunch also allows the Dinner tab, so both data rows can take the same path.
            seek(MealCategories::LUNCH);
        } else {
            SessionManager::setActivity(SessionActivity::MENU);
        }
        f.open(AppScreenName::MEALS_LIST);
        auto* list = f.view<MealsListScreenView>();
        f.app.tap(tabPoint(MealCategories::DINNER));
        f.app.advance(20);
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);

        // With the filter on, the third dinner recipe is the single row and so lies at the top.
        f.app.tap(rowPoint(0));
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
        // The detail screen stores favourites under this category, so it has to be the tab's and
        // not the slot's.
        QCOMPARE(SessionManager::mealCategory(), QStringLiteral("dinner"));
        QCOMPARE(SessionManager::recipe()->id(), dinner);
        // Opening a row turns the menu activity into displaying a meal, but leaves a search as it
        // is.
        QCOMPARE(SessionManager::activity(), activityAfter);

        f.app.pressKey(KeyInput::BACK);
        f.app.advance(MealsFixture::SLIDE_MS);
        // The same object as before, not merely another list with equal content.
        QCOMPARE(f.view<MealsListScreenView>(), list);
        QCOMPARE(list->currentMealCategory(), QStringLiteral("dinner"));
        QVERIFY(list->favoritesOnly());
        QCOMPARE(rowIDs(list), QStringList{dinner});
    }

    // Marks belong to a recipe within a category, not to the recipe alone. The test follows one
    // shared recipe through both lists and then marks it from the detail screen.
    void favouriteMarksFollowTheCategoryAndTheDetailScreen()
    {
        MealsFixture f;
        // A recipe listed for lunch and dinner, marked while browsing lunches.
        const QString shared = categoryIDs("lunch").first();
        QVERIFY(categoryIDs("dinner").contains(shared));
        FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, shared);
        f.open(AppScreenName::MEALS_LIST);
        auto* list = f.view<MealsListScreenView>();
        f.app.tap(tabPoint(MealCategories::LUNCH));
        f.app.advance(20);
        QVERIFY(list->mealLine(shared)->favoriteShown());
        QVERIFY(!list->currentMeals().at(1)->favoriteShown());
        f.app.tap(tabPoint(MealCategories::DINNER));
        f.app.advance(20);
        // The same recipe has no mark here, because it was stored under lunch.
        QVERIFY(!list->mealLine(shared)->favoriteShown());

        // Marked from the dinner list's detail screen: back on the list the mark shows at once.
        f.app.tap(rowPoint(0));
        f.app.advance(MealsFixture::SLIDE_MS);
        f.app.tap(f.centreOf(SceneItems::firstOf<FavoriteButton>(f.view<MealsDetailScreenView>(), false)));
        QVERIFY(FavoriteManager::getInstance().checkForFavoriteByRecipeID(MealCategories::DINNER, shared));
        f.app.pressKey(KeyInput::BACK);
        f.app.advance(MealsFixture::SLIDE_MS);
        QVERIFY(list->mealLine(shared)->favoriteShown());
        // The row was highlighted by the tap that opened it and must be back to normal on return.
        QVERIFY(!list->mealLine(shared)->selected());
    }

    // The filter can lose its last entry while the list is out of sight. On return the list must
    // not stay empty: the filter goes off, all snacks come back and the modal tells the user.
    void removingTheLastFavouriteShowsTheModalOnReturn()
    {
        MealsFixture f;
        const QString only = categoryIDs("snack").at(3);
        FavoriteManager::getInstance().addFavorite(MealCategories::SNACKS, only);
        f.open(AppScreenName::MEALS_LIST);
        auto* list = f.view<MealsListScreenView>();
        f.app.tap(tabPoint(MealCategories::SNACKS));
        f.app.advance(20);
        f.app.tap(tabPoint(MealCategories::FAVORITES));
        f.app.advance(20);
        QCOMPARE(rowIDs(list), QStringList{only});

        f.app.tap(rowPoint(0));
        f.app.advance(MealsFixture::SLIDE_MS);
        // The recipe is a favourite, so this tap removes the mark.
        f.app.tap(f.centreOf(SceneItems::firstOf<FavoriteButton>(f.view<MealsDetailScreenView>(), false)));
        f.app.pressKey(KeyInput::BACK);
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.view<MealsListScreenView>(), list);
        QVERIFY(list->noFavoritesShown());
        QVERIFY(!list->favoritesOnly());
        QCOMPARE(rowIDs(list), categoryIDs("snack"));
    }

    void aThumbnailThatIsMissingLeavesItsRowEmptyAndTheListGoesOn()
    {
        // Read before the fixture is made, since the fixture is told which thumbnail to leave out.
        const auto breakfasts = RecipeManager::getInstance().getRecipesByCategory(MealCategories::BREAKFAST);
        const QString missing = breakfasts.at(1)->artSrcName();
        MealsFixture f(TestDevice(), {missing});
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();

        QCOMPARE(view->currentMeals().size(), breakfasts.size());
        // A failed thumbnail must still let the next row be added. The gap is in the second row,
        // so the third one proves that building went on.
        QVERIFY(!SceneItems::firstOf<Bitmap>(view->currentMeals().at(1), false));
        QVERIFY(SceneItems::firstOf<Bitmap>(view->currentMeals().at(0), false));
        QVERIFY(SceneItems::firstOf<Bitmap>(view->currentMeals().at(2), false));
        QVERIFY(DebugLog::contains(QStringLiteral("assets/thumbnail/") + missing + ".jpg"));
    }

    void aDragOrAFastThrowDoesNotOpenARow()
    {
        MealsFixture f;
        seek(MealCategories::SNACKS);
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        // The container's y before any scrolling, to show later that the list has moved up.
        const qreal top = view->rowContainer()->y();

        // Released over a row at the end of a slow drag.
        f.app.drag(rowPoint(3), rowPoint(1), 700);
        f.app.advance(50);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);

        // A flick, then a tap while the list still coasts fast: the list stops, nothing opens.
        f.app.drag(rowPoint(3), rowPoint(0), 80);
        f.app.advance(100);
        // Coasting counts as dragging, which is what keeps the next tap from opening a row.
        QVERIFY(view->dragUtil()->isDragging());
        f.app.tap(rowPoint(2));
        // Read right after the tap. The position must be the same a full slide time later, so the
        // tap stopped the list and did not just slow it.
        const qreal stopped = view->rowContainer()->y();
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);
        QVERIFY(view->rowContainer()->y() < top);
        QCOMPARE(view->rowContainer()->y(), stopped);
        // Rows are switched off during a drag and must all be usable again, with no highlight left
        // behind.
        for (const MealInfoLine* line : view->currentMeals()) {
            QVERIFY(line->isEnabled());
            QVERIFY(!line->selected());
        }

        // At rest again, a tap opens the row under the finger.
        const int row = int((rowPoint(2).y() - stopped) / MealInfoLine::HEIGHT);
        const QString expected = view->currentMeals().at(row)->mealRecipe()->id();
        f.app.tap(rowPoint(2));
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
        QCOMPARE(SessionManager::recipe()->id(), expected);
    }

    // The highlight waits 50 ms, so a finger that starts to scroll at once does not make the row
    // flash. Here the press lasts long enough to highlight, and the movement then has to take it
    // back.
    void aPressHighlightsTheRowAfterItsDelayAndADragCancelsIt()
    {
        MealsFixture f;
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        MealInfoLine* row = view->currentMeals().at(1);

        f.app.press(rowPoint(1));
        f.app.advance(49);
        QVERIFY(!row->selected());
        f.app.advance(1);
        QVERIFY(row->selected());
        f.app.move(rowPoint(1) - QPointF(0, 30));
        // By now the finger has moved 60 units and the press has become a drag, so the row loses
        // its highlight and is disabled.
        f.app.move(rowPoint(1) - QPointF(0, 60));
        QVERIFY(!row->selected());
        QVERIFY(!row->isEnabled());
        f.app.release(rowPoint(1) - QPointF(0, 60));
        // Time for the list to come to rest, after which the row accepts taps again and nothing
        // has opened.
        f.app.advance(2000);
        QVERIFY(row->isEnabled());
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);
    }

    // The activity decides the target and the way of leaving does not: browsing leads home,
    // seeking leads back to the calendar.
    void backLeavesForTheCalendarOrHome_data()
    {
        QTest::addColumn<bool>("seeking");
        QTest::addColumn<bool>("useKey");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("activity");
        QTest::newRow("browsing, back button") << false << false << AppScreenName::HOME << SessionActivity::MENU;
        QTest::newRow("browsing, Back key") << false << true << AppScreenName::HOME << SessionActivity::MENU;
        QTest::newRow("seeking, back button") << true << false << AppScreenName::MEALS_CALENDAR
                                              << SessionActivity::VIEW_MEAL_CALENDAR;
        QTest::newRow("seeking, Back key") << true << true << AppScreenName::MEALS_CALENDAR
                                           << SessionActivity::VIEW_MEAL_CALENDAR;
    }

    void backLeavesForTheCalendarOrHome()
    {
        QFETCH(bool, seeking);
        QFETCH(bool, useKey);
        QFETCH(QString, target);
        QFETCH(QString, activity);
        MealsFixture f;
        if (seeking) {
            seek(MealCategories::DINNER);
        }
        f.open(AppScreenName::MEALS_LIST);
        // A visit to the detail screen leaves a recipe in the session. Without it the check on the
        // recipe at the end would have nothing to see cleared.
        f.app.tap(rowPoint(0));
        f.app.advance(MealsFixture::SLIDE_MS);
        f.app.pressKey(KeyInput::BACK);
        f.app.advance(MealsFixture::SLIDE_MS);
        QVERIFY(SessionManager::recipe());

        if (useKey) {
            QVERIFY(f.app.pressKey(KeyInput::BACK));
        } else {
            f.app.tap(QPointF(30, 54));
        }
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), target);
        QCOMPARE(SessionManager::activity(), activity);
        // The slot that was sought is cleared in all four cases.
        QCOMPARE(SessionManager::mealType(), QString());
        // Leaving for home drops the recipe, while returning to the calendar keeps it.
        QCOMPARE(bool(SessionManager::recipe()), seeking);
        // Unlike opening a row, leaving this way does not keep the list.
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::MEALS_LIST));
    }

    void theBackKeyDoesNothingWhileTheListIsPaused()
    {
        MealsFixture f;
        f.open(AppScreenName::MEALS_LIST);
        f.app.tap(rowPoint(0));
        f.app.advance(100);
        // Mid-slide: the list is paused and the detail screen not yet resumed; the key is
        // taken so that it does not leave the app, and goes nowhere.
        QVERIFY(f.app.pressKey(KeyInput::BACK));
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
        // The ignored key has not disturbed the slide, and the list is still kept for the way
        // back.
        QVERIFY(AppModel::getInstance().hasScreen(AppScreenName::MEALS_LIST));
    }

    void theListWindowFitsTheDevice_data()
    {
        QTest::addColumn<QString>("osName");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("expectedHeight");
        // Visible height less the list's top and 35, plus half the top offset.
        QTest::newRow("canvas proportions") << "Android 14" << QSize(640, 1136) << 1136.0 - 189 - 35;
        // 1200 x 1920 shows 1024 units of the 1136. The top offset is 56 and half of it is 28, so
        // the height is 828, just under the 835 left down to the visible bottom.
        QTest::newRow("a wider screen") << "Android 14" << QSize(1200, 1920) << 1024.0 - 189 - 35 + 28;
        // Never past the visible area's bottom: iOS 7's 1096 - 189 - 35 + 10 + 40 and the
        // tablet's 853.3 - 189 - 35 + 70.7 would both reach below it.
        QTest::newRow("iOS 7") << "iPhone OS 7.1" << QSize(640, 1136) << (1136.0 - 40) - 189;
        QTest::newRow("a tablet") << "Android 14" << QSize(1536, 2048) << (1136.0 - 2 * 141.3333) - 189;
    }

    void theListWindowFitsTheDevice()
    {
        QFETCH(QString, osName);
        QFETCH(QSize, screen);
        QFETCH(qreal, expectedHeight);
        TestDevice device;
        device.osName = osName;
        device.screen = screen;
        MealsFixture f(device);
        f.open(AppScreenName::MEALS_LIST);
        auto* view = f.view<MealsListScreenView>();
        // The parent of the row container is the window that clips the rows, so its rectangle is
        // the visible part of the list.
        auto* mask = view->rowContainer()->parentItem();
        // If the rows hung directly on the view, the checks below would measure the whole screen.
        QVERIFY(mask != view);
        QCOMPARE(mask->boundingRect().top(), 189.0);
        // Compared in hundredths, because 141.3333 is itself rounded.
        QCOMPARE(qRound(mask->boundingRect().height() * 100), qRound(expectedHeight * 100));
    }
};

QTEST_MAIN(TestMealsListScreen)
#include "tst_MealsListScreen.moc"
