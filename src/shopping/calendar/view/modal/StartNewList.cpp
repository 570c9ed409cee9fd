/*
 * Gives the base modal two bold answers, whose event types the screen's handleStartModal tells
 * apart.
 */
#include "shopping/calendar/view/modal/StartNewList.h"

StartNewList::StartNewList(QGraphicsItem* parent)
    : ShoppingCalendarModal(TITLE, PROMPT,
                            {{RETURN_TEXT, true, ShoppingCalendarEvent::GET_SHOPPING_LIST},
                             {CREATE_TEXT, true, ShoppingCalendarEvent::START_SHOPPING_LIST}},
                            parent)
{
}
