#pragma once

#include "app/vo/Ingredient.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

// The ingredient table turned into records: a map from id text to Ingredient.
// IngredientManager keeps the app's one; tests and tools build their own from
// any table text.
class IngredientCatalogue
{
public:
    // Builds from the table text: a header row, then seven cells a row.
    explicit IngredientCatalogue(QStringView tableText);

    // The ingredient whose id is exactly this text ("05" is not "5"), or null.
    std::shared_ptr<const Ingredient> getIngredientByID(const QString& id) const;
    // Number of ingredients.
    qsizetype size() const { return _ingredients.size(); }

private:
    QHash<QString, std::shared_ptr<const Ingredient>> _ingredients;
};
