#include "shopping/list/model/ShoppingListText.h"

#include "app/constants/IngredientTypes.h"
#include "utils/IngredientQuantity.h"
#include "utils/DateRangeText.h"

#include <QStringList>

QString ShoppingListText::build(const QList<QDate>& dates, const ShoppingListScreenModel::ShoppingLists& lists)
{
    QStringList lines{dates.isEmpty() ? SUBJECT : SUBJECT + QStringLiteral(" for ") + DateRangeText::of(dates)};
    bool anyItem = false;
    for (const QString& type : IngredientTypes::ALL) {
        const auto entries = lists.constFind(type);
        if (entries == lists.constEnd()) {
            continue;
        }
        QStringList items;
        for (const ShoppingListScreenModel::Entry& entry : entries.value()) {
            if (!entry.checked) {
                items << IngredientQuantity::lineText(entry.ingredient);
            }
        }
        if (!items.isEmpty()) {
            lines << QString() << type << items;
            anyItem = true;
        }
    }
    if (!anyItem) {
        lines << QString() << ALL_CHECKED;
    }
    return lines.join(u'\n');
}
