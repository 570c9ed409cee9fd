/*
 * Answers which recipes a category shows and which are favourites, by passing the catalogue's list
 * through the favourites store; init() has to run before the queries, since they use the pointers
 * it sets.
 */
#include "meals/list/model/MealsListScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"

void MealsListScreenModel::init()
{
    _favorites = &FavoriteManager::getInstance();
    _recipes = &RecipeManager::getInstance();
}

QString MealsListScreenModel::screenName() const
{
    return AppScreenName::MEALS_LIST;
}

QList<std::shared_ptr<const Recipe>> MealsListScreenModel::getMealsByCategory(const QString& category,
                                                                              bool favoritesOnly) const
{
    QList<std::shared_ptr<const Recipe>> meals = _recipes->getRecipesByCategory(category);
    if (favoritesOnly) {
        // Works on the local list, so the catalogue's own list is not changed.
        meals.removeIf([&](const std::shared_ptr<const Recipe>& recipe) {
            return !checkForFavoriteByMealID(category, recipe->id());
        });
    }
    return meals;
}

bool MealsListScreenModel::checkForFavoriteByMealID(const QString& category, const QString& mealID) const
{
    return _favorites->checkForFavoriteByRecipeID(category, mealID);
}

// Counts the filtered list itself, so the result matches the rows a favourites view gets: five
// recipes with two marked give 2.
int MealsListScreenModel::getFavoritesCountForCategory(const QString& category) const
{
    return int(getMealsByCategory(category, true).size());
}
