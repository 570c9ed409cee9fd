/*
 * Exercises the shopping list screen end to end: order, folding, checking off, edit mode and
 * deletion, recommendation bubbles, the delete prompt, leaving the screen, and scrolling. A test
 * gives the fixture stored items, and where needed checked ids and recommendation texts, then taps
 * or drags and compares the scene with the stored file. Animations run on the app's time, which
 * moves when a test advances it, so many checks come right after a stated number of milliseconds.
 * Comparing the file's raw bytes before and after shows that a tap stored nothing. Pointers to
 * rows are kept only while those rows are not deleted.
 */
#include "ShoppingListFixture.h"

#include "../remote/LoopbackContent.h"

#include "app/model/RemoteManager.h"
#include "platform/Device.h"
#include "platform/KeyInput.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/view/ui/RecommendationBubble.h"

#include <QTest>

// The shopping list screen driven as a shopper would: through taps on the scene,
// the title bar and the device's Back key, reading the screen and the stored file.
class TestShoppingListScreen : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots one after another. A slot with the suffix _data is not a test
    // itself: it fills a table, and the test of the same name then runs once for each row.
    void categoriesFollowTheFixedOrderAndRowsTheirIds();
    void anEmptyListShowsOnlyTheTitle_data();
    void anEmptyListShowsOnlyTheTitle();
    void foldingMovesTheLaterCategories_data();
    void foldingMovesTheLaterCategories();
    void checkingOffWritesTheFileAtOnce();
    void tapsBesideTheControlsDoNothing();
    void editModeTurnsEveryTapOnARowIntoDelete_data();
    void editModeTurnsEveryTapOnARowIntoDelete();
    void cancelKeepsTheRowItsCheckAndTheFile();
    void deletingClosesTheGap_data();
    void deletingClosesTheGap();
    void aCheckedRowDeletedStaysGoneAfterARestart();
    void deletingTheLastItemLeavesTheEmptyPage();
    void theBubbleOpensAtItsRowAndMovesToAnother();
    void theOpenIconClosesItsBubble();
    void theseHideTheBubble_data();
    void theseHideTheBubble();
    void onlyRowsWithARecommendationHaveAnIcon_data();
    void onlyRowsWithARecommendationHaveAnIcon();
    void anIconKeepsItsTextWhenTheRemoteContentDropsIt_data();
    void anIconKeepsItsTextWhenTheRemoteContentDropsIt();
    void thePromptTakesEveryTapButBack();
    void backGoesHomeAndAVisitStartsAfresh_data();
    void backGoesHomeAndAVisitStartsAfresh();
    void aDragDoesNotCheckTheRowItStartedOn();
    void aLongListScrollsToItsLastRow_data();
    void aLongListScrollsToItsLastRow();
    void aListThatShrinksAtItsEndSlidesBackToIt_data();
    void aListThatShrinksAtItsEndSlidesBackToIt();
    void theBubbleStaysOnTheScreen_data();
    void theBubbleStaysOnTheScreen();
};

namespace {
const QString DAIRY = QStringLiteral("DAIRY & EGGS");
const QString PRODUCE = QStringLiteral("PRODUCE");
const QString SPICES = QStringLiteral("SPICES & SEASONINGS");
const QString SNACKS = QStringLiteral("PACKAGED SNACKS");

const QString BLUEBERRY_TIP = QStringLiteral("Frozen blueberries keep for months.");
const QString CAYENNE_TIP = QStringLiteral("A pinch goes a long way.");

// Three shown categories, stored out of order; a category text that is not one of
// the twelve and a category holding only an id the catalogue does not know.
const ShoppingListFixture::Items MIXED = {
    {SPICES, {{"554", 0.125}}},
    {PRODUCE, {{"100", 2}, {"60", 1.5}, {"50", 3}}},
    {"TOYS", {{"60", 1}}},
    {"BREAD", {{"9999", 1}}},
    {DAIRY, {{"10", 0.5}, {"9", 2}}},
};
// Only rows 60 and 554 get an icon in the tests that use these texts. Row 50 has none, and some
// tests tap it for that very reason.
const QMap<QString, QString> TIPS = {{"60", BLUEBERRY_TIP}, {"554", CAYENNE_TIP}};

// Every shown category starts where the one above it ends.
void verifyStacked(const ShoppingListFixture& list)
{
    // The heights are added up as the screen reports them, so the check holds for folded and
    // unfolded categories alike. A failed comparison leaves only this helper, but the running test
    // is still marked as failed.
    qreal top = 0;
    for (const QString& type : list.view()->shownCategories()) {
        QCOMPARE(list.category(type)->y(), top);
        top += list.category(type)->categoryHeight();
    }
}

// A snapshot by category name, so that positions can still be compared after a category has
// disappeared.
QMap<QString, qreal> positions(const ShoppingListFixture& list)
{
    QMap<QString, qreal> ys;
    for (const QString& type : list.view()->shownCategories()) {
        ys[type] = list.category(type)->y();
    }
    return ys;
}

// Twenty produce rows: far longer than any screen.
QMap<QString, double> manyFruits()
{
    QMap<QString, double> fruit;
    // Ids 50 to 69, two of each. Row 50 is thus the first on the screen and row 55 the sixth.
    for (int id = 50; id < 70; ++id) {
        fruit.insert(QString::number(id), 2);
    }
    return fruit;
}

void scrollToTheEnd(ShoppingListFixture& list, qreal windowBottom)
{
    // One drag may not cover the whole list, so it is repeated. The long wait after each lets the
    // list come to rest before the next drag or any measurement.
    for (int i = 0; i < 3; ++i) {
        list.app().drag(QPointF(320, windowBottom - 50), QPointF(320, 150), 1000);
        list.app().advance(6000);
    }
}

// Looks at both the row's own state and its icon's, as either one left on would be a leftover of a
// closed bubble. Rows without an icon have a null button and are judged by the row alone.
bool anyRecommendationOpen(const ShoppingListFixture& list)
{
    for (const QString& type : list.view()->shownCategories()) {
        for (const IngredientCheckButton* row : list.category(type)->rows()) {
            const RecommendationButton* tip = SceneItems::firstOf<RecommendationButton>(row, false);
            if (row->isRecommendationOpen() || (tip && tip->isOn())) {
                return true;
            }
        }
    }
    return false;
}
}

void TestShoppingListScreen::categoriesFollowTheFixedOrderAndRowsTheirIds()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED));
    QCOMPARE(list.view()->shownCategories(), (QStringList{DAIRY, PRODUCE, SPICES}));
    // Ids are ordered as numbers. Ordered as texts, 10 would come before 9, and 100 before 50.
    QCOMPARE(list.rowIds(DAIRY), (QStringList{"9", "10"}));
    QCOMPARE(list.rowIds(PRODUCE), (QStringList{"50", "60", "100"}));
    QCOMPARE(list.category(PRODUCE)->title()->text(), PRODUCE);

    // Just below the band under the title bar, each category as tall as its rows plus the title they tuck under.
    QCOMPARE(list.view()->list()->y(), ShoppingListScreenView::LIST_TOP);
    verifyStacked(list);
    ShoppingCategory* produce = list.category(PRODUCE);
    qreal rows = 0;
    for (const IngredientCheckButton* row : produce->rows()) {
        QCOMPARE(row->y(), rows);
        rows += row->buttonHeight();
    }
    // A folded category measures 61 units, yet the rows add to 59, so they begin 2 units up under
    // the title. Three rows of 100 units would make a category of 359.
    QCOMPARE(produce->categoryHeight(), 59 + rows);
    QVERIFY(produce->isOpen());
}

void TestShoppingListScreen::anEmptyListShowsOnlyTheTitle_data()
{
    // Items that are stored but cannot be shown must leave the page as empty as no items at all.
    // Category names have to match exactly, so the lower-case dairy text is not taken for the real
    // category.
    QTest::addColumn<ShoppingListFixture::Items>("items");
    QTest::newRow("nothing stored") << ShoppingListFixture::Items();
    QTest::newRow("only texts that are no category")
        << ShoppingListFixture::Items{{"TOYS", {{"60", 1}}}, {"dairy & eggs", {{"6", 1}}}};
    QTest::newRow("only ids the catalogue does not know") << ShoppingListFixture::Items{{PRODUCE, {{"9999", 2}}}};
}

void TestShoppingListScreen::anEmptyListShowsOnlyTheTitle()
{
    QFETCH(ShoppingListFixture::Items, items);
    ShoppingListFixture list;
    QVERIFY(list.open(items));
    QVERIFY(list.view()->shownCategories().isEmpty());
    QVERIFY(list.view()->list()->childItems().isEmpty());
    QCOMPARE(list.view()->title()->text(), QStringLiteral("Shopping List"));
    QCOMPARE(list.view()->title()->editText(), QStringLiteral("Edit"));
}

void TestShoppingListScreen::foldingMovesTheLaterCategories_data()
{
    QTest::addColumn<QString>("folded");
    QTest::newRow("first") << DAIRY;
    QTest::newRow("middle") << PRODUCE;
    QTest::newRow("last") << SPICES;
}

void TestShoppingListScreen::foldingMovesTheLaterCategories()
{
    QFETCH(QString, folded);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED));
    const QMap<QString, qreal> open = positions(list);
    ShoppingCategory* category = list.category(folded);
    // Measured before the tap, while the category still has its full height. Its title keeps 61
    // units when folded, so a category of 300 would bring those below it up by 239.
    const qreal shift = category->categoryHeight() - 61;
    const QStringList order = list.view()->shownCategories();
    const qsizetype foldedAt = order.indexOf(folded);

    list.tapTitle(folded);
    QVERIFY(!category->isOpen());
    QCOMPARE(category->title()->iconRotation(), -90.0);
    QCOMPARE(category->categoryHeight(), 61.0);
    // Folding takes the rows out of the scene but does not delete them, so the category still
    // lists them and the same rows return when it is opened again.
    QVERIFY(!category->rows().front()->scene());
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The folded category itself and those above it stay where they were; only the later ones
        // move. When the last one is folded, nothing moves.
        QCOMPARE(list.category(order[i])->y(), open[order[i]] - (i > foldedAt ? shift : 0));
    }

    list.tapTitle(folded);
    QVERIFY(category->isOpen());
    QCOMPARE(category->title()->iconRotation(), 0.0);
    QVERIFY(category->rows().front()->scene());
    // Opening must undo the fold exactly, with every category back at its first position.
    QCOMPARE(positions(list), open);
}

void TestShoppingListScreen::checkingOffWritesTheFileAtOnce()
{
    ShoppingListFixture list;
    // Id 9 starts out checked from the stored file, which tests reading a check as well as writing
    // one.
    QVERIFY(list.open(MIXED, {"9"}));
    QVERIFY(list.checked(DAIRY, "9"));
    QVERIFY(SceneItems::firstOf<CheckButton>(list.row(DAIRY, "9"), false)->isOn());
    QVERIFY(!list.checked(PRODUCE, "60"));

    list.tapCheck(PRODUCE, "60");
    // Read straight after the tap, with no change of screen in between that could have done the
    // saving.
    QCOMPARE(list.storedChecks(), (QStringList{"9", "60"}));
    QVERIFY(list.checked(PRODUCE, "60"));
    QVERIFY(SceneItems::firstOf<CheckButton>(list.row(PRODUCE, "60"), false)->isOn());

    list.tapCheck(DAIRY, "9");
    QCOMPARE(list.storedChecks(), (QStringList{"60"}));
    QVERIFY(!list.checked(DAIRY, "9"));
    QVERIFY(!SceneItems::firstOf<CheckButton>(list.row(DAIRY, "9"), false)->isOn());

    // A fresh start has only the file to go by, so the checks seen now were really stored and not
    // just kept in memory.
    QVERIFY(list.restartAndOpen());
    QVERIFY(list.checked(PRODUCE, "60"));
    QVERIFY(!list.checked(DAIRY, "9"));
}

void TestShoppingListScreen::tapsBesideTheControlsDoNothing()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    const QByteArray before = list.storedBytes();
    // A row's text is not a control outside edit mode: neither a row with a recommendation nor one
    // without reacts to it.
    list.tapRowText(PRODUCE, "60");
    list.tapRowText(DAIRY, "9");
    // Right of a row's text where a recommendation icon would be, on a row without one.
    list.app().tap(list.pointOf(list.row(PRODUCE, "50"), QPointF(600, 61)));
    list.app().advance(300);
    QCOMPARE(list.storedBytes(), before);
    QVERIFY(!list.checked(PRODUCE, "60"));
    QVERIFY(!list.bubble());
    QVERIFY(!list.prompt());
}

void TestShoppingListScreen::editModeTurnsEveryTapOnARowIntoDelete_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("check mark") << "check";
    QTest::newRow("recommendation icon") << "recommendation";
    QTest::newRow("text") << "text";
}

void TestShoppingListScreen::editModeTurnsEveryTapOnARowIntoDelete()
{
    QFETCH(QString, where);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    // Nothing is deleted in this test, so the pointer stays good to the end and follows the same
    // row in and out of edit mode.
    IngredientCheckButton* row = list.row(PRODUCE, "60");

    list.tapEdit();
    QCOMPARE(list.view()->title()->editText(), QStringLiteral("Done"));
    QVERIFY(row->isEditing());
    list.app().advance(100);
    // The slide takes time: after 100 ms the row is somewhere between 0 and 75 units, and after
    // 250 ms in all it rests at 75.
    QVERIFY(row->x() > 0 && row->x() < 75);
    list.app().advance(150);
    QCOMPARE(row->x(), 75.0);

    const QByteArray before = list.storedBytes();
    if (where == "check") {
        list.tapCheck(PRODUCE, "60");
    } else if (where == "recommendation") {
        // The row has slid right: the icon's left part is what still shows.
        list.app().tap(list.pointOf(SceneItems::firstOf<RecommendationButton>(row, false), QPointF(-15, 0)));
    } else {
        list.tapRowText(PRODUCE, "60");
    }
    QVERIFY(list.prompt());
    QCOMPARE(list.prompt()->promptText(), QStringLiteral("You are about to delete: \rBlueberries"));
    QCOMPARE(list.storedBytes(), before);
    // Even a tap right on the check mark must not check the row in edit mode. The mark's
    // accessible state is read here, the one that assistive tools are told.
    QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<CheckButton>(row, false)).checked);
    QVERIFY(!list.bubble());

    // The prompt has to go first, because while it is open it keeps taps from the title bar and
    // Done would not be reached.
    list.tapPromptCancel();
    list.tapEdit();
    QCOMPARE(list.view()->title()->editText(), QStringLiteral("Edit"));
    QVERIFY(!row->isEditing());
    list.app().advance(250);
    QCOMPARE(row->x(), 0.0);
}

void TestShoppingListScreen::cancelKeepsTheRowItsCheckAndTheFile()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {"60"}));
    list.tapEdit();
    list.app().advance(250);
    const QByteArray before = list.storedBytes();
    list.askToDelete(PRODUCE, "60");
    list.tapPromptCancel();
    list.app().advance(100);
    QVERIFY(!list.prompt());
    QCOMPARE(list.rowIds(PRODUCE), (QStringList{"50", "60", "100"}));
    QVERIFY(list.checked(PRODUCE, "60"));
    QCOMPARE(list.storedBytes(), before);
    // Cancelling closes only the prompt. The row is still in edit mode and can be deleted with the
    // next tap.
    QVERIFY(list.row(PRODUCE, "60")->isEditing());
}

void TestShoppingListScreen::deletingClosesTheGap_data()
{
    // Each deletion is written as category and id with a slash between them, carried out in the
    // order given. The second column names the categories that must be left.
    QTest::addColumn<QStringList>("deletions");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a middle row") << QStringList{PRODUCE + "/60"} << QStringList{DAIRY, PRODUCE, SPICES};
    QTest::newRow("the only row of the last category") << QStringList{SPICES + "/554"} << QStringList{DAIRY, PRODUCE};
    QTest::newRow("every row of the first category")
        << QStringList{DAIRY + "/9", DAIRY + "/10"} << QStringList{PRODUCE, SPICES};
    // Both dairy rows and the only spice row go, and produce loses 60 and 50. Just produce row 100
    // remains, so one category is left.
    QTest::newRow("rows of several categories in turn")
        << QStringList{PRODUCE + "/60", DAIRY + "/9", SPICES + "/554", DAIRY + "/10", PRODUCE + "/50"}
        << QStringList{PRODUCE};
}

void TestShoppingListScreen::deletingClosesTheGap()
{
    QFETCH(QStringList, deletions);
    QFETCH(QStringList, shown);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED));
    list.tapEdit();
    list.app().advance(250);
    for (const QString& deletion : deletions) {
        // PRODUCE/60 splits into PRODUCE and 60. This works because no category name used here
        // contains a slash.
        const QString type = deletion.section('/', 0, 0);
        const QString id = deletion.section('/', 1);
        // Everything needed for the comparison is measured before the deletion, since the row, and
        // perhaps its category, no longer exists afterwards.
        const QMap<QString, qreal> before = positions(list);
        const qreal oldHeight = list.category(type)->categoryHeight();
        const qreal rowHeight = list.row(type, id)->buttonHeight();
        const bool last = list.category(type)->rows().size() == 1;

        list.askToDelete(type, id);
        list.tapPromptOk();
        list.app().advance(100);
        QVERIFY(!list.prompt());
        QVERIFY(!list.stored(type, id));
        // The categories below move up by the row, or by the whole category when it went.
        const qreal moved = last ? oldHeight : rowHeight;
        for (const QString& other : list.view()->shownCategories()) {
            // Judged by the old positions. The category that lost the row is not below itself, so
            // it is expected to stay in place.
            const bool below = before[other] > before[type];
            QCOMPARE(list.category(other)->y(), before[other] - (below ? moved : 0));
        }
        // The category must vanish exactly when its last row does: a title without rows is as
        // wrong as a missing category that still has some.
        QCOMPARE(list.category(type) == nullptr, last);
        verifyStacked(list);
    }
    QCOMPARE(list.view()->shownCategories(), shown);
    // Edit mode stays on until Done.
    QVERIFY(list.view()->title()->isEditing());
    for (const QString& type : shown) {
        QVERIFY(list.category(type)->rows().front()->isEditing());
    }
}

void TestShoppingListScreen::aCheckedRowDeletedStaysGoneAfterARestart()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {"9"}));
    list.tapCheck(PRODUCE, "60");
    list.tapEdit();
    list.askToDelete(PRODUCE, "60");
    list.tapPromptOk();
    // Deleting a row also takes its id out of the stored checks; 9, checked from the start, is not
    // affected.
    QCOMPARE(list.storedChecks(), (QStringList{"9"}));

    QVERIFY(list.restartAndOpen());
    QCOMPARE(list.rowIds(PRODUCE), (QStringList{"50", "100"}));
    QCOMPARE(list.storedChecks(), (QStringList{"9"}));
    QVERIFY(list.checked(DAIRY, "9"));
}

void TestShoppingListScreen::deletingTheLastItemLeavesTheEmptyPage()
{
    ShoppingListFixture list;
    QVERIFY(list.open({{SPICES, {{"554", 0.125}}}}));
    list.tapEdit();
    list.askToDelete(SPICES, "554");
    list.tapPromptOk();
    list.app().advance(100);
    QVERIFY(list.view()->shownCategories().isEmpty());
    QVERIFY(list.view()->list()->childItems().isEmpty());
    // The emptied category leaves the file too, so the stored list is an empty object. The list
    // still counts as finalized.
    QVERIFY(list.storedList().value("list").toObject().isEmpty());
    QCOMPARE(list.storedList().value("finalized").toBool(), true);
}

void TestShoppingListScreen::theBubbleOpensAtItsRowAndMovesToAnother()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    list.tapRecommendation(PRODUCE, "60");
    RecommendationBubble* bubble = list.bubble();
    QVERIFY(bubble);
    QCOMPARE(bubble->text(), BLUEBERRY_TIP);
    // Level with the icon of a standard row: 59 units above the row's bottom edge.
    const IngredientCheckButton* row = list.row(PRODUCE, "60");
    const qreal rowBottom = list.pointOf(row).y() + row->buttonHeight();
    QCOMPARE(bubble->pos(), QPointF(40, rowBottom - 59));
    QVERIFY(row->isRecommendationOpen());
    QVERIFY(SceneItems::firstOf<RecommendationButton>(row, false)->isOn());
    // Above the list and the title bar.
    QVERIFY(bubble->zValue() > list.view()->title()->zValue());

    list.tapRecommendation(SPICES, "554");
    QVERIFY(list.bubble());
    // The bubble is asked for again instead of using the earlier pointer, because the second tap
    // may have replaced it.
    QCOMPARE(list.bubble()->text(), CAYENNE_TIP);
    QVERIFY(!row->isRecommendationOpen());
    QVERIFY(!SceneItems::firstOf<RecommendationButton>(row, false)->isOn());
    QVERIFY(list.row(SPICES, "554")->isRecommendationOpen());
}

void TestShoppingListScreen::theOpenIconClosesItsBubble()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    list.tapRecommendation(PRODUCE, "60");
    QVERIFY(list.bubble());
    // The press already closes it; the tap must not open it again.
    list.tapRecommendation(PRODUCE, "60");
    list.app().advance(300);
    QVERIFY(!list.bubble());
    QVERIFY(!anyRecommendationOpen(list));

    // A third tap opens it once more, which shows that closing left no state behind that would
    // swallow the next tap.
    list.tapRecommendation(PRODUCE, "60");
    QVERIFY(list.bubble());
}

void TestShoppingListScreen::theseHideTheBubble_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("a press on the list") << "press";
    QTest::newRow("folding a category") << "fold";
    QTest::newRow("unfolding a category") << "unfold";
    QTest::newRow("entering edit mode") << "edit";
    QTest::newRow("a drag of the list") << "drag";
}

void TestShoppingListScreen::theseHideTheBubble()
{
    QFETCH(QString, action);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    // Folded before the bubble opens. Folding hides a bubble by itself, so doing it later would
    // leave nothing for the unfolding to hide.
    if (action == "unfold") {
        list.tapTitle(DAIRY);
    }
    list.tapRecommendation(PRODUCE, "60");
    QVERIFY(list.bubble());

    if (action == "press") {
        list.app().press(list.pointOf(list.row(PRODUCE, "50"), QPointF(300, 61)));
        // Checked between press and release: the finger going down is enough to hide the bubble,
        // without a completed tap.
        QVERIFY(!list.bubble());
        list.app().release(list.pointOf(list.row(PRODUCE, "50"), QPointF(300, 61)));
    } else if (action == "fold" || action == "unfold") {
        list.tapTitle(DAIRY);
    } else if (action == "edit") {
        list.tapEdit();
    } else {
        list.app().drag(QPointF(320, 950), QPointF(320, 850), 200);
    }
    list.app().advance(300);
    QVERIFY(!list.bubble());
    QVERIFY(!anyRecommendationOpen(list));
}

void TestShoppingListScreen::onlyRowsWithARecommendationHaveAnIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::newRow("a text") << "Rinse just before eating." << true;
    QTest::newRow("an empty text") << "" << false;
}

void TestShoppingListScreen::onlyRowsWithARecommendationHaveAnIcon()
{
    QFETCH(QString, text);
    QFETCH(bool, icon);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, {{"60", text}}));
    // An empty text counts as no recommendation, so the row is built without an icon instead of
    // with one that opens an empty bubble.
    QCOMPARE(SceneItems::firstOf<RecommendationButton>(list.row(PRODUCE, "60"), false) != nullptr, icon);
    QVERIFY(!SceneItems::firstOf<RecommendationButton>(list.row(PRODUCE, "50"), false));
    // Where an icon would sit, a row without one takes no tap.
    list.app().tap(list.pointOf(list.row(PRODUCE, "50"), QPointF(570, 61)));
    QVERIFY(!list.bubble());
}

void TestShoppingListScreen::anIconKeepsItsTextWhenTheRemoteContentDropsIt_data()
{
    // Both tables take away the blueberry text, once with its record and once by emptying it. The
    // cayenne text is changed in both, to show that texts still present are renewed.
    QTest::addColumn<QJsonArray>("records");
    const QJsonObject cayenne{{"ingredient_id", "554"}, {"ingredient_recommendation_text", "Keep it dark and dry."}};
    QTest::newRow("the record removed") << QJsonArray{cayenne};
    QTest::newRow("the text emptied")
        << QJsonArray{QJsonObject{{"ingredient_id", "60"}, {"ingredient_recommendation_text", ""}}, cayenne};
}

void TestShoppingListScreen::anIconKeepsItsTextWhenTheRemoteContentDropsIt()
{
    QFETCH(QJsonArray, records);
    // Declared before the fixture, and so destroyed after it: the server is there for as long as
    // the app may ask it for something.
    LoopbackContent content;
    QVERIFY(content.isListening());
    ShoppingListFixture list;
    // Nothing is served at first: the cached texts build the rows.
    AppConfig::TESTING_REMOTE_DATA_URL = content.documentUrl();
    QVERIFY(list.open(MIXED, {}, TIPS));
    QVERIFY(SceneItems::firstOf<RecommendationButton>(list.row(PRODUCE, "60"), false));

    // Back in the foreground, the app fetches a newer document without the blueberry text.
    content.serveDocument(QJsonDocument(QJsonObject{{"version_number", 6}, {"Recommendations", records}}).toJson());
    Device::instance().notifyActivated();
    // The answer comes over a real connection, so the test waits for the condition instead of
    // advancing a fixed time. A removed record gives no value and an emptied one an empty text;
    // value_or makes both count as gone.
    QVERIFY(list.app().processUntil(
        [] { return RemoteManager::getInstance().getRecommendationByID("60").value_or(QString()).isEmpty(); }));

    // The icon and the bubble agree: it opens with the text the row was built with...
    list.tapRecommendation(PRODUCE, "60");
    QVERIFY(list.bubble());
    QCOMPARE(list.bubble()->text(), BLUEBERRY_TIP);
    QVERIFY(SceneItems::firstOf<RecommendationButton>(list.row(PRODUCE, "60"), false)->isOn());
    // ... and the next tap closes both.
    list.tapRecommendation(PRODUCE, "60");
    list.app().advance(300);
    QVERIFY(!list.bubble());
    QVERIFY(!anyRecommendationOpen(list));
    // A text the remote content still has is shown as it is now.
    list.tapRecommendation(SPICES, "554");
    QVERIFY(list.bubble());
    QCOMPARE(list.bubble()->text(), QStringLiteral("Keep it dark and dry."));
}

void TestShoppingListScreen::thePromptTakesEveryTapButBack()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    list.tapEdit();
    list.app().advance(250);
    list.askToDelete(DAIRY, "9");
    AreYouSureDelete* prompt = list.prompt();
    QVERIFY(prompt);
    const QByteArray before = list.storedBytes();

    // Under the veil: another row, a category title, the title bar's Done.
    list.tapCheck(SPICES, "554");
    list.tapTitle(PRODUCE);
    list.tapEdit();
    // It must be the very same prompt, not a new one opened by a tap that got through to a row.
    QCOMPARE(list.prompt(), prompt);
    QVERIFY(list.category(PRODUCE)->isOpen());
    QCOMPARE(list.view()->title()->editText(), QStringLiteral("Done"));
    QCOMPARE(list.storedBytes(), before);

    // Back is the one way past the prompt. It leaves for the home screen, and the row the prompt
    // asked about is not deleted.
    QVERIFY(list.app().pressKey(KeyInput::BACK));
    list.app().advance(ShoppingListFixture::SLIDE_MS);
    QCOMPARE(list.app().currentScreenName(), QStringLiteral("home"));
    QCOMPARE(list.storedBytes(), before);
}

void TestShoppingListScreen::backGoesHomeAndAVisitStartsAfresh_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("back button") << false;
    QTest::newRow("device Back key") << true;
}

void TestShoppingListScreen::backGoesHomeAndAVisitStartsAfresh()
{
    QFETCH(bool, byKey);
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED, {}, TIPS));
    // Changes a check, a fold, a bubble and edit mode before leaving. Of these only the check is
    // stored, so it alone may be found again on the next visit.
    list.tapCheck(DAIRY, "10");
    list.tapTitle(PRODUCE);
    list.tapRecommendation(SPICES, "554");
    list.tapEdit();
    if (byKey) {
        QVERIFY(list.app().pressKey(KeyInput::BACK));
    } else {
        list.app().tap(QPointF(24, 54));
    }
    list.app().advance(ShoppingListFixture::SLIDE_MS);
    QCOMPARE(list.app().currentScreenName(), QStringLiteral("home"));

    // The app is not restarted here, so a fold or edit mode kept in memory from the last visit
    // would show up.
    QVERIFY(list.showScreen());
    QVERIFY(list.category(PRODUCE)->isOpen());
    QCOMPARE(list.view()->title()->editText(), QStringLiteral("Edit"));
    QVERIFY(!list.row(DAIRY, "9")->isEditing());
    QVERIFY(!list.bubble());
    QVERIFY(list.checked(DAIRY, "10"));
    QVERIFY(!list.checked(DAIRY, "9"));
}

void TestShoppingListScreen::aDragDoesNotCheckTheRowItStartedOn()
{
    ShoppingListFixture list;
    QVERIFY(list.open(MIXED));
    const QPointF check = list.pointOf(SceneItems::firstOf<CheckButton>(list.row(PRODUCE, "60"), false));
    // Down and back up: the finger ends on the check mark it started on.
    list.app().press(check);
    // Moves 60 units down in steps of 10 and then back again. The release point equals the press
    // point, so only the movement in between can tell this from a tap.
    for (int step = 1; step <= 6; ++step) {
        list.app().advance(16);
        list.app().move(check + QPointF(0, step * 10));
    }
    for (int step = 5; step >= 0; --step) {
        list.app().advance(16);
        list.app().move(check + QPointF(0, step * 10));
    }
    list.app().release(check);
    // Leaves the list time to stop moving, which the tap at the end of the test relies on.
    list.app().advance(1000);
    QVERIFY(list.storedChecks().isEmpty());
    QVERIFY(!list.checked(PRODUCE, "60"));

    // Once the list has come to rest, rows take taps again.
    list.tapCheck(PRODUCE, "60");
    QCOMPARE(list.storedChecks(), (QStringList{"60"}));
}

void TestShoppingListScreen::aLongListScrollsToItsLastRow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("full canvas height") << QSize(640, 1136);
    QTest::newRow("shorter screen") << QSize(640, 960);
}

void TestShoppingListScreen::aLongListScrollsToItsLastRow()
{
    QFETCH(QSize, screen);
    // The screen size is set before the device is handed to the fixture, since the fixture builds
    // the app from it.
    TestDevice device;
    device.screen = screen;
    ShoppingListFixture list(device);
    QVERIFY(list.open({{PRODUCE, manyFruits()}}));
    // The list's window ends at the share bar along the bottom.
    const qreal windowBottom = screen.height() - ShoppingListScreenView::SHARE_BAR_HEIGHT;
    scrollToTheEnd(list, windowBottom);
    const IngredientCheckButton* last = list.category(PRODUCE)->rows().back();
    const qreal lastBottom = list.pointOf(last).y() + last->buttonHeight();
    // At rest at its end: the last row ends at the window's bottom (give or take
    // the title's touch margin above the first category).
    QVERIFY2(lastBottom <= windowBottom && lastBottom >= windowBottom - 10, qPrintable(QString::number(lastBottom)));

    // More drags than were used on the way down, so the top is surely reached. The list must then
    // rest exactly at its starting position, with nothing left of a pull beyond it.
    for (int i = 0; i < 6; ++i) {
        list.app().drag(QPointF(320, ShoppingListScreenView::LIST_TOP + 50), QPointF(320, windowBottom - 50), 1000);
        list.app().advance(6000);
    }
    QCOMPARE(list.view()->list()->y(), ShoppingListScreenView::LIST_TOP);
}

void TestShoppingListScreen::aListThatShrinksAtItsEndSlidesBackToIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("folding the last category") << "fold";
    QTest::newRow("deleting a row") << "delete";
    QTest::newRow("deleting the last category") << "delete all";
}

void TestShoppingListScreen::aListThatShrinksAtItsEndSlidesBackToIt()
{
    QFETCH(QString, action);
    ShoppingListFixture list;
    // The spices hold two rows, so deleting 554 alone shortens the category, while deleting both
    // removes it and makes produce the last one.
    QVERIFY(list.open({{PRODUCE, manyFruits()}, {SPICES, {{"551", 1}, {"554", 1}}}}));
    const qreal windowBottom = 1136 - ShoppingListScreenView::SHARE_BAR_HEIGHT;
    scrollToTheEnd(list, windowBottom);

    if (action == "fold") {
        list.tapTitle(SPICES);
    } else {
        list.tapEdit();
        list.app().advance(250);
        if (action == "delete all") {
            list.askToDelete(SPICES, "551");
            list.tapPromptOk();
            list.app().advance(100);
        }
        list.askToDelete(SPICES, "554");
        list.tapPromptOk();
    }
    // Three readings of the list's position: at once, 100 ms later and 200 ms after that. Each
    // must be greater than the one before, as the list slides down to its new end; a jump would
    // make the first two equal.
    const qreal pastTheEnd = list.view()->list()->y();
    list.app().advance(100);
    const qreal sliding = list.view()->list()->y();
    list.app().advance(200);
    const qreal settled = list.view()->list()->y();
    QVERIFY2(pastTheEnd < sliding && sliding < settled, qPrintable(QString("%1 %2 %3").arg(pastTheEnd).arg(sliding).arg(settled)));

    // At rest at its new end: the last category ends at the window's bottom (give or
    // take the titles' touch margins), and a drag towards the end moves it no further.
    ShoppingCategory* last = list.category(list.view()->shownCategories().back());
    const qreal lastBottom = list.pointOf(last).y() + last->categoryHeight();
    QVERIFY2(lastBottom <= windowBottom && lastBottom >= windowBottom - 20, qPrintable(QString::number(lastBottom)));
    // More drags towards the end must change nothing. If the list still used its old height, it
    // would move on into the empty space.
    scrollToTheEnd(list, windowBottom);
    QCOMPARE(list.view()->list()->y(), settled);
}

void TestShoppingListScreen::theBubbleStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("fits");
    QTest::newRow("a row near the top: centred on its icon") << "50" << true;
    QTest::newRow("a row near the bottom: lifted onto the screen") << "55" << false;
}

void TestShoppingListScreen::theBubbleStaysOnTheScreen()
{
    QFETCH(QString, id);
    QFETCH(bool, fits);
    TestDevice device;
    device.screen = QSize(640, 960);
    ShoppingListFixture list(device);
    // Long enough to fill several lines, so that the bubble's body is too tall to be centred on an
    // icon near the bottom.
    const QString tip = QStringLiteral("Pick firm ones without soft spots and keep them dry in the fridge until the day you eat them.");
    QVERIFY(list.open({{PRODUCE, manyFruits()}}, {}, {{id, tip}}));
    list.tapRecommendation(PRODUCE, id);
    RecommendationBubble* bubble = list.bubble();
    QVERIFY(bubble);

    const IngredientCheckButton* row = list.row(PRODUCE, id);
    const qreal anchor = list.pointOf(row).y() + row->buttonHeight() - 59;
    QCOMPARE(bubble->pos(), QPointF(40, anchor));
    // The pointer stays level with the icon.
    QCOMPARE(bubble->y() + bubble->pointerY(), anchor);
    // The body's rectangle is given in the bubble's coordinates and is moved to the screen's for
    // the checks against the edges.
    const QRectF body = bubble->bodyRect().translated(bubble->pos());
    // Clear of the screen's edges by a margin.
    QVERIFY2(body.top() >= 20 && body.bottom() <= 940, qPrintable(QString("%1 %2").arg(body.top()).arg(body.bottom())));
    // The screen is 960 units high and the margin 20, so the body may reach down to 940. With room
    // it is centred on the icon; without, it is lifted just as far as needed and ends exactly
    // there.
    if (fits) {
        QCOMPARE(body.center().y(), anchor);
    } else {
        QCOMPARE(body.bottom(), 940.0);
    }
}

QTEST_MAIN(TestShoppingListScreen)
#include "tst_ShoppingListScreen.moc"
