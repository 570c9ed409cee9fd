// A pixel file's stream under a header that matches its place: read, decompressed and checked.
#include "FuzzInput.h"

#include "platform/CacheFolder.h"
#include "platform/render/PixelFiles.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace {
// Where a header's stream length lies, and where its stream begins.
constexpr qint64 LENGTH_AT = 36;
constexpr qint64 STREAM_AT = 48;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    static QTemporaryDir cache;
    CacheFolder::setPath(cache.path());
    const QSize pixels(24, 16);
    const PixelFiles::Place place = PixelFiles::place(QStringLiteral("fuzz"), QStringLiteral("key"), pixels);
    // A file kept for real gives the header; the input follows it as the stream.
    static const QByteArray header = [&place, &pixels] {
        QImage image(pixels, PixelFiles::FORMAT);
        image.fill(Qt::darkGreen);
        PixelFiles::save(place, image);
        QFile kept(place.file);
        return kept.open(QIODevice::ReadOnly) ? kept.read(STREAM_AT) : QByteArray();
    }();
    if (header.size() != STREAM_AT) {
        return 0;
    }
    const quint32 length = qToBigEndian(quint32(size));
    QByteArray file = header;
    file.replace(LENGTH_AT, sizeof(length), reinterpret_cast<const char*>(&length), sizeof(length));
    file += fuzz::bytes(data, size);
    QFile crafted(place.file);
    if (!crafted.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    crafted.write(file);
    crafted.close();
    (void)PixelFiles::holds(place);
    const QImage read = PixelFiles::load(place);
    if (!read.isNull() && read.size() != pixels) {
        __builtin_trap();
    }
    return 0;
}
