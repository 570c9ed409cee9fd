#include "app/model/IngredientCatalogue.h"

#include "app/model/CatalogueTable.h"

namespace {
constexpr int CELLS = 7;
}

IngredientCatalogue::IngredientCatalogue(QStringView tableText)
{
    const CatalogueTable table(tableText, CELLS);
    _ingredients.reserve(table.rowCount());
    // Row 0 is the header.
    for (qsizetype row = 1; row < table.rowCount(); ++row) {
        auto ingredient = std::make_shared<const Ingredient>(
            table.cell(row, 0).toString(), table.cell(row, 1).toString(),
            table.cell(row, 2).toString(), table.cell(row, 3).toString(),
            table.cell(row, 4).toString(), table.cell(row, 5).toString());
        _ingredients.insert(ingredient->id(), std::move(ingredient));
    }
}

std::shared_ptr<const Ingredient> IngredientCatalogue::getIngredientByID(const QString& id) const
{
    return _ingredients.value(id);
}
