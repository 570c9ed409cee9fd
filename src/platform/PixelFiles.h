#pragma once

#include <QImage>
#include <QString>

// Drawings kept as files in the cache folder, so that artwork which never changes is drawn
// once per device and app version. Pixels are stored exactly as drawn (no conversion), and a
// file that is missing, cut short or from another key reads as nothing.
class PixelFiles
{
public:
    // The pixels kept under key for this app version and build, or a null image.
    static QImage load(const QString& key);
    // Keeps pixels under key for this app version and build, written atomically over any older file.
    static void save(const QString& key, const QImage& pixels);
};
