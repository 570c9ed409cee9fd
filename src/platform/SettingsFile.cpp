/*
 * Looks a setting up by reading the candidate files afresh on each call, so an edited file counts
 * from the next lookup. Files are tried in order of priority, and each key is resolved separately,
 * so a later file can supply what an earlier one lacks.
 */
#include "platform/SettingsFile.h"

#include "platform/DebugLog.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

namespace {
// A settings file holds a few lines; anything much bigger is not one.
constexpr qint64 MAX_SETTINGS_BYTES = 64 * 1024;

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QStringList settingsFiles()
{
    if (!folderOverride().isEmpty()) {
        const QString path = QDir(folderOverride()).filePath(SettingsFile::FILE_NAME);
        return QFileInfo(path).isFile() ? QStringList{path} : QStringList();
    }
    return QStandardPaths::locateAll(QStandardPaths::AppConfigLocation, SettingsFile::FILE_NAME);
}
}

std::optional<QString> SettingsFile::text(const QString& key)
{
    for (const QString& path : settingsFiles()) {
        const std::optional<QByteArray> bytes = TextFile::read(path, MAX_SETTINGS_BYTES);
        // A failed read becomes an empty document, so it is logged and skipped just like malformed
        // JSON.
        const QJsonDocument document = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
        if (!document.isObject()) {
            DebugLog::log(QStringLiteral("Settings file skipped, not a JSON object: ") + path);
            continue;
        }
        const QJsonValue value = document.object().value(key);
        // An empty text still counts as found. With 5 in the first file and "5" in the second, the
        // number is logged and "5" returned.
        if (value.isString()) {
            return value.toString();
        }
        if (!value.isUndefined()) {
            DebugLog::log(QStringLiteral("Setting \"%1\" skipped, not a text: %2").arg(key, path));
        }
    }
    return std::nullopt;
}

void SettingsFile::setFolder(const QString& folder)
{
    folderOverride() = folder;
}
