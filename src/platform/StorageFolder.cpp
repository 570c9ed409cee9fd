#include "platform/StorageFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
QString& overridePath()
{
    static QString folder;
    return folder;
}
}

QString StorageFolder::path()
{
    QString folder = overridePath();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(folder);
    return folder;
}

QString StorageFolder::filePath(const QString& fileName)
{
    return QDir(path()).filePath(fileName);
}

void StorageFolder::setPath(const QString& folder)
{
    overridePath() = folder;
}

QString StorageFolder::moveAside(const QString& filePath)
{
    for (int n = 1;; ++n) {
        const QString target = filePath + QStringLiteral(".unreadable-") + QString::number(n);
        if (!QFile::exists(target)) {
            return QFile::rename(filePath, target) ? target : QString();
        }
    }
}
