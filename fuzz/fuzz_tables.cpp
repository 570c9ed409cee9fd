// The ingredient and recipe tables: the input read as each table, and as a recipe
// table over the embedded ingredients.
#include "FuzzInput.h"

#include "app/model/IngredientCatalogue.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeCatalogue.h"
#include "app/vo/Recipe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    const QString table = fuzz::text(data, size);
    const IngredientCatalogue ingredients(table);
    const RecipeCatalogue own(table, ingredients);
    const RecipeCatalogue recipes(table, IngredientManager::getInstance().catalogue());
    for (const auto& recipe : recipes.recipes()) {
        for (int step = 0; step < recipe->numOptions(); ++step) {
            (void)recipe->getOptionSetByNumber(step);
        }
    }
    return 0;
}
