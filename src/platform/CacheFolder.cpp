#include "platform/CacheFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& overridePath()
{
    static QString folder;
    return folder;
}
}

QString CacheFolder::path()
{
    QString folder = overridePath();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    QDir().mkpath(folder);
    return folder;
}

QString CacheFolder::filePath(const QString& fileName)
{
    return QDir(path()).filePath(fileName);
}

void CacheFolder::setPath(const QString& folder)
{
    overridePath() = folder;
}
