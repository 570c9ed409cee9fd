/*
 * Joins the recipe picked in the session with the option choices made on the screen. The choices
 * live in a map here and leave the recipe itself untouched; meal() combines the two with the
 * favourite mark. Without a recipe the queries answer with empty values, zero or false, so callers
 * need no check of their own.
 */
#include "meals/detail/model/MealsDetailScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"

void MealsDetailScreenModel::init()
{
    // Choices belong to one visit: step numbers of an earlier recipe would otherwise be applied to
    // the new one.
    _stepOptions.clear();
    const std::shared_ptr<const Recipe>& picked = SessionManager::recipe();
    // Only the id is taken from the session's recipe; the object kept is the one the catalogue
    // returns.
    _mealRecipe = picked ? RecipeManager::getInstance().getRecipeByMealID(picked->id()) : nullptr;
}

QString MealsDetailScreenModel::screenName() const
{
    return AppScreenName::MEALS_DETAIL;
}

QString MealsDetailScreenModel::mealName() const
{
    return _mealRecipe ? _mealRecipe->name() : QString();
}

QString MealsDetailScreenModel::mealArtSrcName() const
{
    return _mealRecipe ? _mealRecipe->artSrcName() : QString();
}

bool MealsDetailScreenModel::isAFavorite() const
{
    return _mealRecipe
           && FavoriteManager::getInstance().checkForFavoriteByRecipeID(SessionManager::mealCategory(),
                                                                        _mealRecipe->id());
}

bool MealsDetailScreenModel::hasOptions() const
{
    return numOptions() > 0;
}

int MealsDetailScreenModel::numOptions() const
{
    // The recipe's count is one higher than its number of choice steps: 3 means steps 1 and 2.
    return _mealRecipe ? _mealRecipe->numOptions() - 1 : 0;
}

Meal MealsDetailScreenModel::meal() const
{
    return Meal(_mealRecipe, _stepOptions, isAFavorite());
}

void MealsDetailScreenModel::setOption(int step, const QString& optionID)
{
    // Choosing again at the same step replaces the earlier option.
    _stepOptions.insert(step, optionID);
}

void MealsDetailScreenModel::removeOption(int step)
{
    _stepOptions.remove(step);
}

QList<MealIngredientLines::Line> MealsDetailScreenModel::ingredientLines() const
{
    return _mealRecipe ? MealIngredientLines::build(*_mealRecipe, _stepOptions) : QList<MealIngredientLines::Line>();
}

QList<RecipeOption> MealsDetailScreenModel::getOptionSet(int step) const
{
    return _mealRecipe ? _mealRecipe->getOptionSetByNumber(step) : QList<RecipeOption>();
}

bool MealsDetailScreenModel::toggleFavorite()
{
    if (!_mealRecipe) {
        return false;
    }
    FavoriteManager& favorites = FavoriteManager::getInstance();
    const QString& category = SessionManager::mealCategory();
    if (favorites.checkForFavoriteByRecipeID(category, _mealRecipe->id())) {
        favorites.removeFavorite(category, _mealRecipe->id());
        return false;
    }
    favorites.addFavorite(category, _mealRecipe->id());
    return true;
}
