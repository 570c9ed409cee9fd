/*
 * Asks whether the shopper's own items go onto the new list, by giving the base class a prompt
 * worded for their number and two answers, each with the event it sends.
 */
#include "shopping/calendar/view/modal/KeepOwnItems.h"

// prompt must stay static, because it is called before the base class is constructed.
KeepOwnItems::KeepOwnItems(int count, QGraphicsItem* parent)
    : ShoppingCalendarModal(TITLE, prompt(count),
                            {{KEEP_TEXT, true, ShoppingCalendarEvent::KEEP_OWN_ITEMS},
                             {DROP_TEXT, false, ShoppingCalendarEvent::DROP_OWN_ITEMS}},
                            parent)
{
}

QString KeepOwnItems::prompt(int count)
{
    return (count == 1 ? QStringLiteral("You added 1 item of your own to the last list.")
                       : QStringLiteral("You added %1 items of your own to the last list.").arg(count))
        + QStringLiteral(" Keep them on the new one?");
}
