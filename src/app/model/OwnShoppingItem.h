#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A line the user adds to the shopping list himself: a name, optionally an amount
// with a unit, and the section it is shown in.
struct OwnShoppingItem
{
    // "own-" and a number, never one of the catalogue's ids.
    QString id;
    QString name;
    // As typed ("2", "1 1/2"); empty when none was given.
    QString amount;
    QString unit;
    QString section;
    bool checked = false;

    // The row text: "2 packs Coffee", or the name alone.
    QString text() const;
    QJsonObject toJson() const;
    // None when the object lacks an id or a name, or has a member of the wrong type.
    static std::optional<OwnShoppingItem> fromJson(const QJsonObject& object);
};
