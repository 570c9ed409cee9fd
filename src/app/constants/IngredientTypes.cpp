/*
 * Defines the category texts once and then gathers them into the ordered list. Changing a text
 * changes both a heading and a stored key, so lists saved under the old text would no longer
 * match.
 */
#include "app/constants/IngredientTypes.h"

const QString IngredientTypes::DAIRY_AND_EGGS = QStringLiteral("DAIRY & EGGS");
const QString IngredientTypes::PRODUCE = QStringLiteral("PRODUCE");
const QString IngredientTypes::MEAT_SEAFOOD_AND_TOFU = QStringLiteral("MEAT, SEAFOOD & TOFU");
const QString IngredientTypes::FREEZER = QStringLiteral("FREEZER");
const QString IngredientTypes::BREAD = QStringLiteral("BREAD");
const QString IngredientTypes::CEREAL = QStringLiteral("CEREAL");
const QString IngredientTypes::CANNED_FOOD = QStringLiteral("CANNED FOOD");
// The text says PACKAGED although the constant says PACKED; the text is what gets compared.
const QString IngredientTypes::PACKED_SNACKS = QStringLiteral("PACKAGED SNACKS");
const QString IngredientTypes::BEVERAGES = QStringLiteral("BEVERAGES");
const QString IngredientTypes::SPICES_AND_SEASONING = QStringLiteral("SPICES & SEASONINGS");
const QString IngredientTypes::PANTRY_STAPLES = QStringLiteral("PANTRY STAPLES");
const QString IngredientTypes::SAUCES_DRESSINGS_AND_CONDIMENTS =
    QStringLiteral("SAUCES, DRESSINGS, & CONDIMENTS");

// Has to stay below the strings: statics in one source file are initialised from top to bottom,
// and this list copies them.
const QStringList IngredientTypes::ALL = {
    DAIRY_AND_EGGS, PRODUCE,     MEAT_SEAFOOD_AND_TOFU, FREEZER,
    BREAD,          CEREAL,      CANNED_FOOD,           PACKED_SNACKS,
    BEVERAGES,      SPICES_AND_SEASONING, PANTRY_STAPLES, SAUCES_DRESSINGS_AND_CONDIMENTS,
};
