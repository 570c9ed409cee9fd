#pragma once

#include <QJsonObject>
#include <QJsonValue>

// The shopper's part of a backup: the kitchen staples, the number of people, the own
// items and the aisle order, each as stored in the local store (those never set are
// left out, so a restore leaves them unset).
class ShopperDataBackup
{
public:
    // The member of the backup document that holds this part.
    static inline const QString KEY = QStringLiteral("shopper");

    static QJsonObject part();
    // Whether the value has the part's shape.
    static bool isPart(const QJsonValue& value);
    // Stores every member of the part as it is, and unsets those it lacks.
    static void restore(const QJsonObject& part);
};
