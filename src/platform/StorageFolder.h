#pragma once

#include <QString>

// The application storage folder: where the local store and the app's files live.
class StorageFolder
{
public:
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
