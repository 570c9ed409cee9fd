/*
 * Copies its arguments once and offers no setters, so relaying an event leaves its contents
 * unchanged.
 */
#include "shopping/event/ShoppingListEvent.h"

ShoppingListEvent::ShoppingListEvent(const QString& type, const QString& categoryID, const QString& ingredientID,
                                     bool bubbles)
    : _type(type)
    , _categoryID(categoryID)
    , _ingredientID(ingredientID)
    , _bubbles(bubbles)
{
}
