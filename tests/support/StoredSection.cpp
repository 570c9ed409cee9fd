/*
 * Parses the store's whole JSON file anew on every call, so it sees only what has been written to
 * disk.
 */
#include "StoredSection.h"

#include "app/constants/AppConfig.h"
#include "platform/LocalStore.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject StoredSection::read(const QString& key)
{
    QFile file(LocalStore::get(AppConfig::APP_NAME).filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return QJsonObject();
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(key).toObject();
}
