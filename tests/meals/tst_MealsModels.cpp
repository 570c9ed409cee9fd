/*
 * Checks the rules behind the meals list and the meal detail screen without a view. The list model
 * is asked for categories and favourites directly, while the detail model takes its recipe and
 * category from the session, which each test fills before calling init(). Favourites go through
 * the shared manager, so the tests can compare what is stored with what a model makes of it.
 */
#include "AppHarness.h"

#include "app/constants/AppConfig.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "meals/detail/model/MealsDetailScreenModel.h"
#include "meals/list/model/MealsListScreenModel.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {
QStringList ids(const QList<std::shared_ptr<const Recipe>>& recipes)
{
    QStringList result;
    for (const auto& recipe : recipes) {
        result << recipe->id();
    }
    return result;
}
}

// The two meals screen models against the real catalogue and a fresh store.
class TestMealsModels : public QObject
{
    Q_OBJECT

private:
    // Must exist while a test body runs, since the singletons used there work on the app state
    // that it sets up.
    std::unique_ptr<AppHarness> _app;

private slots:
    // Qt Test runs init() before each test function and again for each data row, so favourites
    // stored by one case do not reach the next.
    void init() { _app = std::make_unique<AppHarness>(TestDevice(), false); }
    void cleanup() { _app.reset(); }

    void favouritesFilterKeepsListOrderAndCountsOnlyTheCategorysRecipes()
    {
        FavoriteManager& favorites = FavoriteManager::getInstance();
        MealsListScreenModel model;
        model.init();
        const QStringList lunches = ids(model.getMealsByCategory(QStringLiteral("lunch")));
        const QString snack = ids(model.getMealsByCategory(QStringLiteral("snack"))).first();
        // Marked out of list order, plus a snack and an id no recipe has, in the lunch list.
        favorites.addFavorite(QStringLiteral("lunch"), lunches.at(9));
        // Stored as 9, then 2, to show that the filter returns catalogue order.
        favorites.addFavorite(QStringLiteral("lunch"), lunches.at(2));
        favorites.addFavorite(QStringLiteral("lunch"), snack);
        favorites.addFavorite(QStringLiteral("lunch"), QStringLiteral("9999"));

        QCOMPARE(ids(model.getMealsByCategory(QStringLiteral("lunch"), true)), QStringList({lunches.at(2), lunches.at(9)}));
        QCOMPARE(model.getFavoritesCountForCategory(QStringLiteral("lunch")), 2);
        // The manager counts the four stored ids, and the model counts the two that are lunch
        // recipes. Deciding from the manager's number would make a filter look filled when it has
        // nothing to show.
        QCOMPARE(favorites.getFavoritesCount(QStringLiteral("lunch")), 4);
        QCOMPARE(model.getFavoritesCountForCategory(QStringLiteral("dinner")), 0);
        // The size of the dinner list in the real catalogue. It has to be changed together with
        // the data.
        QCOMPARE(model.getMealsByCategory(QStringLiteral("dinner")).size(), 27);
        QVERIFY(model.checkForFavoriteByMealID(QStringLiteral("lunch"), lunches.at(2)));
        QVERIFY(!model.checkForFavoriteByMealID(QStringLiteral("dinner"), lunches.at(2)));
    }

    // Qt Test calls this before init(), so it reads the catalogue and nothing that depends on
    // _app.
    void detailModelChoicesAndMeal_data()
    {
        QTest::addColumn<QString>("recipeID");
        QTest::addColumn<int>("steps");
        // The first recipe of each shape in the catalogue.
        const char* names[] = {"no choice step", "one choice step", "two choice steps", "three choice steps"};
        for (int steps = 0; steps <= 3; ++steps) {
            for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
                // The number of option sets includes set 0, the fixed part, so a recipe with three
                // sets has two choice steps. The first match is enough, and a shape that the
                // catalogue lacks adds no row.
                if (recipe->numOptions() == steps + 1) {
                    QTest::newRow(names[steps]) << recipe->id() << steps;
                    break;
                }
            }
        }
    }

    void detailModelChoicesAndMeal()
    {
        QFETCH(QString, recipeID);
        QFETCH(int, steps);
        // The model receives no arguments, so the session has to be filled before init() is
        // called.
        SessionManager::setRecipe(RecipeManager::getInstance().getRecipeByMealID(recipeID));
        SessionManager::setMealCategory(QStringLiteral("breakfast"));
        MealsDetailScreenModel model;
        model.init();

        QCOMPARE(model.numOptions(), steps);
        QCOMPARE(model.hasOptions(), steps > 0);
        for (int step = 1; step <= steps; ++step) {
            QVERIFY(!model.getOptionSet(step).isEmpty());
            // Steps count from 1 and the chosen ids from "0": three steps give {1: "0", 2: "1", 3:
            // "2"}.
            model.setOption(step, QString::number(step - 1));
        }
        // Asking for the step after the last one gives an empty set, which tells the caller that
        // there is nothing more to choose.
        QVERIFY(model.getOptionSet(steps + 1).isEmpty());
        model.removeOption(steps);
        const Meal meal = model.meal();
        QCOMPARE(meal.id(), recipeID);
        // Taking back the last step leaves two choices of three and none of one. With no steps at
        // all, step 0 is removed without effect, and qMax keeps the expected size from becoming
        // -1.
        QCOMPARE(meal.options().size(), qMax(0, steps - 1));
        QVERIFY(!meal.isFavorite());
    }

    void toggleFavoriteWorksUnderTheSessionCategoryOnly()
    {
        SessionManager::setRecipe(RecipeManager::getInstance().getRecipeByMealID(QStringLiteral("1003")));
        SessionManager::setMealCategory(QStringLiteral("dinner"));
        MealsDetailScreenModel model;
        model.init();

        // The result is the new state and not a success flag: true once the recipe is marked, and
        // false below when the second call takes the mark away.
        QVERIFY(model.toggleFavorite());
        QVERIFY(model.isAFavorite());
        QVERIFY(model.meal().isFavorite());
        FavoriteManager& favorites = FavoriteManager::getInstance();
        QVERIFY(favorites.checkForFavoriteByRecipeID(QStringLiteral("dinner"), QStringLiteral("1003")));
        // The mark is stored under the session's category alone, so the same recipe stays unmarked
        // for lunch.
        QVERIFY(!favorites.checkForFavoriteByRecipeID(QStringLiteral("lunch"), QStringLiteral("1003")));
        QVERIFY(!model.toggleFavorite());
        QCOMPARE(favorites.getFavoritesCount(QStringLiteral("dinner")), 0);
    }

    void unknownOrMissingRecipeIsHarmless()
    {
        // With a null recipe the model has to answer with empty values, and toggleFavorite() must
        // return false instead of marking an empty id.
        SessionManager::setRecipe(nullptr);
        MealsDetailScreenModel model;
        model.init();
        QCOMPARE(model.mealName(), QString());
        QVERIFY(!model.hasOptions());
        QVERIFY(!model.toggleFavorite());
        QVERIFY(model.getOptionSet(1).isEmpty());
        QCOMPARE(model.meal().id(), QString());
    }
};

QTEST_MAIN(TestMealsModels)
#include "tst_MealsModels.moc"
