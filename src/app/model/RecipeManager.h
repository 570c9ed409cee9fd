#pragma once

#include "app/model/RecipeCatalogue.h"
#include "platform/Singleton.h"

#include <QList>
#include <QString>

#include <memory>

// The app's recipe catalogue, built once from the embedded table
// (:/data/recipes.tsv) against IngredientManager and kept for the process, so
// the shared recipes it hands out stay valid for the whole run.
class RecipeManager : public Singleton<RecipeManager>
{
public:
    // Only getInstance() may construct; anything else throws "Use getInstance()".
    RecipeManager();

    // A new list of the recipes of "breakfast", "lunch", "dinner" or "snack",
    // sorted by id (table order).
    QList<std::shared_ptr<const Recipe>> getRecipesByCategory(const QString& category) const;
    // The recipe with that id, or null.
    std::shared_ptr<const Recipe> getRecipeByMealID(const QString& mealID) const;
    // The whole catalogue (every recipe in table order).
    const RecipeCatalogue& catalogue() const { return _catalogue; }

private:
    RecipeCatalogue _catalogue;
};
