/*
 * Checks that marking an ingredient as a staple takes it off the shopping list. The test opens a
 * list with one stored item, moves the same running app to the More screen and taps through to the
 * staples screen, whose rows it compares with the ids collected from the recipe catalogue. It then
 * toggles the stored item's row, goes back and opens the list again, so the change passes between
 * the screens without a restart.
 */
#include "SceneItems.h"
#include "ShoppingListFixture.h"

#include "app/model/KitchenStaples.h"
#include "app/model/RecipeManager.h"
#include "app/vo/Recipe.h"
#include "more/MoreScreenView.h"
#include "more/staples/KitchenStaplesScreenView.h"
#include "more/staples/StapleRow.h"
#include "event/NavigationEvent.h"
#include "shopping/view/ui/StapleButton.h"
#include "ui/SupportTextButton.h"

#include <QSet>
#include <QtTest>

namespace {
// Every ingredient id some recipe line of the recipe table names.
QSet<QString> usedIngredients()
{
    // A set, since several recipe lines may name the same ingredient and the order of the rows is
    // not compared.
    QSet<QString> ids;
    for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
        for (int step = 0; step < recipe->numOptions(); ++step) {
            // Alternatives count too: the ids come from each option of a step, not just one of
            // them.
            for (const RecipeOption& option : recipe->getOptionSetByNumber(step)) {
                for (const RecipeIngredient& line : option.ingredients()) {
                    ids.insert(line.id());
                }
            }
        }
    }
    return ids;
}
}

// "Kitchen Staples" on the More screen: every ingredient the recipes use, each with a
// toggle that the shopping list follows.
class TestKitchenStaples : public QObject
{
    Q_OBJECT

private slots:
    void theListTogglesWhatTheShoppingListLeavesOff()
    {
        ShoppingListFixture list;
        // The item is alone in its category, so leaving it off must make the whole category go.
        QVERIFY(list.open({{QStringLiteral("DAIRY & EGGS"), {{"1", 2}}}}));
        AppModel::getInstance().setScreen(AppScreenName::MORE, true, std::make_shared<SlideTransition>());
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        auto* more = qobject_cast<MoreScreenView*>(list.app().currentView());
        QVERIFY(more);
        SupportTextButton* row = SceneItems::withText<SupportTextButton>(more, QStringLiteral("Kitchen Staples"));
        QVERIFY(row);
        list.app().tap(more->mapFromItem(row, row->childrenBoundingRect().center()));
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        auto* staples = qobject_cast<KitchenStaplesScreenView*>(list.app().currentView());
        QVERIFY(staples);

        QSet<QString> shown;
        StapleRow* milk = nullptr;
        for (StapleRow* row : SceneItems::itemsOf<StapleRow>(staples, false)) {
            shown.insert(row->ingredientID());
            // No row may start as a staple, otherwise the tap below would switch the milk off
            // instead of on.
            QVERIFY(!row->isStaple());
            if (row->ingredientID() == "1") {
                milk = row;
            }
        }
        QCOMPARE(shown, usedIngredients());
        QVERIFY(milk);
        QCOMPARE(milk->text(), QStringLiteral("Fat-free milk"));
        // Scroll it into view when it lies below the visible bottom, then tap it.
        const qreal visibleBottom = AppConfig::BOUNDS_RECT.height() - 100;
        const qreal rowY = staples->mapFromItem(milk, QPointF(0, 0)).y();
        QVERIFY(rowY < visibleBottom);
        list.app().tap(staples->mapFromItem(milk, QPointF(300, StapleRow::HEIGHT / 2)));
        QVERIFY(milk->isStaple());
        // The row's look is not enough: the list depends on the stored state, so that is checked
        // as well.
        QVERIFY(KitchenStaples::isStaple("1"));

        staples->passEvent(NavigationEvent::BACK);
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        QCOMPARE(list.app().currentScreenName(), AppScreenName::MORE);
        QVERIFY(list.showScreen());
        // A category that is not shown comes back as null.
        QVERIFY(!list.category(QStringLiteral("DAIRY & EGGS")));
        QCOMPARE(list.category(ShoppingListScreenView::STAPLES)->title()->text(), QStringLiteral("1 staple left off"));
    }
};

QTEST_MAIN(TestKitchenStaples)
#include "tst_KitchenStaples.moc"
