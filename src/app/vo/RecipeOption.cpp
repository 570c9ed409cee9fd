#include "app/vo/RecipeOption.h"

RecipeOption::RecipeOption(const QString& id, const QString& name)
    : _id(id)
    , _name(name)
{
}

void RecipeOption::attachIngredient(RecipeIngredient line)
{
    _ingredients.append(std::move(line));
}
