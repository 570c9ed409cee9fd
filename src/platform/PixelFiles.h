#pragma once

#include <QImage>
#include <QString>

// Drawings kept as files in the cache folder, so that artwork which never changes is drawn
// once per device and app version. Pixels are stored exactly as drawn (no conversion), and a
// file that is missing, cut short or from another key reads as nothing.
class PixelFiles
{
public:
    // The pixels kept for drawing, if made under key by this app version and build; else a
    // null image.
    static QImage load(const QString& drawing, const QString& key);
    // Keeps pixels for drawing, made under key, written atomically over what was kept for it:
    // one file a drawing, so pixels made another way or by another build are replaced.
    static void save(const QString& drawing, const QString& key, const QImage& pixels);
};
