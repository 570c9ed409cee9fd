#pragma once

#include "app/vo/Ingredient.h"
#include "app/vo/RecipeIngredient.h"

#include <QString>

// The quantity text of a shopping-list row: a summed amount in the
// ingredient's common unit, rounded up to a friendly step in kitchen units
// ("1 1/2 cups", "2 dashes", "1 lb. 4 oz.", "3"). Pure computation, so the
// row control calls it and tests exercise it without any display object.
class IngredientQuantity
{
public:
    // The quantity with its unit for amount of the line's ingredient; never
    // ends with a blank. Empty for an amount that is not a positive number, so
    // no unit ever shows without its number.
    static QString getCleanQuantity(double amount, const RecipeIngredient& recipeIngredient);
    // The quantity text, a blank and the line's name: "2 cups Fat-free milk".
    static QString lineText(const RecipeIngredient& line);
    // The ingredient's plural name for more than one of something that has one, else its singular.
    static QString displayName(const Ingredient& ingredient, double amount);
    // pluralEnding when qty is above 1, else "".
    static QString plural(double qty, const QString& pluralEnding = QStringLiteral("s"));

private:
    // Teaspoon-based measures (and plain ounces) up to cups, quarts and gallons.
    static QString kitchenMeasure(double base, const QString& measure, const QString& maxMeasure,
                                  const QString& id);
    // Whole ounces, moving to pounds and quarter pounds from 16 ounces on.
    static QString weight(double base);
};
