#pragma once

#include <QString>

// The application cache folder: files the app can make again, such as drawings kept between
// starts. The platform may empty it at any time, and the app keeps it within a budget.
class CacheFolder
{
public:
    // What the folder holds.
    struct Usage
    {
        int files = 0;
        qint64 bytes = 0;
    };

    // The folder, created on first use (the platform's cache location unless overridden).
    static QString path();
    // Full path of a file inside the folder.
    static QString filePath(const QString& fileName);
    // Points the folder elsewhere (tests use a temporary folder); empty restores the default.
    static void setPath(const QString& folder);

    // Its files and their bytes.
    static Usage usage();
    // Removes the temporaries left by interrupted writes: for start-up, before any write.
    static void removeTemporaries();
    // Removes the least recently used files until the rest fit in budget bytes, and anything
    // that is neither a file nor a folder (a link, a pipe). Safe on any thread with folder
    // given (writes under way are left alone).
    static void keepWithin(qint64 budget, const QString& folder = path());
};
