#pragma once

#include <QDate>
#include <QJsonArray>
#include <QList>

// The dates the stored shopping list was built for, kept in the local store under
// "shoppingListDates" as calendar date keys; lists built before it was kept have none.
class ShoppingListDates
{
public:
    static inline const QString KEY = QStringLiteral("shoppingListDates");

    // The dates of the list; empty when unknown.
    static QList<QDate> load();
    // Remembers the dates of a newly built list (none clears them). Writes.
    static void store(const QList<QDate>& dates);
    // The dates as stored: their calendar date keys.
    static QJsonArray keysOf(const QList<QDate>& dates);
};
