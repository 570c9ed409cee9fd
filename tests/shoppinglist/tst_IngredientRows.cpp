#include "ShoppingListFixture.h"

#include <QImage>
#include <QTest>

// The rows of the shopping list as the screen shows them: their text from the
// stored amount, their height from the lines of that text, their checked look.
class TestIngredientRows : public QObject
{
    Q_OBJECT
private slots:
    void rowTextIsTheQuantityAndTheName_data();
    void rowTextIsTheQuantityAndTheName();
    void rowHeightFollowsTheLinesOfItsText_data();
    void rowHeightFollowsTheLinesOfItsText();
    void aRowCheckedBeforeARestartOpensChecked();
};

namespace {
const QString DAIRY = QStringLiteral("DAIRY & EGGS");

// Canvas rows, within [top, bottom), on which a grey-or-darker run covers [left, right).
int solidRuns(const QImage& image, qreal left, qreal right, qreal top, qreal bottom)
{
    int runs = 0;
    bool inRun = false;
    for (int y = int(top); y < int(bottom); ++y) {
        bool solid = true;
        for (int x = int(left); x < int(right) && solid; ++x) {
            solid = qGray(image.pixel(x, y)) < 200;
        }
        if (solid && !inRun) {
            ++runs;
        }
        inRun = solid;
    }
    return runs;
}
}

void TestIngredientRows::rowTextIsTheQuantityAndTheName_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("exactly one takes the singular name") << DAIRY << "6" << 1.0 << "1 Egg";
    QTest::newRow("1.25 of a count takes the plural name") << DAIRY << "6" << 1.25 << "1.25 Eggs";
    QTest::newRow("a bare count") << DAIRY << "6" << 2.0 << "2 Eggs";
    QTest::newRow("cups of a name without plural") << "PRODUCE" << "60" << 1.5 << "1 1/2 cups Blueberries";
    QTest::newRow("a plural name after a trailing blank") << "PRODUCE" << "56" << 2.0 << "2 Kiwis";
    QTest::newRow("dashes") << "SPICES & SEASONINGS" << "554" << 0.125 << "2 dashes Cayenne pepper";
    QTest::newRow("drops") << "PANTRY STAPLES" << "611" << 0.0625 << "1 drop Liquid stevia";
    QTest::newRow("pounds and ounces") << "MEAT, SEAFOOD & TOFU" << "200" << 17.0
                                       << "1 lb. 4 oz. Boneless skinless chicken breast";
    QTest::newRow("a countable unit word") << DAIRY << "9" << 2.0 << "2 sticks Part-skim string cheese";
}

void TestIngredientRows::rowTextIsTheQuantityAndTheName()
{
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(double, amount);
    QFETCH(QString, text);
    ShoppingListFixture list;
    QVERIFY(list.open({{type, {{id, amount}}}}));
    QCOMPARE(list.row(type, id)->text(), text);
}

void TestIngredientRows::rowHeightFollowsTheLinesOfItsText_data()
{
    QTest::addColumn<QString>("recommendation");
    QTest::addColumn<qreal>("longRowHeight");
    // Two lines in the full text width keep the standard height ...
    QTest::newRow("full width, two lines") << "" << 122.0;
    // ... the recommendation icon narrows the text to three lines: 3 × 40 + 30.
    QTest::newRow("beside an icon, three lines") << "Buy it shredded." << 150.0;
}

void TestIngredientRows::rowHeightFollowsTheLinesOfItsText()
{
    QFETCH(QString, recommendation);
    QFETCH(qreal, longRowHeight);
    ShoppingListFixture list;
    QMap<QString, QString> tips;
    if (!recommendation.isEmpty()) {
        tips.insert("10", recommendation);
    }
    QVERIFY(list.open({{DAIRY, {{"6", 1}, {"10", 0.5}, {"11", 2}}}}, {}, tips));
    const IngredientCheckButton* egg = list.row(DAIRY, "6");
    const IngredientCheckButton* cheddar = list.row(DAIRY, "10");
    const IngredientCheckButton* feta = list.row(DAIRY, "11");
    QCOMPARE(egg->buttonHeight(), 122.0);
    QCOMPARE(cheddar->buttonHeight(), longRowHeight);
    QCOMPARE(feta->buttonHeight(), 122.0);
    QCOMPARE(feta->y(), cheddar->y() + longRowHeight);
    QCOMPARE(list.category(DAIRY)->categoryHeight(), 59 + 244 + longRowHeight);
    // The check mark stays centred on the row, however tall.
    QCOMPARE(SceneItems::firstOf<CheckButton>(cheddar, false)->y(), longRowHeight / 2);
}

void TestIngredientRows::aRowCheckedBeforeARestartOpensChecked()
{
    ShoppingListFixture list;
    // The cheddar row has two lines of text, the egg row one.
    QVERIFY(list.open({{DAIRY, {{"6", 1}, {"10", 0.5}}}}, {"10"}));
    const QImage image = list.app().render();
    const qreal checkedTop = list.pointOf(list.row(DAIRY, "10")).y();
    const qreal plainTop = list.pointOf(list.row(DAIRY, "6")).y();

    QVERIFY(SceneItems::firstOf<CheckButton>(list.row(DAIRY, "10"), false)->isOn());
    QVERIFY(!SceneItems::firstOf<CheckButton>(list.row(DAIRY, "6"), false)->isOn());
    // The light background over the row, white beside an unchecked one.
    QVERIFY(image.pixel(620, int(checkedTop + 10)) != qRgb(255, 255, 255));
    QCOMPARE(image.pixel(620, int(plainTop + 10)), qRgb(255, 255, 255));
    // One unbroken line through each line of the checked text, none through the other.
    QCOMPARE(solidRuns(image, 152, 210, checkedTop, checkedTop + 122), 2);
    QCOMPARE(solidRuns(image, 152, 210, plainTop, plainTop + 122), 0);
}

QTEST_MAIN(TestIngredientRows)
#include "tst_IngredientRows.moc"
