#include "platform/render/PixelFiles.h"

#include "platform/CacheFolder.h"
#include "platform/CacheFolderFile.h"
#include "platform/Device.h"
#include "platform/render/RenderBudget.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <lz4.h>

#include <optional>

namespace {
constexpr quint32 MAGIC = 0x44505833; // "DPX3": pixels LZ4-compressed
constexpr QCryptographicHash::Algorithm KEY_HASH = QCryptographicHash::Sha1;
constexpr qint64 KEY_HASH_BYTES = 20;
// Magic, key hash, format, width, height, compressed length, checksum.
constexpr qint64 HEADER_BYTES = 4 + KEY_HASH_BYTES + 4 + 4 + 4 + 4 + 8;
// A fixed seed takes the runtime's fastest hash, the same in every process of this build.
constexpr size_t CHECKSUM_SEED = 0x5d1f3a27;

// The executable's time stands for its build: artwork changed without a new version
// number (while developing) is drawn again too.
QString buildStamp()
{
    static const QString stamp = QString::number(
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch());
    return stamp;
}

QString versionedKey(const QString& key)
{
    return Device::instance().appVersion() + u'|' + buildStamp() + u'|' + key;
}

QString fileFor(const QString& drawing)
{
    const QByteArray hash = QCryptographicHash::hash(drawing.toUtf8(), QCryptographicHash::Sha1).toHex();
    return CacheFolder::filePath(QStringLiteral("pixels-") + QString::fromLatin1(hash) + QStringLiteral(".bin"));
}

// The bytes of pixels of size, or none when no file keeps so many: a kept stream is never
// longer than its pixels, so the pixels bound every allocation a file can ask for.
std::optional<qint64> pixelBytes(const QSize& size)
{
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.isEmpty() || bytes > LZ4_MAX_INPUT_SIZE) {
        return std::nullopt;
    }
    return bytes;
}

quint64 checksum(const QImage& pixels)
{
    return quint64(qHashBits(pixels.constBits(), size_t(pixels.sizeInBytes()), CHECKSUM_SEED));
}

// What a header says of the stream after it.
struct Stream
{
    quint32 length = 0;
    quint64 sum = 0;
};

// The header a file kept at place begins with, for a stream of length bytes whose pixels'
// checksum is sum.
QByteArray header(const PixelFiles::Place& place, const Stream& stream)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << MAGIC;
    out.writeRawData(QCryptographicHash::hash(place.key.toUtf8(), KEY_HASH).constData(), int(KEY_HASH_BYTES));
    out << quint32(PixelFiles::FORMAT) << quint32(place.pixels.width()) << quint32(place.pixels.height())
        << stream.length << stream.sum;
    return bytes;
}

// Opens the file kept at place and reads its header, leaving the file at its stream: what the
// header says of it when the file is a regular one whose header matches the place and whose
// size is the header's and the stream's; else none, and the file is removed.
std::optional<Stream> openAndCheck(CacheFolderFile& file, const PixelFiles::Place& place)
{
    const std::optional<qint64> most = pixelBytes(place.pixels);
    if (!most) {
        return std::nullopt;
    }
    const std::optional<qint64> size = file.openAtMost(HEADER_BYTES + *most);
    if (!size) {
        return std::nullopt;
    }
    QByteArray bytes(HEADER_BYTES, Qt::Uninitialized);
    if (*size < HEADER_BYTES || !file.read(bytes.data(), HEADER_BYTES)) {
        file.remove();
        return std::nullopt;
    }
    QDataStream in(bytes);
    Stream stream;
    in.skipRawData(int(bytes.size() - sizeof(stream.length) - sizeof(stream.sum)));
    in >> stream.length >> stream.sum;
    if (bytes != header(place, stream) || stream.length == 0 || *size != HEADER_BYTES + stream.length) {
        file.remove();
        return std::nullopt;
    }
    return stream;
}
}

PixelFiles::Place PixelFiles::place(const QString& drawing, const QString& key, const QSize& pixels)
{
    return Place{fileFor(drawing), versionedKey(key), pixels};
}

QImage PixelFiles::load(const Place& place)
{
    CacheFolderFile file(place.file);
    const std::optional<Stream> stream = openAndCheck(file, place);
    if (!stream) {
        return QImage();
    }
    // The stream is no longer than the pixels (openAndCheck), and the decompressor writes
    // within them: it must fill them exactly.
    QByteArray compressed(qsizetype(stream->length), Qt::Uninitialized);
    QImage pixels(place.pixels, FORMAT);
    const qint64 expected = *pixelBytes(place.pixels);
    if (pixels.isNull() || pixels.sizeInBytes() != expected || !file.read(compressed.data(), compressed.size())
        || LZ4_decompress_safe(compressed.constData(), reinterpret_cast<char*>(pixels.bits()), int(compressed.size()),
                               int(expected)) != expected
        || checksum(pixels) != stream->sum) {
        file.remove();
        return QImage();
    }
    file.touch();
    return pixels;
}

bool PixelFiles::holds(const Place& place)
{
    CacheFolderFile file(place.file);
    return openAndCheck(file, place).has_value();
}

void PixelFiles::save(const Place& place, const QImage& pixels)
{
    const std::optional<qint64> bytes = pixelBytes(place.pixels);
    if (pixels.size() != place.pixels || !bytes) {
        return;
    }
    const QImage kept = pixels.convertToFormat(FORMAT);
    if (kept.sizeInBytes() != *bytes) {
        return;
    }
    // Pixels that do not compress are painted again rather than kept: a stream is never longer
    // than its pixels.
    QByteArray compressed(qsizetype(*bytes), Qt::Uninitialized);
    const int length = LZ4_compress_default(reinterpret_cast<const char*>(kept.constBits()), compressed.data(),
                                            int(kept.sizeInBytes()), int(compressed.size()));
    if (length <= 0) {
        return;
    }
    const Stream stream{quint32(length), checksum(kept)};
    CacheFolderFile(place.file).write({header(place, stream), QByteArrayView(compressed.constData(), length)});
    CacheFolder::keepWithin(RenderBudget::CACHE_FOLDER_BYTES, QFileInfo(place.file).path());
}

void PixelFiles::tidyFolder()
{
    CacheFolder::removeTemporaries();
    CacheFolder::keepWithin(RenderBudget::CACHE_FOLDER_BYTES);
}
