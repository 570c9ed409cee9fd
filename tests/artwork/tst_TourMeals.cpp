/*
 * Compares the tour's meals with the recipe catalogue. Each meal must be found by name in its
 * stated category, and the breakfasts must match the start of that category's list in the same
 * order. initTestCase resets both managers before the tests first use them.
 */
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "artwork/TourMeals.h"
#include "platform/DebugLog.h"

#include <QtTest>

// The meals the tour's sketches show are the catalogue's, as the meals list shows them.
class TestTourMeals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLog::setEcho(false);
        IngredientManager::resetInstance();
        RecipeManager::resetInstance();
        IngredientManager::getInstance();
    }

    void everyMealIsInItsCategory_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        for (const TourMeals::Meal& meal : TourMeals::all()) {
            // The meal name doubles as the row name, so a failure points at the meal.
            QTest::newRow(qPrintable(meal.name)) << meal.name << meal.category;
        }
    }

    void everyMealIsInItsCategory()
    {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QStringList names;
        for (const auto& recipe : RecipeManager::getInstance().getRecipesByCategory(category)) {
            names << recipe->name();
        }
        QVERIFY2(names.contains(name), qPrintable(name + " is not a " + category));
    }

    void theListShowsTheFirstBreakfastsInOrder()
    {
        const QList<TourMeals::Meal>& shown = TourMeals::breakfasts();
        const auto recipes = RecipeManager::getInstance().getRecipesByCategory(QStringLiteral("breakfast"));
        // A failed QVERIFY leaves the slot, so the loop below cannot index past the end of
        // recipes. The category may hold more meals than the tour shows.
        QVERIFY(recipes.size() >= shown.size());
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].name, recipes[i]->name());
        }
    }
};

QTEST_MAIN(TestTourMeals)
#include "tst_TourMeals.moc"
