#pragma once

#include "app/model/BackupPart.h"

#include <QJsonObject>
#include <QJsonValue>

// The shopper's part of a backup: the kitchen staples, the number of people, the own
// items and the aisle order, each as stored in the local store (those never set are
// left out, so a restore leaves them unset). Backups from before this part leave what
// is stored of it as it is.
class ShopperDataBackup : public BackupPart
{
public:
    // The member of the backup document that holds this part.
    static inline const QString KEY = QStringLiteral("shopper");

    void addTo(QJsonObject& backup) const override;
    Check restoreFrom(const QJsonObject& backup, LocalStoreChange& change) override;

private:
    // Whether the value has the part's shape.
    static bool isPart(const QJsonValue& value);
};
