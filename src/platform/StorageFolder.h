#pragma once

#include <QString>

// The application storage folder: where the local store and the app's files live. On first
// use (and after each setPath) a change of several files interrupted in an earlier run is
// completed or rolled back and the temporaries of interrupted writes are removed, before any
// file is read.
class StorageFolder
{
public:
    // The most any one store file holds; a larger one is neither written nor read.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;

    // The folder, created on first use (the platform's app data location unless overridden).
    static QString path();
    // Full path of a file inside the folder.
    static QString filePath(const QString& fileName);
    // Points the folder elsewhere (tests use a temporary folder); empty restores the default.
    static void setPath(const QString& folder);
    // Keeps an unreadable file for inspection: renames it to "<name>.unreadable-<n>" and returns
    // the new path, or "" when the file could not be renamed.
    static QString moveAside(const QString& filePath);
};
