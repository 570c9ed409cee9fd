#pragma once

#include "shopping/list/model/ShoppingListScreenModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The shopping list as plain text to send or paste: a line naming its dates and, for
// more than one, the people it is for; then each section in the given order with one
// line per item still to buy. Checked items are left out.
class ShoppingListText
{
public:
    static inline const QString SUBJECT = QStringLiteral("Shopping List");
    static inline const QString ALL_CHECKED = QStringLiteral("Everything on this list is checked off.");

    static QString build(const QList<QDate>& dates, int people, const QStringList& order,
                         const ShoppingListScreenModel::ShoppingLists& lists);
    // "for 3 people" above one, else empty.
    static QString forPeople(int people);
};
