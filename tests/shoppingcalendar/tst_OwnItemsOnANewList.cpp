/*
 * Drives the app from the home screen through the shopping calendar to a new list while the last
 * list holds items the user added. The data-driven case answers the question about them both ways,
 * then compares the rows on screen, the store and the shared text. The other case checks that the
 * list opens directly when there are no such items. The items are added after startAtHome, which
 * waits for the stores, and before the list button is tapped.
 */
#include "RecordingShareSheet.h"
#include "SceneItems.h"
#include "ShoppingCalendarFixture.h"

#include "app/model/AisleOrder.h"
#include "shopping/list/view/ShoppingListScreenView.h"
#include "shopping/list/view/ui/ShoppingCategory.h"
#include "shopping/view/ui/IngredientCheckButton.h"
#include "ui/PillButton.h"

#include <QTest>

// A list built from new dates while the last one has own items asks whether to keep them.
class TestOwnItemsOnANewList : public QObject
{
    Q_OBJECT

private slots:
    void theQuestionKeepsOrDropsThem_data()
    {
        QTest::addColumn<int>("answer");
        // The rows expected under Other as the screen writes them: "2", "packs" and "Coffee" read
        // "2 packs Coffee", and an item without amount and unit is only its name.
        QTest::addColumn<QStringList>("other");
        QTest::newRow("keep") << 0 << QStringList{"2 packs Coffee", "Paper towels"};
        QTest::newRow("drop") << 1 << QStringList();
    }

    void theQuestionKeepsOrDropsThem()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, other);
        ShoppingCalendarFixture calendar;
        QVERIFY(calendar.startAtHome());
        ShoppingCalendarFixture::planMainMeals(ShoppingCalendarFixture::TODAY);
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.addOwnItem(OwnShoppingItem{{}, "Coffee", "2", "packs", AisleOrder::OTHER, false});
        store.addOwnItem(OwnShoppingItem{{}, "Paper towels", "", "", AisleOrder::OTHER, false});
        QVERIFY(calendar.open());

        calendar.tapDate(ShoppingCalendarFixture::TODAY.day());
        calendar.tapListButton();
        calendar.app().advance(ShoppingCalendarFixture::SLIDE_MS);
        KeepOwnItems* question = calendar.questionOf<KeepOwnItems>(calendar.view());
        QVERIFY(question);
        QCOMPARE(question->promptText(),
                 QStringLiteral("You added 2 items of your own to the last list. Keep them on the new one?"));
        calendar.tapAnswer(question, answer);

        auto* list = qobject_cast<ShoppingListScreenView*>(calendar.app().currentView());
        QVERIFY(list);
        QStringList shown;
        // With the items dropped there may be no such section; shown then stays empty, which is
        // what the "drop" row expects.
        if (ShoppingCategory* section = list->category(AisleOrder::OTHER)) {
            for (const IngredientCheckButton* row : section->rows()) {
                shown << row->text();
            }
        }
        QCOMPARE(shown, other);
        // The planned meals must fill sections of their own, so a list of nothing but the kept
        // items fails here.
        QVERIFY(list->shownCategories().size() > 1);
        QCOMPARE(store.ownItems().size(), other.size());
        // The shared text ends with them, in the last section.
        const PillButton* share = SceneItems::withText<PillButton>(list, ShoppingListScreenView::SHARE_TEXT);
        calendar.app().tap(list->mapFromItem(share, share->childrenBoundingRect().center()));
        const QString text = RecordingShareSheet::current().shared.last().text;
        // One check serves both answers: the ending must be there for answer 0 and absent for
        // answer 1.
        QCOMPARE(text.endsWith(QStringLiteral("\n\nOther\n2 packs Coffee\nPaper towels")), answer == 0);
    }

    void withoutOwnItemsNothingIsAsked()
    {
        ShoppingCalendarFixture calendar;
        QVERIFY(calendar.startAtHome());
        ShoppingCalendarFixture::planMainMeals(ShoppingCalendarFixture::TODAY);
        QVERIFY(calendar.open());
        calendar.tapDate(ShoppingCalendarFixture::TODAY.day());
        calendar.tapListButton();
        calendar.app().advance(ShoppingCalendarFixture::SLIDE_MS);
        QCOMPARE(calendar.app().currentScreenName(), AppScreenName::SHOPPING_LIST);
    }
};

QTEST_MAIN(TestOwnItemsOnANewList)
#include "tst_OwnItemsOnANewList.moc"
