#pragma once

#include <QImage>
#include <QString>

// Drawings kept as files in the cache folder, so that artwork which never changes is drawn
// once per device and app version. Pixels are stored exactly as drawn (no conversion), and a
// file that is missing, cut short or from another key reads as nothing.
class PixelFiles
{
public:
    // Where a drawing is kept and under which key, with this app version and build: worked out
    // on the GUI thread (it reads the device and the cache folder), then usable on any thread.
    struct Place
    {
        QString file;
        QString key;
        bool operator==(const Place&) const = default;
    };
    static Place place(const QString& drawing, const QString& key);

    // The pixels kept there under its key; else a null image.
    static QImage load(const Place& place);
    // Whether pixels are kept there under its key, without reading them.
    static bool holds(const Place& place);
    // Keeps pixels there under its key, written atomically over what was kept: one file a
    // drawing, so pixels made another way or by another build are replaced.
    static void save(const Place& place, const QImage& pixels);
};
