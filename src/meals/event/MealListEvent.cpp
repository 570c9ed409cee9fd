/*
 * Stores the event's type, category and favourites filter exactly as given.
 */
#include "meals/event/MealListEvent.h"

MealListEvent::MealListEvent(const QString& type, const QString& mealCategory, bool mealFavorites)
    : _type(type)
    , _mealCategory(mealCategory)
    , _mealFavorites(mealFavorites)
{
}
