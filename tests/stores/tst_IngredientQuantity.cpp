/*
 * Table-driven checks of how an ingredient amount becomes the text shown for it, and of the plural
 * ending of a unit. Each row pairs an amount, a unit, an optional largest unit and an ingredient
 * id with the exact text expected, and a small helper wraps the last three in a recipe line. The
 * expected texts round up to amounts a cook can measure, move to a larger unit where one fits, and
 * are empty for amounts that make no sense. The rows share no state, so their order is free.
 */
#include "utils/IngredientQuantity.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace {
// Varies just the three fields the rows test and fixes the rest. The amount is not part of the
// line, as getCleanQuantity takes it as an argument of its own.
RecipeIngredient line(const QString& id, const QString& measure, const QString& maxMeasure)
{
    return RecipeIngredient(std::make_shared<Ingredient>(id, QStringLiteral("PRODUCE"), QStringLiteral("thing"),
                                                         QString(), measure, maxMeasure),
                            0, QString());
}
}

class TestIngredientQuantity : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before cleanQuantity(), which then runs once per row. Values must be
    // streamed in column order and with the column's type, hence 3.0 and not 3 for a double.
    void cleanQuantity_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("maxMeasure");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");

        // The id alone can change the wording: 0.125 tsp. gives "2 dashes", "2 drops" or "1/4
        // tsp." depending on it.
        const QString dash = QStringLiteral("554");
        const QString otherDash = QStringLiteral("556");
        const QString drop = QStringLiteral("611");
        const QString other = QStringLiteral("60");
        const QString none;

        QTest::newRow("0.0625 tsp dash") << 0.0625 << "tsp." << none << dash << "1 dash";
        QTest::newRow("0.125 tsp dash") << 0.125 << "tsp." << none << otherDash << "2 dashes";
        // A dash counts as 1/16 tsp., so 0.1 * 16 = 1.6, which goes up to the next quarter, 1 3/4.
        QTest::newRow("0.1 tsp dash") << 0.1 << "tsp." << none << dash << "1 3/4 dashes";
        // From this amount on, a dash ingredient is worded in teaspoons again.
        QTest::newRow("0.25 tsp dash") << 0.25 << "tsp." << none << dash << "1/4 tsp.";
        QTest::newRow("0.0625 tsp drop") << 0.0625 << "tsp." << none << drop << "1 drop";
        QTest::newRow("0.125 tsp drop") << 0.125 << "tsp." << none << drop << "2 drops";
        QTest::newRow("0.125 tsp") << 0.125 << "tsp." << none << other << "1/4 tsp.";
        QTest::newRow("0.5 tsp") << 0.5 << "tsp." << none << other << "1/2 tsp.";
        QTest::newRow("0.75 tsp") << 0.75 << "tsp." << none << other << "1 tsp.";
        QTest::newRow("1.5 tsp") << 1.5 << "tsp." << none << other << "1 1/2 tsp.";
        QTest::newRow("1.75 tsp") << 1.75 << "tsp." << none << other << "2 tsp.";
        QTest::newRow("2.5 tsp") << 2.5 << "tsp." << none << other << "2 1/2 tsp.";
        // Just above 2 1/2 the amount goes up to 3 tsp., which is 1 tbsp.
        QTest::newRow("2.6 tsp") << 2.6 << "tsp." << none << other << "1 tbsp.";
        QTest::newRow("3 tsp") << 3.0 << "tsp." << none << other << "1 tbsp.";
        QTest::newRow("4 tsp") << 4.0 << "tsp." << none << other << "2 tbsp.";
        // Rounding carries through two units: 9.5 tsp. is about 3.2 tbsp., which goes up to 4
        // tbsp., or 1/4 cup.
        QTest::newRow("9.5 tsp") << 9.5 << "tsp." << none << other << "1/4 cup";
        QTest::newRow("1/3 tbsp") << 1.0 / 3 << "tbsp." << none << other << "1 tsp.";
        QTest::newRow("2.5 tbsp") << 2.5 << "tbsp." << none << other << "3 tbsp.";
        QTest::newRow("4 tbsp") << 4.0 << "tbsp." << none << other << "1/4 cup";
        QTest::newRow("0.125 cup") << 0.125 << "cup" << none << other << "2 tbsp.";
        QTest::newRow("1/3 cup") << 1.0 / 3 << "cup" << none << other << "1/2 cup";
        QTest::newRow("0.75 cup") << 0.75 << "cup" << none << other << "3/4 cup";
        QTest::newRow("1 cup") << 1.0 << "cup" << none << other << "1 cup";
        QTest::newRow("1 2/3 cup") << 1 + 2.0 / 3 << "cup" << none << other << "1 3/4 cups";
        QTest::newRow("5 cup") << 5.0 << "cup" << none << other << "5 cups";
        // Quarts and gallons appear only with the gallon maximum; without it, 5 cups above stay
        // cups.
        QTest::newRow("3 cup gallon") << 3.0 << "cup" << "gallon" << other << "3 cups";
        QTest::newRow("3.25 cup gallon") << 3.25 << "cup" << "gallon" << other << "1 quart";
        QTest::newRow("4 cup gallon") << 4.0 << "cup" << "gallon" << other << "1 quart";
        QTest::newRow("4.5 cup gallon") << 4.5 << "cup" << "gallon" << other << "1/2 gallon";
        QTest::newRow("9 cup gallon") << 9.0 << "cup" << "gallon" << other << "1 gallon";
        // Gallons go up in halves: 17 / 16 = 1.0625 becomes 1 1/2.
        QTest::newRow("17 cup gallon") << 17.0 << "cup" << "gallon" << other << "1 1/2 gallons";
        QTest::newRow("1.3 oz") << 1.3 << "oz." << none << other << "1 1/2 oz.";
        QTest::newRow("6 oz") << 6.0 << "oz." << none << other << "6 oz.";
        QTest::newRow("3 oz lb") << 3.0 << "oz." << "lb." << other << "3 oz.";
        QTest::newRow("3.2 oz lb") << 3.2 << "oz." << "lb." << other << "4 oz.";
        QTest::newRow("12.5 oz lb") << 12.5 << "oz." << "lb." << other << "13 oz.";
        QTest::newRow("16 oz lb") << 16.0 << "oz." << "lb." << other << "1 lb.";
        // Past a pound the remaining ounces go up in fours, so 16 + 1 gives 4 oz.; below a pound
        // they go up to whole ounces.
        QTest::newRow("17 oz lb") << 17.0 << "oz." << "lb." << other << "1 lb. 4 oz.";
        QTest::newRow("28 oz lb") << 28.0 << "oz." << "lb." << other << "1 lb. 12 oz.";
        QTest::newRow("32 oz lb") << 32.0 << "oz." << "lb." << other << "2 lbs.";
        QTest::newRow("36 oz lb") << 36.0 << "oz." << "lb." << other << "2 lbs. 4 oz.";
        QTest::newRow("1 slice") << 1.0 << "slice" << none << other << "1 slice";
        QTest::newRow("2 slice") << 2.0 << "slice" << none << other << "2 slices";
        // Units outside the kitchen measures keep their decimal and are not rounded.
        QTest::newRow("1.5 slice") << 1.5 << "slice" << none << other << "1.5 slices";
        QTest::newRow("2 counted") << 2.0 << none << none << other << "2";
        // Beyond the worked examples: the edge cases that separate the rules.
        QTest::newRow("2.75 tsp becomes 1 tbsp") << 2.75 << "tsp." << none << other << "1 tbsp.";
        // 20 tsp. is about 0.42 cup, which goes up to 1/2 cup.
        QTest::newRow("tsp maximum does not cap: 20 tsp") << 20.0 << "tsp." << "tsp." << other << "1/2 cup";
        QTest::newRow("1.25 counted keeps its decimal") << 1.25 << none << none << other << "1.25";
        // Pins the full double precision; QString::number's default of six digits would fail here.
        QTest::newRow("count of a third") << 1.0 / 3 << none << none << other << "0.3333333333333333";
        // Amounts no list can hold give no text rather than a bare unit.
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("0 tsp") << 0.0 << "tsp." << none << other << "";
        QTest::newRow("negative cup") << -1.5 << "cup" << none << other << "";
        QTest::newRow("negative oz lb") << -20.0 << "oz." << "lb." << other << "";
        QTest::newRow("0 slice") << 0.0 << "slice" << none << other << "";
        QTest::newRow("infinite cup") << infinity << "cup" << "gallon" << other << "";
        // NaN compares false with everything, so a test for amount <= 0 alone would let it
        // through.
        QTest::newRow("not a number of slices") << std::numeric_limits<double>::quiet_NaN() << "slice" << none
                                                << other << "";
    }

    void cleanQuantity()
    {
        QFETCH(double, amount);
        QFETCH(QString, measure);
        QFETCH(QString, maxMeasure);
        QFETCH(QString, id);
        QFETCH(QString, text);

        QCOMPARE(IngredientQuantity::getCleanQuantity(amount, line(id, measure, maxMeasure)), text);
    }

    void plural_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("ending");

        QTest::newRow("below 1") << 0.75 << "";
        QTest::newRow("exactly 1") << 1.0 << "";
        // The plural starts right above 1, not at 2.
        QTest::newRow("1 1/4") << 1.25 << "es";
        QTest::newRow("2") << 2.0 << "es";
    }

    void plural()
    {
        QFETCH(double, qty);
        QFETCH(QString, ending);

        QCOMPARE(IngredientQuantity::plural(qty, QStringLiteral("es")), ending);
        // The same rows also check the default ending: wherever "es" is expected, the call without
        // an ending must give "s".
        QCOMPARE(IngredientQuantity::plural(qty), ending.isEmpty() ? QString() : QStringLiteral("s"));
    }
};

QTEST_GUILESS_MAIN(TestIngredientQuantity)
#include "tst_IngredientQuantity.moc"
