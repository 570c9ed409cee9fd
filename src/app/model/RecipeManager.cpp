/*
 * Reads the recipe table from the program's resources, has a RecipeCatalogue parse it during
 * construction, and forwards lookups to that catalogue.
 */
#include "app/model/RecipeManager.h"

#include "app/model/IngredientManager.h"

#include <QFile>

namespace {
// A resource that fails to open gives an empty text, not an error.
QString embeddedTable()
{
    QFile file(QStringLiteral(":/data/recipes.tsv"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

RecipeManager::RecipeManager()
    : Singleton("Use getInstance()")
    , _catalogue(embeddedTable(), IngredientManager::getInstance().catalogue())
{
}

QList<std::shared_ptr<const Recipe>> RecipeManager::getRecipesByCategory(const QString& category) const
{
    return _catalogue.getRecipesByCategory(category);
}

std::shared_ptr<const Recipe> RecipeManager::getRecipeByMealID(const QString& mealID) const
{
    return _catalogue.getRecipeByMealID(mealID);
}
