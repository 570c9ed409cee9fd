/*
 * Forwards path requests to one FolderLocation shared by the whole process and built on first use,
 * and renames unreadable files beside the original.
 */
#include "platform/StorageFolder.h"

#include "platform/FolderLocation.h"

#include <QFile>

namespace {
FolderLocation& folder()
{
    static FolderLocation location(QStandardPaths::AppDataLocation);
    return location;
}
}

QString StorageFolder::path()
{
    return folder().path();
}

QString StorageFolder::filePath(const QString& fileName)
{
    return folder().filePath(fileName);
}

void StorageFolder::setPath(const QString& path)
{
    folder().setPath(path);
}

QString StorageFolder::moveAside(const QString& filePath)
{
    // Counts up to the first free name, so earlier copies survive: with ".unreadable-1" present,
    // the file becomes ".unreadable-2".
    for (int n = 1;; ++n) {
        const QString target = filePath + QStringLiteral(".unreadable-") + QString::number(n);
        if (!QFile::exists(target)) {
            return QFile::rename(filePath, target) ? target : QString();
        }
    }
}
