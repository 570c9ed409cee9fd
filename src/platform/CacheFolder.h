#pragma once

#include <QString>

// The application cache folder: files the app can make again, such as drawings kept between
// starts. The platform may empty it at any time.
class CacheFolder
{
public:
    // The folder, created on first use (the platform's cache location unless overridden).
    static QString path();
    // Full path of a file inside the folder.
    static QString filePath(const QString& fileName);
    // Points the folder elsewhere (tests use a temporary folder); empty restores the default.
    static void setPath(const QString& folder);
};
