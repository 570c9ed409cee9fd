/*
 * Resolves the storage folder and settles it before handing out its path; two function-local
 * statics remember the location and the path last settled.
 */
#include "platform/StorageFolder.h"

#include "platform/FolderLocation.h"
#include "platform/StorageFolderSwitch.h"

#include <QDir>
#include <QFile>

namespace {
FolderLocation& folder()
{
    static FolderLocation location(QStandardPaths::AppDataLocation);
    return location;
}

// The folder last settled; another one is settled on its first use.
QString& settled()
{
    static QString path;
    return path;
}
}

QString StorageFolder::path()
{
    const QString path = folder().path();
    if (settled() != path) {
        // Recorded before settling, so a path() call made meanwhile would not start it again.
        settled() = path;
        StorageFolderSwitch::settle(path);
    }
    return path;
}

QString StorageFolder::filePath(const QString& fileName)
{
    return QDir(path()).filePath(fileName);
}

void StorageFolder::setPath(const QString& path)
{
    folder().setPath(path);
    // Makes the next path() settle again, even for an unchanged folder.
    settled().clear();
}

QString StorageFolder::moveAside(const QString& filePath)
{
    // Takes the first free number: beside -1 and -2, the file becomes -3.
    for (int n = 1;; ++n) {
        const QString target = filePath + QStringLiteral(".unreadable-") + QString::number(n);
        if (!QFile::exists(target)) {
            return QFile::rename(filePath, target) ? target : QString();
        }
    }
}
