#pragma once

#include "shopping/calendar/view/modal/ShoppingCalendarModal.h"

// Asked before a list is built from new dates while own items are stored: keep them
// on the new list ("keep_items") or drop them ("drop_items").
class KeepOwnItems : public ShoppingCalendarModal
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Your Own Items");
    static inline const QString KEEP_TEXT = QStringLiteral("Keep Them");
    static inline const QString DROP_TEXT = QStringLiteral("Drop Them");

    // count: how many own items the last list has.
    explicit KeepOwnItems(int count, QGraphicsItem* parent = nullptr);

    // "You added 2 items of your own to the last list. Keep them on the new one?"
    static QString prompt(int count);
};
