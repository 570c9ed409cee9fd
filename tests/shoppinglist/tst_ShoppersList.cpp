/*
 * Drives the shopping list through taps and typed keys to check staples, the number of people, own
 * items and the order of the sections. Each test opens a fixture with stored sums per category,
 * acts on the screen, and then compares rows, headings, the shared text and the stored values.
 * Sharing is observed through a recording share sheet, so the text can be read back. Most steps
 * start a slide, so the helpers advance the app's time before the next look at the screen. Several
 * tests restart the app to tell what is stored from what is merely shown.
 */
#include "RecordingShareSheet.h"
#include "ShoppingListFixture.h"

#include "app/model/AisleOrder.h"
#include "app/model/KitchenStaples.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "shopping/list/view/modal/OwnItemModal.h"
#include "shopping/view/ui/StapleButton.h"
#include "ui/PillButton.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

namespace {
const QString DAIRY = QStringLiteral("DAIRY & EGGS");
const QString PRODUCE = QStringLiteral("PRODUCE");
const QString SPICES = QStringLiteral("SPICES & SEASONINGS");
const QString STAPLES = ShoppingListScreenView::STAPLES;

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

void tapCentre(ShoppingListFixture& list, const QGraphicsItem* item)
{
    // The middle of what the item's children cover, in the item's own coordinates, which pointOf
    // turns into a place on the screen. The wait after the tap lets a dialog or a category come to
    // rest before the next step.
    list.app().tap(list.pointOf(item, item->childrenBoundingRect().center()));
    list.app().advance(ShoppingListFixture::SLIDE_MS);
}

void tapStaple(ShoppingListFixture& list, const QString& type, const QString& id)
{
    list.app().tap(list.pointOf(SceneItems::firstOf<StapleButton>(list.row(type, id), false)));
    list.app().advance(ShoppingListFixture::SLIDE_MS);
}

QString share(ShoppingListFixture& list)
{
    // The text is read from the latest recorded share. At least one must exist, because last() may
    // not be called on an empty list.
    tapCentre(list, list.button(ShoppingListScreenView::SHARE_TEXT));
    return RecordingShareSheet::current().shared.last().text;
}

QStringList rowTexts(const ShoppingListFixture& list, const QString& type)
{
    QStringList texts;
    for (const IngredientCheckButton* row : list.category(type)->rows()) {
        texts << row->text();
    }
    return texts;
}

// The own item dialog's editor with the placeholder, and its button with the text.
QLineEdit* field(OwnItemModal* modal, const QString& placeholder)
{
    return SceneItems::editorWithPlaceholder(modal, placeholder);
}

ModalButton* modalButton(OwnItemModal* modal, const QString& text)
{
    return SceneItems::withText<ModalButton>(modal, text);
}

PillButton* sectionButton(OwnItemModal* modal)
{
    return SceneItems::firstOf<PillButton>(modal);
}

void type(QLineEdit* editor, const QString& text)
{
    // Emptied first, so the keys replace the old text instead of adding to it. Typing an empty
    // text therefore just clears the field.
    editor->clear();
    QTest::keyClicks(editor, text);
}
}

// What shoppers ask of the list: staples left at home, several people eating, their
// own items and their store's aisle order, each driven through the screen.
class TestShoppersList : public QObject
{
    Q_OBJECT

private slots:
    void staplesAreLeftOffUnderOneFoldedLine()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{SPICES, {{"553", 0.5}, {"554", 0.25}}}, {PRODUCE, {{"60", 1.5}}}}));

        // Ingredient 554 remains, so the category stays with one row. Marking 554 below takes the
        // last row and the category with it.
        tapStaple(list, SPICES, "553");
        QCOMPARE(list.rowIds(SPICES), QStringList{"554"});
        QCOMPARE(list.view()->shownCategories(), (QStringList{PRODUCE, SPICES, STAPLES}));
        QCOMPARE(list.category(STAPLES)->title()->text(), QStringLiteral("1 staple left off"));
        QVERIFY(!list.category(STAPLES)->isOpen());

        tapStaple(list, SPICES, "554");
        QCOMPARE(list.view()->shownCategories(), (QStringList{PRODUCE, STAPLES}));
        QCOMPARE(list.category(STAPLES)->title()->text(), QStringLiteral("2 staples left off"));
        QCOMPARE(store().value(KitchenStaples::KEY).toArray(), (QJsonArray{"553", "554"}));
        // The shared text leaves them out too.
        QCOMPARE(share(list), QStringLiteral("Shopping List\n\nPRODUCE\n1 1/2 cups Blueberries"));

        // The folded line opens on the staples, amounts as the list would show them.
        list.tapTitle(STAPLES);
        QVERIFY(list.category(STAPLES)->isOpen());
        // The stored 0.5 and 0.25 read as 1/2 and 1/4, so marking a staple hides the amount but
        // does not lose it.
        QCOMPARE(rowTexts(list, STAPLES),
                 (QStringList{"1/2 tsp. Ground cinnamon", "1/4 tsp. Cayenne pepper"}));
        QVERIFY(SceneItems::firstOf<StapleButton>(list.row(STAPLES, "553"), false)->isOn());

        // Unmarked from the open line, the ingredient is back in its category at once.
        tapStaple(list, STAPLES, "553");
        // Only 553 returns: 554 is still a staple, so the folded line stays and goes back to the
        // singular.
        QCOMPARE(list.rowIds(SPICES), QStringList{"553"});
        QCOMPARE(list.category(STAPLES)->title()->text(), QStringLiteral("1 staple left off"));
        QVERIFY(!SceneItems::firstOf<StapleButton>(list.row(SPICES, "553"), false)->isOn());
        verifyStacked(list);

        QVERIFY(list.restartAndOpen());
        QCOMPARE(list.view()->shownCategories(), (QStringList{PRODUCE, SPICES, STAPLES}));
        // The marks survive a restart, but the line is folded again, although it was open before.
        QVERIFY(!list.category(STAPLES)->isOpen());
    }

    void thePeopleMultiplyTheSumsBeforeTheyAreRounded_data()
    {
        QTest::addColumn<int>("people");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("produce");
        // Blueberries are counted in cups, rounded up to quarter cups; bananas are counted.
        // Three times 0.3 cup is 0.9 cup: one cup, where three rounded shares would be 1 1/2.
        QTest::newRow("one") << 1 << "Shopping for 1" << QStringList{"1 Banana", "1/2 cup Blueberries"};
        // The sum is 3 x 0.3 = 0.9 cup and goes up to 1 cup. One person's 0.3 goes up to 1/2 cup.
        QTest::newRow("three") << 3 << "Shopping for 3 people" << QStringList{"3 Bananas", "1 cup Blueberries"};
        // 8 x 0.3 = 2.4 cups, which goes up to 2 1/2. Eight shares rounded one by one would give 4
        // cups.
        QTest::newRow("eight") << 8 << "Shopping for 8 people"
                               << QStringList{"8 Bananas", "2 1/2 cups Blueberries"};
    }

    void thePeopleMultiplyTheSumsBeforeTheyAreRounded()
    {
        QFETCH(int, people);
        QFETCH(QString, heading);
        QFETCH(QStringList, produce);
        ShoppingListFixture list;
        QVERIFY(list.open({{PRODUCE, {{"60", 0.3}, {"51", 1}}}}));
        QCOMPARE(list.view()->peopleText(), QStringLiteral("Shopping for 1"));
        // One tap past either end changes nothing.
        tapCentre(list, list.button(QStringLiteral("\u2212")));
        // The list starts at one person, so reaching three takes two taps. Had the minus tap above
        // gone below one, the heading would end up one short.
        for (int i = 1; i < people; ++i) {
            tapCentre(list, list.button(QStringLiteral("+")));
        }
        // Only the row at the upper limit gets the extra tap; in the others it would really add a
        // person.
        if (people == ShoppingListManager::MAX_PEOPLE) {
            tapCentre(list, list.button(QStringLiteral("+")));
        }
        QCOMPARE(list.view()->peopleText(), heading);
        QCOMPARE(rowTexts(list, PRODUCE), produce);
        QCOMPARE(store().value(ShoppingListManager::PEOPLE_KEY).toInt(people), people);
        // The stored sums stay one person's.
        QCOMPARE(list.storedList().value("list").toObject().value(PRODUCE).toObject().value("60").toDouble(), 0.3);
        // The number of people appears in the shared heading only from two up. For one person the
        // plain heading is used.
        const QString expected = (people > 1 ? QStringLiteral("Shopping List for %1 people").arg(people)
                                             : QStringLiteral("Shopping List"))
            + QStringLiteral("\n\nPRODUCE\n") + produce.join(u'\n');
        QCOMPARE(share(list), expected);
    }

    void ownItemsAreTypedCheckedEditedDeletedAndShared()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}}));
        tapCentre(list, list.button(ShoppingListScreenView::ADD_ITEM_TEXT));
        OwnItemModal* modal = list.itemModal();
        QVERIFY(modal);
        // The fields are real editors: typed keys, a composed character, selection and paste.
        type(field(modal, "Name"), QStringLiteral("Coffee"));
        // An input method commits composed text in an event of its own, not as key presses.
        // sendEvent delivers it before returning, so the field can be read on the next line.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral(" cr\u00E8me"));
        QCoreApplication::sendEvent(field(modal, "Name"), &composed);
        QCOMPARE(field(modal, "Name")->text(), QStringLiteral("Coffee cr\u00E8me"));
        // Selects the six characters from index 6, which are the space and the accented word. One
        // Backspace removes them all and leaves Coffee.
        field(modal, "Name")->setSelection(6, 6);
        QTest::keyClick(field(modal, "Name"), Qt::Key_Backspace);
        type(field(modal, "Amount"), QStringLiteral("2"));
        type(field(modal, "Unit"), QStringLiteral("packs"));
        QCOMPARE(sectionButton(modal)->text(), AisleOrder::OTHER);
        tapCentre(list, modalButton(modal, "Save"));

        QVERIFY(!list.itemModal());
        QCOMPARE(list.view()->shownCategories(), (QStringList{DAIRY, AisleOrder::OTHER}));
        QCOMPARE(rowTexts(list, AisleOrder::OTHER), QStringList{"2 packs Coffee"});
        QCOMPARE(share(list), QStringLiteral("Shopping List\n\nDAIRY & EGGS\n2 cups Fat-free milk\n\nOther\n2 packs Coffee"));

        // A tap on the row edits it; a tap on the section moves it on to the next one.
        const QString id = list.category(AisleOrder::OTHER)->rows().front()->ingredientID();
        list.tapRowText(AisleOrder::OTHER, id);
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        modal = list.itemModal();
        QVERIFY(modal);
        QCOMPARE(field(modal, "Name")->text(), QStringLiteral("Coffee"));
        type(field(modal, "Name"), QStringLiteral("Paper towels"));
        // The unit is not touched here, yet the row below reads just Paper towels: without an
        // amount no unit is shown.
        type(field(modal, "Amount"), QString());
        tapCentre(list, sectionButton(modal));
        QCOMPARE(sectionButton(modal)->text(), DAIRY);
        tapCentre(list, modalButton(modal, "Save"));
        QCOMPARE(rowTexts(list, DAIRY), (QStringList{"2 cups Fat-free milk", "Paper towels"}));
        // The item was the only one in Other, so moving it away removes that category as well.
        QVERIFY(!list.category(AisleOrder::OTHER));

        // The id was read before the edit and still finds the row, although both its name and its
        // section have changed.
        list.tapCheck(DAIRY, id);
        QVERIFY(list.checked(DAIRY, id));
        // A checked item is left out of the shared text, while its row stays on the screen.
        QCOMPARE(share(list), QStringLiteral("Shopping List\n\nDAIRY & EGGS\n2 cups Fat-free milk"));
        QVERIFY(list.restartAndOpen());
        QVERIFY(list.checked(DAIRY, id));

        list.tapEdit();
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        list.askToDelete(DAIRY, id);
        QVERIFY(list.prompt());
        QVERIFY(list.prompt()->promptText().endsWith(QStringLiteral("Paper towels")));
        list.tapPromptOk();
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        QCOMPARE(list.rowIds(DAIRY), QStringList{"1"});
        QVERIFY(ShoppingListManager::getInstance().ownItems().isEmpty());
    }

    void saveWithoutANameKeepsTheModalOpen()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}}));
        tapCentre(list, list.button(ShoppingListScreenView::ADD_ITEM_TEXT));
        // Spaces alone count as no name, so Save must neither add an item nor close the dialog.
        // Cancel then closes it with nothing added.
        type(field(list.itemModal(), "Name"), QStringLiteral("   "));
        tapCentre(list, modalButton(list.itemModal(), "Save"));
        QVERIFY(list.itemModal());
        tapCentre(list, modalButton(list.itemModal(), "Cancel"));
        QVERIFY(!list.itemModal());
        QVERIFY(ShoppingListManager::getInstance().ownItems().isEmpty());
    }

    void sectionsAreDraggedIntoTheStoresOrder()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}, {PRODUCE, {{"60", 1.5}}}, {SPICES, {{"553", 0.5}}}}));
        QVERIFY(!list.category(SPICES)->title()->grip()->isVisible());
        list.tapEdit();
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        // In edit mode the reset button is offered and the one for adding items is not. A button
        // that is not shown is returned as null.
        QVERIFY(list.button(ShoppingListScreenView::RESET_ORDER_TEXT));
        QVERIFY(!list.button(ShoppingListScreenView::ADD_ITEM_TEXT));

        // Spices dragged by the grip above the dairy section's middle go first.
        const QPointF from = list.pointOf(list.category(SPICES)->title()->grip());
        const QPointF to = list.pointOf(list.category(DAIRY)->title(), QPointF(592, 10));
        list.app().drag(from, to, 400);
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        QCOMPARE(list.view()->shownCategories(), (QStringList{SPICES, DAIRY, PRODUCE}));
        verifyStacked(list);
        // A drop does not end edit mode, and the new order is already stored before Done is
        // tapped.
        QVERIFY(list.view()->isEditing());
        QCOMPARE(store().value(AisleOrder::KEY).toArray().first().toString(), SPICES);

        list.tapEdit();
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        QCOMPARE(share(list), QStringLiteral("Shopping List\n\nSPICES & SEASONINGS\n1/2 tsp. Ground cinnamon\n\n"
                                             "DAIRY & EGGS\n2 cups Fat-free milk\n\nPRODUCE\n1 1/2 cups Blueberries"));
        // Later lists follow the order too.
        QVERIFY(list.restartAndOpen());
        QCOMPARE(list.view()->shownCategories(), (QStringList{SPICES, DAIRY, PRODUCE}));

        list.tapEdit();
        list.app().advance(ShoppingListFixture::SLIDE_MS);
        tapCentre(list, list.button(ShoppingListScreenView::RESET_ORDER_TEXT));
        QCOMPARE(list.view()->shownCategories(), (QStringList{DAIRY, PRODUCE, SPICES}));
        // A reset removes the stored order altogether instead of writing the default one in its
        // place.
        QVERIFY(!store().contains(AisleOrder::KEY));
    }

    void damagedPartsFallBackToTheirDefaultsAndAreLogged()
    {
        ShoppingListFixture list;
        // These values are written before the screen opens, so that its first read meets them.
        // Each is wrong in its own way: a text and a number where lists belong, and 99 people,
        // which is out of range.
        store().setValue(KitchenStaples::KEY, QStringLiteral("salt"));
        store().setValue(AisleOrder::KEY, 5);
        store().setValue(ShoppingListManager::PEOPLE_KEY, 99);
        OwnShoppingItem coffee{"own-1", "Coffee", "", "", AisleOrder::OTHER, false};
        // Of the three entries only the first is a usable item. The bare 7 and the object without
        // a name are dropped one by one, and Coffee still shows up in Other.
        store().setValue(ShoppingListManager::OWN_ITEMS_KEY, QJsonArray{coffee.toJson(), 7, QJsonObject{{"id", "own-2"}}});
        // Cleared just before opening, so the lines looked for below can only come from reading
        // the damaged values.
        DebugLog::clear();
        QVERIFY(list.open({{DAIRY, {{"1", 2}}}, {SPICES, {{"553", 0.5}}}}));

        QCOMPARE(list.view()->shownCategories(), (QStringList{DAIRY, SPICES, AisleOrder::OTHER}));
        QCOMPARE(list.view()->peopleText(), QStringLiteral("Shopping for 1"));
        QCOMPARE(rowTexts(list, AisleOrder::OTHER), QStringList{"Coffee"});
        for (const char* line : {"damaged staples", "damaged aisle order", "damaged number of people",
                                 "damaged own item"}) {
            QVERIFY2(DebugLog::contains(line), qPrintable(line));
        }
        // Nothing else is lost: the list file is as stored.
        QCOMPARE(list.storedList().value("list").toObject().keys(), (QStringList{DAIRY, SPICES}));
    }

private:
    // Private but not a slot, so Qt Test does not run it as a test. Each category must start at
    // the summed heights of those above it: after heights of 100 and 80, the third starts at 180.
    static void verifyStacked(const ShoppingListFixture& list)
    {
        qreal top = 0;
        for (const QString& type : list.view()->shownCategories()) {
            QCOMPARE(list.category(type)->y(), top);
            top += list.category(type)->categoryHeight();
        }
    }
};

// Defines main, which makes this file a test program of its own. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestShoppersList)
#include "tst_ShoppersList.moc"
