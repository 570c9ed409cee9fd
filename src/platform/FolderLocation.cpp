/*
 * Works out the folder afresh on each call, so a change through setPath() applies from the next
 * path() or filePath().
 */
#include "platform/FolderLocation.h"

#include <QDir>

FolderLocation::FolderLocation(QStandardPaths::StandardLocation location)
    : _location(location)
{
}

QString FolderLocation::path() const
{
    const QString folder = _override.isEmpty() ? QStandardPaths::writableLocation(_location) : _override;
    // Creates missing parent folders too, and succeeds when the folder already exists.
    QDir().mkpath(folder);
    return folder;
}

QString FolderLocation::filePath(const QString& fileName) const
{
    return QDir(path()).filePath(fileName);
}

void FolderLocation::setPath(const QString& folder)
{
    _override = folder;
}
