/*
 * Turns a recipe amount into short text in a unit a cook can measure, rounding up so that the text
 * does not fall short of the amount. getCleanQuantity() converts the amount to a base number, then
 * picks a formatter by the ingredient's largest allowed measure: kitchenMeasure() for spoons, cups
 * and larger, weight() for pounds, or a plain count. The base is in teaspoons or in ounces
 * depending on the ingredient's measure, and the two are not converted into each other.
 */
#include "utils/IngredientQuantity.h"

#include "utils/Fraction.h"

#include <QStringList>

#include <cmath>

namespace {
const QString CUP = QStringLiteral("cup");
const QString TBSP = QStringLiteral("tbsp.");
const QString TSP = QStringLiteral("tsp.");
const QString OZ = QStringLiteral("oz.");
const QString LB = QStringLiteral("lb.");
const QString GALLON = QStringLiteral("gallon");

// Ingredients whose small amounts are counted in dashes or in drops.
const QStringList DASH_INGREDIENTS = {QStringLiteral("554"), QStringLiteral("556")};
const QStringList DROP_INGREDIENTS = {QStringLiteral("611")};

// Teaspoons per unit; ounces are a separate base.
constexpr double TSP_PER_DASH = 1.0 / 16;
constexpr double TSP_PER_TBSP = 3;
constexpr double TSP_PER_CUP = 48;
constexpr double TSP_PER_QUART = 192;
constexpr double TSP_PER_GALLON = 768;
constexpr double OZ_PER_LB = 16;

// 0.3 becomes ceil(1.2) / 4 = 0.5; exact quarters stay as they are.
double upToQuarters(double x)
{
    return std::ceil(4 * x) / 4;
}

double upToHalves(double x)
{
    return std::ceil(2 * x) / 2;
}

QString fractionText(double x)
{
    return Fraction().getFractionString(x);
}
}

QString IngredientQuantity::getCleanQuantity(double amount, const RecipeIngredient& recipeIngredient)
{
    if (!std::isfinite(amount) || amount <= 0) {
        return QString();
    }
    const auto& ingredient = recipeIngredient.ingredient();
    const QString id = ingredient ? ingredient->id() : QString();
    const QString measure = ingredient ? ingredient->measure() : QString();
    // Without a maximum of its own, the ingredient's text is chosen by its normal measure.
    const QString maxMeasure =
        ingredient && !ingredient->maxMeasure().isEmpty() ? ingredient->maxMeasure() : measure;

    // 2 cups become 96 teaspoons, while ounces are kept unchanged. Other measures leave the base
    // at 0, and the plain count below reads the amount instead.
    double base = 0;
    bool countableWord = false;
    if (measure == CUP) {
        base = amount * TSP_PER_CUP;
    } else if (measure == TBSP) {
        base = amount * TSP_PER_TBSP;
    } else if (measure == TSP || measure == OZ) {
        base = amount;
    } else if (!measure.isEmpty()) {
        countableWord = true;
    }

    QString text;
    if (maxMeasure == GALLON || maxMeasure == CUP || maxMeasure == TBSP || maxMeasure == TSP
        || maxMeasure == OZ) {
        text = kitchenMeasure(base, measure, maxMeasure, id);
    } else if (maxMeasure == LB) {
        text = weight(base);
    } else {
        // A plain count keeps its decimal, not a fraction: "1.5 slices", "2".
        text = Fraction::decimalText(amount) + QLatin1Char(' ') + measure;
        if (amount > 1 && countableWord) {
            text += QLatin1Char('s');
        }
    }
    // An ingredient without a measure leaves "2 " here, which becomes "2".
    if (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text;
}

QString IngredientQuantity::lineText(const RecipeIngredient& line)
{
    return getCleanQuantity(line.amount(), line) + QLatin1Char(' ') + line.name();
}

QString IngredientQuantity::displayName(const Ingredient& ingredient, double amount)
{
    return amount > 1 && !ingredient.pluralName().isEmpty() ? ingredient.pluralName() : ingredient.singularName();
}

QString IngredientQuantity::plural(double qty, const QString& pluralEnding)
{
    // 1.5 takes the ending; 0.5 and 1 do not.
    return qty > 1 ? pluralEnding : QString();
}

QString IngredientQuantity::kitchenMeasure(double base, const QString& measure,
                                           const QString& maxMeasure, const QString& id)
{
    // Must come before the teaspoon steps, since this base is in ounces. The largest measure plays
    // no part: 2.1 gives "2 1/4 oz."
    if (measure == OZ) {
        return fractionText(upToQuarters(base)) + QStringLiteral(" oz.");
    }

    // The checks below run from the smallest unit up, and each relies on the earlier ones having
    // returned.
    const double tsp = base;
    const double cups = tsp / TSP_PER_CUP;
    const double quarts = tsp / TSP_PER_QUART;
    if (tsp < 0.25 && DROP_INGREDIENTS.contains(id)) {
        // Drops use the same sixteenth of a teaspoon as dashes: 0.1 tsp is 1.6, rounded up to "1
        // 3/4 drops".
        const double drops = upToQuarters(tsp / TSP_PER_DASH);
        return fractionText(drops) + QStringLiteral(" drop") + plural(drops);
    }
    if (tsp < 0.25 && DASH_INGREDIENTS.contains(id)) {
        const double dashes = upToQuarters(tsp / TSP_PER_DASH);
        return fractionText(dashes) + QStringLiteral(" dash") + plural(dashes, QStringLiteral("es"));
    }
    if (tsp < TSP_PER_TBSP) {
        // Three quarters of a spoon are hard to measure: take the whole spoon.
        double t = upToQuarters(tsp);
        // 0.7 rounds to 0.75 and then to 1 tsp. 2.6 goes through 2.75 to 3, which the next check
        // turns into a tablespoon.
        if (Fraction::decimalText(t).contains(QStringLiteral(".75"))) {
            t = std::ceil(t);
        }
        if (t == TSP_PER_TBSP) {
            return fractionText(1) + QStringLiteral(" tbsp.");
        }
        return fractionText(t) + QStringLiteral(" tsp.");
    }
    // Below 12 teaspoons, whole tablespoons are used: 7 teaspoons give 3 tbsp., while 10 round up
    // to 4, written as 1/4 cup.
    if (cups < 0.25) {
        const double tbsp = std::ceil(tsp / TSP_PER_TBSP);
        if (tbsp == 4) {
            return fractionText(0.25) + QStringLiteral(" cup");
        }
        return fractionText(tbsp) + QStringLiteral(" tbsp.");
    }
    if (maxMeasure == GALLON) {
        // Over 3 and up to 4 cups make one quart, so 3.5 cups read "1 quart". Beyond that, half
        // gallons are used: 5 cups are 240 teaspoons, or 0.3125 gallon, giving "1/2 gallon". Up to
        // 3 cups falls through to the cup text.
        if ((cups > 3 && quarts <= 1) || quarts == 1) {
            const double q = std::ceil(quarts);
            return fractionText(q) + QStringLiteral(" quart") + plural(q);
        }
        if (quarts > 1) {
            const double g = upToHalves(tsp / TSP_PER_GALLON);
            return fractionText(g) + QStringLiteral(" gallon") + plural(g);
        }
    }
    const double c = upToQuarters(cups);
    return fractionText(c) + QStringLiteral(" cup") + plural(c);
}

QString IngredientQuantity::weight(double base)
{
    // Rounded to whole ounces before the unit is chosen, so 15.2 ounces already count as a pound.
    const double ounces = std::ceil(base);
    if (ounces < 4) {
        return Fraction::decimalText(ounces) + QStringLiteral(" oz.");
    }
    const double pounds = ounces / OZ_PER_LB;
    if (pounds < 1) {
        return fractionText(ounces) + QStringLiteral(" oz.");
    }
    // Quarter pounds convert to whole ounces: 17 ounces are 1.0625 lb, rounded up to 1.25 and
    // written "1 lb. 4 oz." 31 ounces round up to an even 2 and read "2 lbs."
    const double p = upToQuarters(pounds);
    if (p == std::floor(p)) {
        return fractionText(p) + QStringLiteral(" lb") + plural(p) + QLatin1Char('.');
    }
    const double wholePounds = std::floor(p);
    const double restOunces = std::ceil((p - wholePounds) * OZ_PER_LB);
    return Fraction::decimalText(wholePounds) + QStringLiteral(" lb") + plural(wholePounds)
        + QStringLiteral(". ") + Fraction::decimalText(restOunces) + QStringLiteral(" oz.");
}
