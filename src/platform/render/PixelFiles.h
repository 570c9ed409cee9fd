#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Drawings kept as files in the cache folder, so that artwork which never changes is drawn
// once per device and app version. Each file holds a header with its key, pixel format, size,
// the length of the LZ4 stream that follows and a checksum of the decompressed pixels, then
// that stream. Nothing read is trusted: a file that does not match in every one (that is no
// regular file of the header's and stream's size, or whose stream does not decompress to
// exactly the pixels) is removed and reads as nothing.
// The folder is kept within RenderBudget::CACHE_FOLDER_BYTES, least recently used files going.
class PixelFiles
{
public:
    // The one format pixels are kept in, as drawings are made.
    static constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;

    // Where a drawing is kept, under which key (with this app version and build) and at which
    // size in pixels: worked out on the GUI thread (it reads the device and the cache folder),
    // then usable on any thread.
    struct Place
    {
        QString file;
        QString key;
        QSize pixels;
        bool operator==(const Place&) const = default;
    };
    static Place place(const QString& drawing, const QString& key, const QSize& pixels);

    // The pixels kept there under its key; else a null image.
    static QImage load(const Place& place);
    // Whether pixels are kept there under its key, without reading them.
    static bool holds(const Place& place);
    // Keeps pixels of the place's size there under its key, replacing what was kept: one file a
    // drawing, so pixels made another way or by another build are replaced.
    static void save(const Place& place, const QImage& pixels);
    // For start-up: removes what interrupted writes left, and keeps the folder within its budget.
    static void tidyFolder();
};
