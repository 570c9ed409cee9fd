/*
 * Drives the meal detail screen through simulated taps, drags and key presses, and checks what the
 * selector shows and what the session holds afterwards. A test picks a catalogue recipe by the
 * shape of its option sets, opens the screen on it with openDetail() and then works through
 * tapAdd(), choose() and tap(). Chosen options are read from the detail model while the selector
 * is in use, and from the session's meal once the calendar has been reached. Time moves by
 * explicit advances, so a slide must be advanced past before the current screen is checked.
 */
#include "MealsFixture.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "meals/detail/model/MealsDetailScreenModel.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/view/modal/OptionSelector.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/CloseXButton.h"
#include "meals/view/ui/OptionButton.h"
#include "platform/render/AssetLibrary.h"
#include "platform/KeyInput.h"
#include "ui/ModalButton.h"
#include "utils/DragVerticalUtils.h"

#include <QtTest>

#include <functional>

namespace {
// Takes the first match in catalogue order, so tests depend on a recipe's shape and not on a
// particular recipe. The result is null when nothing fits, which openDetail() rejects.
std::shared_ptr<const Recipe> firstRecipe(const std::function<bool(const Recipe&)>& fits)
{
    for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
        if (fits(*recipe)) {
            return recipe;
        }
    }
    return nullptr;
}

int largestStep(const Recipe& recipe)
{
    int largest = 0;
    // Starts at 1 because set 0 is the recipe's fixed part and offers no choice. numOptions()
    // counts that set too, so a value of 4 means choice steps 1, 2 and 3.
    for (int step = 1; step < recipe.numOptions(); ++step) {
        largest = qMax(largest, int(recipe.getOptionSetByNumber(step).size()));
    }
    return largest;
}

MealsDetailScreenModel* detailModel()
{
    // The cast gives null while another screen is current, so this is usable only before the
    // calendar or the list takes over.
    return qobject_cast<MealsDetailScreenModel*>(AppModel::getInstance().currentScreen());
}
}

// The option selector on the meal detail screen: one step after the other,
// Back, Cancel and close, and a panel too tall for the screen.
class TestOptionSelector : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MealsFixture> _f;
    // Belongs to the screen that the fixture opened, so it is valid only as long as _f is.
    MealsDetailScreenView* _view = nullptr;

    void openDetail(const std::shared_ptr<const Recipe>& recipe, const TestDevice& device = TestDevice())
    {
        QVERIFY(recipe);
        _f = std::make_unique<MealsFixture>(device);
        // Recipe, category and activity go into the session before the screen opens, so that they
        // are in place when it is built.
        SessionManager::setRecipe(recipe);
        SessionManager::setMealCategory(MealCategories::SNACKS);
        SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
        _f->open(AppScreenName::MEALS_DETAIL);
        _view = _f->view<MealsDetailScreenView>();
        QVERIFY(_view);
    }

    // Looked up anew on each call and never stored, because a selector goes away when it closes. A
    // null result is how the tests recognise a closed selector.
    OptionSelector* selector() const { return SceneItems::firstOf<OptionSelector>(_view, false); }
    // The open selector's Back or Cancel, or none.
    ModalButton* selectorButton(const QString& text) const
    {
        return SceneItems::withText<ModalButton>(selector(), text, false);
    }

    void tapAdd() { _f->app.tap(_f->centreOf(SceneItems::firstOf<AddButton>(_view, false))); }

    // The option is a position in the current step, counted from 0. It is tapped through its
    // button, so the choice takes the same path as a finger.
    void choose(int option)
    {
        QVERIFY(selector());
        _f->app.tap(_f->centreOf(selector()->optionButtons().at(option)));
    }

    void tap(QGraphicsItem* control) { _f->app.tap(_f->centreOf(control)); }

private slots:
    // Qt Test runs this after each test function and each data row. The view pointer is dropped
    // before the fixture that it points into.
    void cleanup()
    {
        _view = nullptr;
        _f.reset();
    }

    void aOneStepRecipeOffersCloseAndGoesStraightToTheCalendar_data()
    {
        QTest::addColumn<bool>("withFixedPart");
        QTest::newRow("with a fixed part") << true;
        QTest::newRow("a choice step only") << false;
    }

    void aOneStepRecipeOffersCloseAndGoesStraightToTheCalendar()
    {
        QFETCH(bool, withFixedPart);
        openDetail(firstRecipe([&](const Recipe& recipe) {
            // Two sets mean one choice step. The second condition asks for a filled set 0 when
            // withFixedPart is true and for an empty one when it is false.
            return recipe.numOptions() == 2 && recipe.getOptionSetByNumber(0).isEmpty() != withFixedPart;
        }));
        const QList<RecipeOption> options = detailModel()->getOptionSet(1);

        tapAdd();
        QVERIFY(selector());
        QCOMPARE(selector()->optionSetStep(), 1);
        QVERIFY(SceneItems::firstOf<CloseXButton>(selector(), false));
        QVERIFY(!selectorButton(QStringLiteral("Back")));
        QVERIFY(!selectorButton(QStringLiteral("Cancel")));
        QCOMPARE(selector()->optionButtons().size(), options.size());
        for (int i = 0; i < options.size(); ++i) {
            QCOMPARE(selector()->optionButtons().at(i)->text(), options.at(i).name());
        }
        // Under the title bar with room to spare or when it scrolls, else centred in the visible area.
        const qreal free = (AppConfig::BOUNDS_RECT.height() - selector()->panelHeight()) / 2;
        QCOMPARE(selector()->panel()->pos(), QPointF(50, free >= 100 || free < 35 ? 143 : free));
        QCOMPARE(SceneItems::firstOf<CloseXButton>(selector(), false)->pos(), QPointF(540, 0));
        const OptionButton* last = selector()->optionButtons().last();
        // With no Back and Cancel row, the panel ends 35 below its last button.
        QCOMPARE(selector()->panelHeight(), last->y() + last->buttonHeight() + 35);

        choose(int(options.size()) - 1);
        QVERIFY(!selector());
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(_f->app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
        // Choices are stored as step number to option id, so a single step leaves one entry under
        // key 1.
        QCOMPARE(SessionManager::meal()->options(), (QMap<int, QString>{{1, options.last().id()}}));
        QCOMPARE(SessionManager::activity(), SessionActivity::ADD_MEAL);
    }

    void backAndCancelWalkTheStepsAndForgetTheChoices()
    {
        // Four sets give three choice steps, so two choices leave the selector open on the last
        // step.
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 4; }));
        tapAdd();
        choose(1);
        choose(0);
        QCOMPARE(selector()->optionSetStep(), 3);
        QVERIFY(!SceneItems::firstOf<CloseXButton>(selector(), false));
        QVERIFY(selectorButton(QStringLiteral("Back")));
        QVERIFY(selectorButton(QStringLiteral("Cancel")));
        // Back and Cancel share a row that starts 90 above the panel's bottom edge, Back at the
        // left and Cancel at 270.
        QCOMPARE(selectorButton(QStringLiteral("Back"))->pos(), QPointF(0, selector()->panelHeight() - 90));
        QCOMPARE(selectorButton(QStringLiteral("Cancel"))->pos(), QPointF(270, selector()->panelHeight() - 90));
        // Positions 1 and 0 were tapped, and the ids read "1" and "0": the expectations here rely
        // on this recipe's ids matching the positions of its options.
        QCOMPARE(detailModel()->meal().options(), (QMap<int, QString>{{1, "1"}, {2, "0"}}));

        // Back on step 3 shows step 2 without its choice; Back there shows step 1.
        tap(selectorButton(QStringLiteral("Back")));
        QCOMPARE(selector()->optionSetStep(), 2);
        QCOMPARE(detailModel()->meal().options(), (QMap<int, QString>{{1, "1"}}));
        tap(selectorButton(QStringLiteral("Back")));
        QCOMPARE(selector()->optionSetStep(), 1);
        QVERIFY(detailModel()->meal().options().isEmpty());

        // Cancel on step 3 closes the selector and keeps no choice.
        choose(2);
        choose(1);
        tap(selectorButton(QStringLiteral("Cancel")));
        QVERIFY(!selector());
        QVERIFY(detailModel()->meal().options().isEmpty());
        // Waits as long as a slide takes, so that a wrongly started change of screen would show in
        // the next check.
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(_f->app.currentScreenName(), AppScreenName::MEALS_DETAIL);

        // The next "Add This Meal" starts again at step 1; three choices reach the calendar.
        tapAdd();
        QCOMPARE(selector()->optionSetStep(), 1);
        // A different position at each step, so that a choice filed under the wrong step would be
        // noticed.
        choose(0);
        choose(1);
        choose(2);
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(SessionManager::meal()->options(), (QMap<int, QString>{{1, "0"}, {2, "1"}, {3, "2"}}));
    }

    void theCloseButtonsGenerousHitAreaCancels()
    {
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 2; }));
        tapAdd();
        const qreal w = AssetLibrary::size(QStringLiteral("DetailOptionCloseButton_spr")).width();
        const QPointF corner = _view->mapFromScene(SceneItems::firstOf<CloseXButton>(selector(), false)->scenePos());
        // Outside the panel, up and to the left, but within one image width of the corner.
        _f->app.tap(corner + QPointF(-w * 0.9, -w * 0.9));
        QVERIFY(!selector());
        QVERIFY(detailModel()->meal().options().isEmpty());
    }

    void theVeilTakesEveryTapOutsideThePanel()
    {
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 2; }));
        tapAdd();
        // Both points lie left of x 50, where the panel begins, so neither can hit an option.
        _f->app.tap(QPointF(30, 54));
        _f->app.tap(QPointF(20, 1000));
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(_f->app.currentScreenName(), AppScreenName::MEALS_DETAIL);
        QVERIFY(selector());
    }

    void theBackKeyLeavesTheDetailScreenWithTheSelector()
    {
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 3; }));
        tapAdd();
        // The first of two choices, so the selector is on step 2 when the key is pressed. The key
        // leaves the whole screen and does not return to step 1.
        choose(0);
        QVERIFY(_f->app.pressKey(KeyInput::BACK));
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(_f->app.currentScreenName(), AppScreenName::MEALS_LIST);
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::MEALS_DETAIL));
    }

    void aTallPanelScrollsAndADragNeverSelects()
    {
        // A single step of 20 options.
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 2 && largestStep(recipe) == 20; }));
        tapAdd();
        // A drag helper exists only when the panel scrolls; aShortPanelDoesNotScroll() checks the
        // opposite case.
        QVERIFY(selector()->dragUtil());
        Sprite* panel = selector()->panel();
        // Taken once, before anything moves, so it stays a fixed point for the finger while the
        // button itself moves away.
        const QPointF option = _f->centreOf(selector()->optionButtons().at(5));

        // A slow drag that ends where it began.
        _f->app.press(option);
        _f->app.advance(60);
        // Holding still for 60 ms highlights the button; moving on must take the highlight away
        // again.
        QVERIFY(selector()->optionButtons().at(5)->selected());
        _f->app.move(option - QPointF(0, 30));
        _f->app.move(option - QPointF(0, 120));
        QVERIFY(!selector()->optionButtons().at(5)->selected());
        _f->app.advance(600);
        _f->app.move(option);
        // Press and release share one point over the same option, so only the movement in between
        // tells this from a tap.
        _f->app.release(option);
        _f->app.advance(2000);
        QVERIFY(selector());
        QCOMPARE(panel->y(), OptionSelector::PANEL_TOP);
        QCOMPARE(panel->cacheMode(), QGraphicsItem::NoCache);

        // A flick up moves the panel; at rest a tap selects the option under the finger.
        _f->app.drag(QPointF(320, 900), QPointF(320, 500), 100);
        // Long enough for the panel to come to rest, since the tap below is meant for a still
        // panel.
        _f->app.advance(6000);
        QVERIFY(panel->y() < OptionSelector::PANEL_TOP);
        OptionButton* last = selector()->optionButtons().last();
        // The children are included because they may reach beyond the button's own rectangle. The
        // last option has to be fully on the screen before it can be tapped.
        QVERIFY(_view->mapRectFromItem(last, last->boundingRect() | last->childrenBoundingRect()).bottom()
                <= AppConfig::BOUNDS_RECT.height());
        // Read before the tap, because choosing in the only step closes the selector and its
        // buttons with it.
        const QString lastID = last->optionID();
        tap(last);
        _f->app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(_f->app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
        QCOMPARE(SessionManager::meal()->options(), (QMap<int, QString>{{1, lastID}}));
    }

    void aShortPanelDoesNotScroll()
    {
        openDetail(firstRecipe([](const Recipe& recipe) {
            return recipe.numOptions() == 2 && recipe.getOptionSetByNumber(1).size() <= 4;
        }));
        tapAdd();
        QVERIFY(!selector()->dragUtil());
    }

    void aWrappingNameMakesItsButtonTaller()
    {
        openDetail(firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 2; }));
        // Built directly on the view, without a tap on the add button, so that the test can supply
        // its own names.
        auto* picker = new OptionSelector(_view);
        // As a second step the panel has a Back button, whose position is checked at the end.
        picker->init(2);
        picker->populate({RecipeOption("0", "Apple"),
                          RecipeOption("1", "A very long option name that cannot fit on one single line"),
                          RecipeOption("2", "Pear")});
        const QList<OptionButton*>& buttons = picker->optionButtons();
        QCOMPARE(buttons.at(0)->buttonHeight(), 90.0);
        QVERIFY(buttons.at(1)->buttonHeight() > 90);
        QCOMPARE(buttons.at(1)->y(), buttons.at(0)->y() + 90);
        // Buttons are stacked by their real heights. If the middle one were 130 tall, the third
        // would start 220 below the first.
        QCOMPARE(buttons.at(2)->y(), buttons.at(1)->y() + buttons.at(1)->buttonHeight());
        QCOMPARE(SceneItems::withText<ModalButton>(picker, QStringLiteral("Back"), false)->y(), buttons.at(2)->y() + 90);
    }
};

QTEST_MAIN(TestOptionSelector)
#include "tst_OptionSelector.moc"
