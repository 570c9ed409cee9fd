/*
 * Locates the cache folder, measures it and trims it. Counting and trimming share one listing and
 * one test for what is a kept file, so usage reports the same files that keepWithin holds to the
 * budget. Writes under way are recognised by name and stay out of both.
 */
#include "platform/CacheFolder.h"

#include "platform/CacheFolderFile.h"
#include "platform/FolderLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// Made on first use and shared by path, filePath and setPath.
FolderLocation& folder()
{
    static FolderLocation location(QStandardPaths::CacheLocation);
    return location;
}

// Every entry of the folder but its subfolders: links (to folders too) and pipes included.
QFileInfoList entries(const QString& path)
{
    QFileInfoList found =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // isDir follows links, so the extra link test keeps a link to a folder in the list.
    found.removeIf([](const QFileInfo& entry) { return entry.isDir() && !entry.isSymLink(); });
    return found;
}

// A file the folder's bound counts: a regular file that is not a write under way.
bool isKeptFile(const QFileInfo& entry)
{
    return !entry.isSymLink() && entry.isFile() && !CacheFolderFile::isTemporary(entry.fileName());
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

CacheFolder::Usage CacheFolder::usage()
{
    Usage usage;
    for (const QFileInfo& entry : entries(path())) {
        if (isKeptFile(entry)) {
            ++usage.files;
            usage.bytes += entry.size();
        }
    }
    return usage;
}

void CacheFolder::removeTemporaries()
{
    for (const QFileInfo& entry : entries(path())) {
        if (CacheFolderFile::isTemporary(entry.fileName())) {
            QFile::remove(entry.filePath());
        }
    }
}

// Uses only the folder passed in, not the shared location, once the default argument has been
// evaluated.
void CacheFolder::keepWithin(qint64 budget, const QString& folder)
{
    QFileInfoList kept;
    qint64 bytes = 0;
    for (const QFileInfo& entry : entries(folder)) {
        if (isKeptFile(entry)) {
            kept << entry;
            bytes += entry.size();
        } else if (!CacheFolderFile::isTemporary(entry.fileName())) {
            // Removes a link itself, never what it points to.
            QFile::remove(entry.filePath());
        }
    }
    // Oldest first by modification time, which CacheFolderFile::touch renews on use.
    std::sort(kept.begin(), kept.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo& entry : kept) {
        // Checked before each removal: with a budget of 100 and files of 60, 50 and 30 from oldest
        // to newest, removing the 60 leaves 80 and the loop stops.
        if (bytes <= budget) {
            break;
        }
        // A file that can't be removed still counts, so the next oldest goes instead.
        if (QFile::remove(entry.filePath())) {
            bytes -= entry.size();
        }
    }
}
