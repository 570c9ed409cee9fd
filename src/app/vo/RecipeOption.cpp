#include "app/vo/RecipeOption.h"

RecipeOption::RecipeOption(const QString& id, const QString& name)
    : _id(id)
    , _name(name)
{
}

void RecipeOption::attachIngredient(RecipeIngredient line)
{
    // Nearly every option holds one line: an exact first allocation spares
    // the list's growth reserve.
    if (_ingredients.isEmpty()) {
        _ingredients.reserve(1);
    }
    _ingredients.append(std::move(line));
}
