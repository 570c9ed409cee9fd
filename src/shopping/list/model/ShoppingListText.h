#pragma once

#include "shopping/list/model/ShoppingListScreenModel.h"

#include <QDate>
#include <QList>
#include <QString>

// The shopping list as plain text to send or paste: a line naming its dates, then
// each store category in the list's order with one line per item still to buy.
// Checked items are left out.
class ShoppingListText
{
public:
    static inline const QString SUBJECT = QStringLiteral("Shopping List");
    static inline const QString ALL_CHECKED = QStringLiteral("Everything on this list is checked off.");

    static QString build(const QList<QDate>& dates, const ShoppingListScreenModel::ShoppingLists& lists);
};
