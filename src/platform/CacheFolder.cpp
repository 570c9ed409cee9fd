/*
 * Passes each call to one shared FolderLocation for the platform's cache location, built on first
 * use.
 */
#include "platform/CacheFolder.h"

#include "platform/FolderLocation.h"

namespace {
FolderLocation& folder()
{
    static FolderLocation location(QStandardPaths::CacheLocation);
    return location;
}
}

QString CacheFolder::path()
{
    return folder().path();
}

QString CacheFolder::filePath(const QString& fileName)
{
    return folder().filePath(fileName);
}

void CacheFolder::setPath(const QString& path)
{
    folder().setPath(path);
}
