#pragma once

#include "app/vo/Recipe.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class IngredientCatalogue;

// The recipe table turned into records: recipes by id and a category index.
// RecipeManager keeps the app's one; tests and tools build their own from any
// table text. Recipes are shared as std::shared_ptr<const Recipe>.
class RecipeCatalogue
{
public:
    // Builds from the table text (eight cells a row, no header), resolving
    // ingredient ids in `ingredients`, which is only used while building.
    RecipeCatalogue(QStringView tableText, const IngredientCatalogue& ingredients);

    // The recipes of a lower-case category key, sorted by id as text.
    QList<std::shared_ptr<const Recipe>> getRecipesByCategory(const QString& category) const;
    // The recipe with that id, or null.
    std::shared_ptr<const Recipe> getRecipeByMealID(const QString& mealID) const;
    // Every recipe in table order.
    const QList<std::shared_ptr<const Recipe>>& recipes() const { return _recipes; }

    // The amount cell: "2", "3/4", "1 1/2" (trailing space allowed); "" is 0.
    static double parseAmount(QStringView cell);
    // The category cell: white space removed, split at ",", the first empty
    // entry dropped. An empty result means the row is not a recipe row.
    static QStringList parseCategories(QStringView cell);

private:
    QList<std::shared_ptr<const Recipe>> _recipes;
    QHash<QString, std::shared_ptr<const Recipe>> _recipesByID;
    QHash<QString, QStringList> _categoryIndex;
};
