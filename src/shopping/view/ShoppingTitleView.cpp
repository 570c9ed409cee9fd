/*
 * Hands EditTitleBar the title text, the shopping list's screen name and the two edit event types,
 * and supplies the title name.
 */
#include "shopping/view/ShoppingTitleView.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/AppTitleName.h"
#include "shopping/event/ShoppingListEvent.h"

ShoppingTitleView::ShoppingTitleView(QGraphicsItem* parent)
    : EditTitleBar(TITLE, AppScreenName::SHOPPING_LIST, ShoppingListEvent::EDIT_LIST,
                   ShoppingListEvent::DONE_WITH_LIST, parent)
{
}

QString ShoppingTitleView::titleName() const
{
    return AppTitleName::SHOPPING_LIST;
}
