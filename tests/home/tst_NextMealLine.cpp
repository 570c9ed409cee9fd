/*
 * Plans meals straight into the calendar, rebuilds the home screen and checks the line that names
 * the next planned meal. start() pins today's date and brings the app up; plan() then needs the
 * managers that start() waits for. A plan made while home is showing is checked only after home()
 * has left the screen and come back, so tests take a new view after each round of planning. The
 * last step taps the line and follows it to the meal calendar.
 */
#include "AppHarness.h"
#include "SceneItems.h"
#include "StandInScreens.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/vo/Recipe.h"
#include "home/HomeScreenView.h"
#include "home/NextMealLine.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"

#include <QTest>

namespace {
// A Wednesday. The later date used below is a week on, beyond "Today" and "Tomorrow", so the line
// has to give weekday and date.
const QDate TODAY(2014, 6, 18);

// The first recipe of the category in the recipe table, planned without choices.
QString plan(const QDate& date, const QString& category)
{
    const auto recipe = RecipeManager::getInstance().getRecipesByCategory(category).first();
    CalendarManager::getInstance().assignMeal(date, Meal(recipe, {}, false), category);
    // Trimmed, because the line is expected to show the name without outer spaces.
    return recipe->name().trimmed();
}
}

// The home screen's line under its buttons: the next planned meal, a tap away from its day.
class TestNextMealLine : public QObject
{
    Q_OBJECT

private:
    // Home built afresh, as on every return to it.
    static HomeScreenView* home(AppHarness& app)
    {
        // Home is left first so that entering it builds a new view. Each slide gets half a second
        // to finish.
        AppModel::getInstance().setScreen(AppScreenName::MEALS_CALENDAR, true, std::make_shared<SlideTransition>());
        app.advance(500);
        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
        app.advance(500);
        return qobject_cast<HomeScreenView*>(app.currentView());
    }

    static bool start(AppHarness& app)
    {
        // Set before the app starts, so that "Today" and "Tomorrow" do not depend on the day the
        // test runs.
        Clock::instance().setToday(TODAY);
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("marketingComplete"), true);
        store.setValue(QStringLiteral("onboardingComplete"), true);
        app.start();
        return app.processUntil([] { return CalendarManager::hasInstance(); });
    }

private slots:
    void initTestCase() { StandInScreens::install({AppScreenName::MEALS_CALENDAR}); }

    void nothingPlannedShowsNoLine()
    {
        AppHarness app;
        QVERIFY(start(app));
        // A day planned in the past does not count.
        plan(TODAY.addDays(-1), MealCategories::LUNCH);
        HomeScreenView* view = home(app);
        QVERIFY(view);
        QVERIFY(!SceneItems::firstOf<NextMealLine>(view, false));
    }

    void theLineNamesTheNextPlannedDay()
    {
        AppHarness app;
        QVERIFY(start(app));
        // Eaten in the day's order: breakfast comes first, whatever was planned first.
        const QDate later(2014, 6, 25);
        const QString dinner = plan(later, MealCategories::DINNER);
        const QString breakfast = plan(later, MealCategories::BREAKFAST);
        // If both recipes had the same name, the text could not show which of the two meals was
        // chosen.
        QVERIFY(dinner != breakfast);
        // The number counts the day's other meals: two planned give "1 more meal" in the singular,
        // three give "2 more meals", and a single one gets no ending.
        QCOMPARE(SceneItems::firstOf<NextMealLine>(home(app), false)->text(), QStringLiteral("Wed, Jun 25: ") + breakfast + " and 1 more meal");

        // A nearer day replaces the later one, whose two meals no longer count.
        const QString lunch = plan(TODAY.addDays(1), MealCategories::LUNCH);
        QCOMPARE(SceneItems::firstOf<NextMealLine>(home(app), false)->text(), QStringLiteral("Tomorrow: ") + lunch);

        plan(TODAY, MealCategories::DINNER);
        plan(TODAY, MealCategories::LUNCH);
        // Planned last of the three, yet expected to be named first.
        const QString todays = plan(TODAY, MealCategories::BREAKFAST);
        HomeScreenView* view = home(app);
        QCOMPARE(SceneItems::firstOf<NextMealLine>(view, false)->text(), QStringLiteral("Today: ") + todays + " and 2 more meals");

        // A tap opens the meal calendar on that day.
        NextMealLine* line = SceneItems::firstOf<NextMealLine>(view, false);
        app.tap(line->mapToItem(view, line->childrenBoundingRect().center()));
        app.advance(500);
        QCOMPARE(app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
        // The tap has to leave the line's day in the session as well as change the screen.
        QCOMPARE(SessionManager::mealDate(), TODAY);
    }
};

QTEST_MAIN(TestNextMealLine)
#include "tst_NextMealLine.moc"
