#pragma once

#include "shopping/calendar/view/modal/ShoppingCalendarModal.h"

// Asked on arrival while a finished shopping list is stored: return to it
// ("get_list") or start a new one ("start_list"). There is no way to cancel.
class StartNewList : public ShoppingCalendarModal
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Shopping List");
    static inline const QString PROMPT =
        QStringLiteral("Would you like to return to your most recent shopping list or create a new one?");
    static inline const QString RETURN_TEXT = QStringLiteral("Return to Recent List");
    static inline const QString CREATE_TEXT = QStringLiteral("Create New List");

    explicit StartNewList(QGraphicsItem* parent = nullptr);
};
