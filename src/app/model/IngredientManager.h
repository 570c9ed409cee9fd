#pragma once

#include "app/model/IngredientCatalogue.h"
#include "platform/Singleton.h"

#include <QString>

#include <memory>

// The app's ingredient catalogue, built once from the embedded table
// (:/data/ingredients.tsv) and kept for the process.
class IngredientManager : public Singleton<IngredientManager>
{
public:
    // Only getInstance() may construct; anything else throws "Use getInstance()".
    IngredientManager();

    // The ingredient whose id is exactly this text, or null.
    std::shared_ptr<const Ingredient> getIngredientByID(const QString& id) const;
    // The whole catalogue (the recipe catalogue resolves ids through it).
    const IngredientCatalogue& catalogue() const { return _catalogue; }

private:
    IngredientCatalogue _catalogue;
};
