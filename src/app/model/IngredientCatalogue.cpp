/*
 * Turns the ingredient table into shared, read-only records that can be found by id. The records
 * hold their own text, so the table text is needed only while the constructor runs.
 */
#include "app/model/IngredientCatalogue.h"

#include "app/constants/IngredientTypes.h"
#include "app/model/CatalogueTable.h"

namespace {
constexpr int CELLS = 7;

const QStringList UNITS = {"cup",   "tsp.",  "tbsp.", "oz.",     "slice", "bag",
                           "packet", "wedge", "stick", "serving", "lb.",   "gallon"};
}

IngredientCatalogue::IngredientCatalogue(QStringView tableText)
{
    const CatalogueTable table(tableText, CELLS);
    _ingredients.reserve(table.rowCount());
    // Row 0 is the header.
    for (qsizetype row = 1; row < table.rowCount(); ++row) {
        auto ingredient = std::make_shared<const Ingredient>(
            table.cell(row, 0).toString(),
            CatalogueTable::sharedText(table.cell(row, 1), IngredientTypes::ALL),
            table.cell(row, 2).toString(), table.cell(row, 3).toString(),
            CatalogueTable::sharedText(table.cell(row, 4), UNITS),
            CatalogueTable::sharedText(table.cell(row, 5), UNITS));
        // Inserting replaces an existing key, so when two rows have the same id the later one
        // wins.
        _ingredients.insert(ingredient->id(), std::move(ingredient));
    }
}

std::shared_ptr<const Ingredient> IngredientCatalogue::getIngredientByID(const QString& id) const
{
    // An unknown id yields a default-constructed pointer, which is null.
    return _ingredients.value(id);
}
