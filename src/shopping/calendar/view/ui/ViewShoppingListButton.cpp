/*
 * Fixes the pill's dimensions and text size; the owner sets the caption.
 */
#include "shopping/calendar/view/ui/ViewShoppingListButton.h"

namespace {
constexpr qreal TEXT_SIZE = 50;
}

ViewShoppingListButton::ViewShoppingListButton(QGraphicsItem* parent)
    : PillButton(WIDTH, HEIGHT, TEXT_SIZE, parent)
{
}
