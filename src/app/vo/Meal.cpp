/*
 * Copies the id out of the recipe at construction, so id() needs no recipe to answer.
 */
#include "app/vo/Meal.h"

Meal::Meal(std::shared_ptr<const Recipe> recipe, const QMap<int, QString>& options, bool favorite)
    : _recipe(std::move(recipe))
    , _options(options)
    , _isFavorite(favorite)
{
    if (_recipe) {
        _id = _recipe->id();
    }
}
