#pragma once

#include <QString>
#include <QStringList>

// The twelve store categories of the ingredient catalogue. They are shown as
// shopping list headings and used as keys of the stored list, so they are
// compared exactly (case, commas and ampersands included).
class IngredientTypes
{
public:
    static const QString DAIRY_AND_EGGS;
    static const QString PRODUCE;
    static const QString MEAT_SEAFOOD_AND_TOFU;
    static const QString FREEZER;
    static const QString BREAD;
    static const QString CEREAL;
    static const QString CANNED_FOOD;
    static const QString PACKED_SNACKS;
    static const QString BEVERAGES;
    static const QString SPICES_AND_SEASONING;
    static const QString PANTRY_STAPLES;
    static const QString SAUCES_DRESSINGS_AND_CONDIMENTS;

    // All twelve in their fixed order (table blocks, shopping list sections).
    static const QStringList ALL;
};
