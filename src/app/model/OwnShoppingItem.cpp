/*
 * Gives a shopping line its display text and carries it to and from JSON. Both directions share
 * the key constants below, so what toJson() writes is what fromJson() looks for.
 */
#include "app/model/OwnShoppingItem.h"

#include <QStringList>

namespace {
const QString ID = QStringLiteral("id");
const QString NAME = QStringLiteral("name");
const QString AMOUNT = QStringLiteral("amount");
const QString UNIT = QStringLiteral("unit");
const QString SECTION = QStringLiteral("section");
const QString CHECKED = QStringLiteral("checked");
}

QString OwnShoppingItem::text() const
{
    QStringList parts;
    if (!amount.trimmed().isEmpty()) {
        parts << amount.trimmed();
        // A unit counts only beside an amount: "2" and "packs" give "2 packs Coffee", but "packs"
        // alone gives just "Coffee".
        if (!unit.trimmed().isEmpty()) {
            parts << unit.trimmed();
        }
    }
    return (parts << name.trimmed()).join(u' ');
}

QJsonObject OwnShoppingItem::toJson() const
{
    return QJsonObject{{ID, id}, {NAME, name}, {AMOUNT, amount}, {UNIT, unit}, {SECTION, section}, {CHECKED, checked}};
}

std::optional<OwnShoppingItem> OwnShoppingItem::fromJson(const QJsonObject& object)
{
    const QJsonValue id = object.value(ID);
    const QJsonValue name = object.value(NAME);
    const QJsonValue amount = object.value(AMOUNT);
    const QJsonValue unit = object.value(UNIT);
    const QJsonValue section = object.value(SECTION);
    const QJsonValue checked = object.value(CHECKED);
    // A missing member reads as undefined and fails its type test, so all six must be present.
    // Amount, unit and section may be empty texts; a name of spaces alone is refused.
    if (!id.isString() || id.toString().isEmpty() || !name.isString() || name.toString().trimmed().isEmpty()
        || !amount.isString() || !unit.isString() || !section.isString() || !checked.isBool()) {
        return std::nullopt;
    }
    return OwnShoppingItem{id.toString(), name.toString(), amount.toString(), unit.toString(), section.toString(),
                           checked.toBool()};
}
