#pragma once

#include <QString>

// The answers of the shopping calendar's modal questions. Carries its type only
// and does not bubble: the screen listens on the open modal itself.
class ShoppingCalendarEvent
{
public:
    static inline const QString GET_SHOPPING_LIST = QStringLiteral("get_list");
    static inline const QString START_SHOPPING_LIST = QStringLiteral("start_list");
    static inline const QString REVIEW_MEALS = QStringLiteral("review");
    static inline const QString CANCEL = QStringLiteral("cancel");
    // Whether a list built from new dates keeps the user's own items.
    static inline const QString KEEP_OWN_ITEMS = QStringLiteral("keep_items");
    static inline const QString DROP_OWN_ITEMS = QStringLiteral("drop_items");

    explicit ShoppingCalendarEvent(const QString& type);

    const QString& type() const { return _type; }

private:
    QString _type;
};
