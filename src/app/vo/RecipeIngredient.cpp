/*
 * Fills in the id, and the name if none was given, from the ingredient. Without an ingredient the
 * id stays empty and the name stays as passed.
 */
#include "app/vo/RecipeIngredient.h"

RecipeIngredient::RecipeIngredient(std::shared_ptr<const Ingredient> ingredient, double amount,
                                   const QString& displayName, const QString& recommendation)
    : _ingredient(std::move(ingredient))
    , _amount(amount)
    , _name(displayName)
    , _recommendation(recommendation)
{
    if (_ingredient) {
        _id = _ingredient->id();
        if (_name.isEmpty()) {
            _name = _ingredient->singularName();
        }
    }
}
