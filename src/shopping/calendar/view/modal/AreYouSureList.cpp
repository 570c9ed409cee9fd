/*
 * Pairs each button text with the event type that the screen's handleWarningModal acts on, and
 * leaves only Cancel unbolded.
 */
#include "shopping/calendar/view/modal/AreYouSureList.h"

AreYouSureList::AreYouSureList(QGraphicsItem* parent)
    : ShoppingCalendarModal(TITLE, PROMPT,
                            {{GET_TEXT, true, ShoppingCalendarEvent::GET_SHOPPING_LIST},
                             {REVIEW_TEXT, true, ShoppingCalendarEvent::REVIEW_MEALS},
                             {CANCEL_TEXT, false, ShoppingCalendarEvent::CANCEL}},
                            parent)
{
}
