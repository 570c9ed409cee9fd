/*
 * Checks the ingredient list of the meal detail screen: its lines, its place between the name and
 * the button, and its scrolling and fades, together with the step boxes of the option selector.
 * Each test starts a whole app through MealsFixture and reaches the screen with openDetail(),
 * which puts the recipe in the session first. Taps on the add button and the selector's options
 * then change what the list says. Recipes come from the real catalogue, by name where exact lines
 * are compared and by their number of options elsewhere.
 */
#include "MealsFixture.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/detail/view/ui/IngredientListView.h"
#include "meals/view/modal/OptionSelector.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/OptionButton.h"
#include "ui/ModalButton.h"
#include "platform/render/TextField.h"

#include <QtTest>

namespace {
// Returns the first recipe whose name is exactly the same, or null when the catalogue has none.
std::shared_ptr<const Recipe> recipeNamed(const QString& name)
{
    for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
        if (recipe->name() == name) {
            return recipe;
        }
    }
    return nullptr;
}

MealsDetailScreenView* openDetail(MealsFixture& f, const std::shared_ptr<const Recipe>& recipe)
{
    // The session is filled before the screen opens because open() is given only the screen's
    // name; the recipe reaches the screen no other way here.
    SessionManager::setRecipe(recipe);
    SessionManager::setMealCategory(MealCategories::BREAKFAST);
    SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    f.open(AppScreenName::MEALS_DETAIL);
    // Null when the current screen is not the detail screen, as view() uses a dynamic_cast.
    return f.view<MealsDetailScreenView>();
}

// The lines shown whatever is chosen, in display order; the tests put the step's header and
// options after them.
const QStringList OATMEAL_FIXED = {
    "1/2 cup Old-fashioned rolled oats", "1 cup Fat-free milk", "1/2 tsp. Ground cinnamon",
    "1 tbsp. Ground flaxseed", "1/4 tsp. Liquid stevia",
};
}

// The meal detail screen lists what the meal is made of, in shopping-list units,
// between the name and "Add This Meal", and follows the choices made in the selector.
class TestMealIngredients : public QObject
{
    Q_OBJECT

private slots:
    void aMealWithoutChoicesListsItsIngredients()
    {
        MealsFixture f;
        std::shared_ptr<const Recipe> recipe;
        for (const auto& candidate : RecipeManager::getInstance().catalogue().recipes()) {
            // numOptions() is one more than the number of choices: 1 means nothing to choose, and
            // the recipe with 3 further down shows two "Choose one:" steps. Searching by these
            // numbers keeps the test free of a particular meal.
            if (candidate->numOptions() == 1 && candidate->fixedIngredients().size() >= 2) {
                recipe = candidate;
                break;
            }
        }
        QVERIFY(recipe);
        auto* view = openDetail(f, recipe);
        const QStringList texts = SceneItems::firstOf<IngredientListView>(view, false)->texts();
        // One line for each fixed ingredient and nothing else, so a stray header or blank line
        // would fail.
        QCOMPARE(texts.size(), recipe->fixedIngredients().size());
        QVERIFY(!texts.contains(MealIngredientLines::CHOOSE_HEADING));
        // Between the name and the button.
        const qreal nameBottom = view->nameField()->y() + view->nameField()->textHeight();
        // The name's height is measured rather than assumed, so a name that wraps pushes the list
        // down. The same gap of 15 is kept above the button.
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->y(), nameBottom + 15);
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->y() + SceneItems::firstOf<IngredientListView>(view, false)->windowHeight(), SceneItems::firstOf<AddButton>(view, false)->y() - 15);
    }

    void aMealWithChoicesListsEachStepAndThenTheChosenOption()
    {
        MealsFixture f;
        auto* view = openDetail(f, recipeNamed(QStringLiteral("Cinnamon Oatmeal with Fruit")));
        QVERIFY(view);
        const QStringList options = {
            "0.5 Banana", "1/2 cup Blueberries", "1/2 cup Strawberries", "1/2 cup Raspberries",
            "0.5 Apple",  "1 Peach",             "2 tbsp. Raisins",      "1/4 cup Dried apricots",
        };
        // Five fixed lines, the header and eight options make 14 lines; after the choice 5 + 2 = 7
        // remain.
        const QStringList unchosen = OATMEAL_FIXED + QStringList{"Choose one:"} + options;
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->texts(), unchosen);

        // Choosing blueberries shows them alone under the step.
        f.app.tap(f.centreOf(SceneItems::firstOf<AddButton>(view, false)));
        QVERIFY(SceneItems::firstOf<OptionSelector>(view, false));
        // The buttons follow the order of the listed options, so index 1 is the second one,
        // blueberries.
        const OptionButton* blueberries = SceneItems::firstOf<OptionSelector>(view, false)->optionButtons().at(1);
        f.app.tap(f.centreOf(blueberries));
        f.app.advance(100);
        const QStringList chosen = OATMEAL_FIXED + QStringList{"Your choice:", "1/2 cup Blueberries"};
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->texts(), chosen);
    }

    void aLaterStepStillOffersItsOptionsWhileAnEarlierOneIsChosen()
    {
        MealsFixture f;
        std::shared_ptr<const Recipe> recipe;
        for (const auto& candidate : RecipeManager::getInstance().catalogue().recipes()) {
            if (candidate->numOptions() == 3) {
                recipe = candidate;
                break;
            }
        }
        QVERIFY(recipe);
        auto* view = openDetail(f, recipe);
        f.app.tap(f.centreOf(SceneItems::firstOf<AddButton>(view, false)));
        // Choosing the first option of step 1 moves the selector on to step 2 instead of closing
        // it.
        f.app.tap(f.centreOf(SceneItems::firstOf<OptionSelector>(view, false)->optionButtons().first()));
        f.app.advance(100);
        // Step 2 is open over the screen; behind it step 1 shows its choice.
        QVERIFY(SceneItems::firstOf<OptionSelector>(view, false));
        const QStringList texts = SceneItems::firstOf<IngredientListView>(view, false)->texts();
        const qsizetype chosen = texts.indexOf(QStringLiteral("Your choice:"));
        QVERIFY(chosen >= 0);
        // The header is at chosen and its single line at chosen + 1, so the next step's header
        // follows at chosen + 2.
        QCOMPARE(texts.indexOf(QStringLiteral("Choose one:")), chosen + 2);
        // With four fixed lines and five options in step 2, chosen is 4 and the size 4 + 3 + 5 =
        // 12. This counts one line per option, so it holds only for a recipe whose options are
        // single ingredients; others take a name line as well.
        QCOMPARE(texts.size(), chosen + 3 + recipe->getOptionSetByNumber(2).size());

        // Back to step 1 forgets the choice again.
        QVERIFY(SceneItems::withText<ModalButton>(SceneItems::firstOf<OptionSelector>(view, false), QStringLiteral("Back"), false));
        f.app.tap(f.centreOf(SceneItems::withText<ModalButton>(SceneItems::firstOf<OptionSelector>(view, false), QStringLiteral("Back"), false)));
        f.app.advance(100);
        // Both steps are open again, so both headers ask for a choice.
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->texts().count(QStringLiteral("Choose one:")), 2);
    }

    // Options of several ingredients are named as the selector names them, above their lines.
    void anOptionOfSeveralIngredientsShowsItsName()
    {
        MealsFixture f;
        auto* view = openDetail(f, recipeNamed(QStringLiteral("Deli Sandwich")));
        QVERIFY(view);
        const QStringList texts = SceneItems::firstOf<IngredientListView>(view, false)->texts();
        for (const QString& name : {QStringLiteral("Turkey & Swiss"), QStringLiteral("Ham & Cheese")}) {
            const qsizetype at = texts.indexOf(name);
            QVERIFY2(at >= 0, qPrintable(name));
            // value() gives an empty string past the end of the list, so a name without a line
            // after it fails the check instead of stopping the run.
            QVERIFY(texts.value(at + 1).contains(QStringLiteral("Swiss cheese"), Qt::CaseInsensitive));
            // The comma shows that the option's ingredients share one line below the name.
            QVERIFY(texts.value(at + 1).contains(QStringLiteral(", ")));
        }
        // A single-ingredient option stays one line.
        auto* oatmeal = openDetail(f, recipeNamed(QStringLiteral("Cinnamon Oatmeal with Fruit")));
        // The banana option appears only as "0.5 Banana"; its name would be a second line for the
        // same thing.
        QVERIFY(!SceneItems::firstOf<IngredientListView>(oatmeal, false)->texts().contains(QStringLiteral("1/2 banana, sliced")));
    }

    // A window whose lines go on past an end says so with a fade at that end, on short and
    // standard screens alike.
    void aCutListFadesAtTheEndsItContinuesPast_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("3:4") << QSize(768, 1024);
        QTest::newRow("9:16") << QSize(1080, 1920);
    }

    void aCutListFadesAtTheEndsItContinuesPast()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        MealsFixture f(device);
        auto* view = openDetail(f, recipeNamed(QStringLiteral("Cinnamon Oatmeal with Fruit")));
        IngredientListView* list = SceneItems::firstOf<IngredientListView>(view, false);
        // The list has to be longer than its window, or there would be nothing to scroll and no
        // fade to expect.
        QVERIFY(list->listHeight() > list->windowHeight());
        QVERIFY(list->fadesBelow());
        // At the top only the lower end is cut; after the drag it is the other way round.
        QVERIFY(!list->fadesAbove());
        const QPointF inList(320, list->y() + list->windowHeight() / 2);
        // 2000 is meant to be farther than the list can go, so it ends at its last line whatever
        // the screen. The finger stays down until the release below.
        f.app.drag(inList, inList - QPointF(0, 2000), 300);
        f.app.release(inList - QPointF(0, 2000));
        // Leaves the list ample time to come to rest before the fades are read.
        f.app.advance(6000);
        QVERIFY(list->fadesAbove());
        QVERIFY(!list->fadesBelow());
    }

    // Every step's box shows its buttons whole, or scrolls them into view, on every shape.
    void everyStepKeepsItsButtonsOnScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("3:4") << QSize(768, 1024);
        QTest::newRow("2:3") << QSize(640, 960);
        QTest::newRow("9:16") << QSize(1080, 1920);
        QTest::newRow("9:19.5") << QSize(432, 936);
    }

    void everyStepKeepsItsButtonsOnScreen()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        MealsFixture f(device);
        for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
            // Only meals with two or more steps count, since the check is made on the box of the
            // second step.
            if (recipe->numOptions() < 3) {
                continue;
            }
            auto* view = openDetail(f, recipe);
            f.app.tap(f.centreOf(SceneItems::firstOf<AddButton>(view, false)));
            f.app.advance(100);
            f.app.tap(f.centreOf(SceneItems::firstOf<OptionSelector>(view, false)->optionButtons().first()));
            f.app.advance(100);
            // Looked up again after the tap, so the test does not depend on the selector being the
            // same object in both steps.
            OptionSelector* selector = SceneItems::firstOf<OptionSelector>(view, false);
            QVERIFY(selector && SceneItems::withText<ModalButton>(selector, QStringLiteral("Cancel"), false));
            // The box around all the panel's children, buttons included, mapped into the screen's
            // coordinates so it can be held against the canvas height.
            const QRectF box = selector->panel()->mapRectToItem(view, selector->panel()->childrenBoundingRect());
            // Only top and bottom are checked, and touching an edge is allowed. A failure names
            // the recipe and the two values, as one run goes through many recipes.
            QVERIFY2(box.top() >= 0 && box.bottom() <= AppConfig::BOUNDS_RECT.height(),
                     qPrintable(recipe->name() + QStringLiteral(": %1..%2").arg(box.top()).arg(box.bottom())));
            // Closes the selector before the next round, because all recipes share one app.
            f.app.tap(f.centreOf(SceneItems::withText<ModalButton>(selector, QStringLiteral("Cancel"), false)));
            f.app.advance(100);
        }
    }

    void aLongListScrollsWhileTheNameAndButtonStay()
    {
        MealsFixture f;
        auto* view = openDetail(f, recipeNamed(QStringLiteral("Cinnamon Oatmeal with Fruit")));
        IngredientListView* list = SceneItems::firstOf<IngredientListView>(view, false);
        QVERIFY(list->listHeight() > list->windowHeight());
        // Both positions are noted before the drag, to show afterwards that only the list has
        // moved.
        const QPointF namePos = view->nameField()->pos();
        const QPointF buttonPos = SceneItems::firstOf<AddButton>(view, false)->pos();
        // Starts 10 above the window's lower edge, which leaves room to drag upwards.
        const QPointF inList(320, list->y() + list->windowHeight() - 10);

        f.app.drag(inList, inList - QPointF(0, 200), 1000);
        f.app.release(inList - QPointF(0, 200));
        f.app.advance(6000);
        QVERIFY(list->list()->y() < 0);
        // The list may not go past its last line: with a window of 300 and a list of 500, y stays
        // between -200 and 0. The 0.5 allows for rounding.
        QVERIFY(list->list()->y() >= list->windowHeight() - list->listHeight() - 0.5);
        QCOMPARE(view->nameField()->pos(), namePos);
        QCOMPARE(SceneItems::firstOf<AddButton>(view, false)->pos(), buttonPos);
        // The drag must not count as a tap that leads to another screen.
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
    }
};

QTEST_MAIN(TestMealIngredients)
#include "tst_MealIngredients.moc"
