/*
 * Builds the shared text as a list of lines joined with newlines, walking the given section order
 * because the hash of sections has none of its own.
 */
#include "shopping/list/model/ShoppingListText.h"

#include "utils/DateRangeText.h"

QString ShoppingListText::build(const QList<QDate>& dates, int people, const QStringList& order,
                                const ShoppingListScreenModel::ShoppingLists& lists)
{
    QString heading = dates.isEmpty() ? SUBJECT : SUBJECT + QStringLiteral(" for ") + DateRangeText::of(dates);
    if (people > 1) {
        // With dates and 3 people the heading ends in ", for 3 people"; without dates it ends in "
        // for 3 people".
        heading += (dates.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + forPeople(people);
    }
    QStringList lines{heading};
    bool anyItem = false;
    for (const QString& type : order) {
        const auto entries = lists.constFind(type);
        if (entries == lists.constEnd()) {
            continue;
        }
        QStringList items;
        for (const ShoppingListScreenModel::Entry& entry : entries.value()) {
            if (!entry.checked) {
                items << entry.text;
            }
        }
        // A section whose rows are all checked adds neither its name nor a blank line.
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

QString ShoppingListText::forPeople(int people)
{
    return people > 1 ? QStringLiteral("for %1 people").arg(people) : QString();
}
