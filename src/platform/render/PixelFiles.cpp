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

#include <optional>

namespace {
constexpr quint32 MAGIC = 0x44505832; // "DPX2"
constexpr QCryptographicHash::Algorithm KEY_HASH = QCryptographicHash::Sha1;
constexpr qint64 KEY_HASH_BYTES = 20;
// Magic, key hash, format, width, height, checksum.
constexpr qint64 HEADER_BYTES = 4 + KEY_HASH_BYTES + 4 + 4 + 4 + 8;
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

qint64 pixelBytes(const QSize& size)
{
    return qint64(size.width()) * size.height() * 4;
}

quint64 checksum(const QImage& pixels)
{
    return quint64(qHashBits(pixels.constBits(), size_t(pixels.sizeInBytes()), CHECKSUM_SEED));
}

// The header a file of these pixels kept at place begins with.
QByteArray header(const PixelFiles::Place& place, quint64 sum)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << MAGIC;
    out.writeRawData(QCryptographicHash::hash(place.key.toUtf8(), KEY_HASH).constData(), int(KEY_HASH_BYTES));
    out << quint32(PixelFiles::FORMAT) << quint32(place.pixels.width()) << quint32(place.pixels.height()) << sum;
    return bytes;
}

// Opens the file kept at place and reads its header, leaving the file at its pixels: the
// pixels' checksum when the file is a regular one of the expected size whose header matches
// the place; else none, and the file is removed.
std::optional<quint64> openAndCheck(CacheFolderFile& file, const PixelFiles::Place& place)
{
    if (place.pixels.isEmpty() || !file.openExpecting(HEADER_BYTES + pixelBytes(place.pixels))) {
        return std::nullopt;
    }
    QByteArray bytes(HEADER_BYTES, Qt::Uninitialized);
    if (!file.read(bytes.data(), HEADER_BYTES)) {
        return std::nullopt;
    }
    QDataStream in(bytes);
    quint64 sum = 0;
    in.skipRawData(int(bytes.size() - sizeof(sum)));
    in >> sum;
    if (bytes != header(place, sum)) {
        file.remove();
        return std::nullopt;
    }
    return sum;
}
}

PixelFiles::Place PixelFiles::place(const QString& drawing, const QString& key, const QSize& pixels)
{
    return Place{fileFor(drawing), versionedKey(key), pixels};
}

QImage PixelFiles::load(const Place& place)
{
    CacheFolderFile file(place.file);
    const std::optional<quint64> sum = openAndCheck(file, place);
    if (!sum) {
        return QImage();
    }
    QImage pixels(place.pixels, FORMAT);
    if (pixels.isNull() || pixels.sizeInBytes() != pixelBytes(place.pixels)
        || !file.read(reinterpret_cast<char*>(pixels.bits()), pixels.sizeInBytes())) {
        return QImage();
    }
    if (checksum(pixels) != *sum) {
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
    if (pixels.size() != place.pixels || place.pixels.isEmpty()) {
        return;
    }
    const QImage kept = pixels.convertToFormat(FORMAT);
    const QByteArrayView bits(reinterpret_cast<const char*>(kept.constBits()), kept.sizeInBytes());
    CacheFolderFile(place.file).write({header(place, checksum(kept)), bits});
    CacheFolder::keepWithin(RenderBudget::CACHE_FOLDER_BYTES, QFileInfo(place.file).path());
}

void PixelFiles::tidyFolder()
{
    CacheFolder::removeTemporaries();
    CacheFolder::keepWithin(RenderBudget::CACHE_FOLDER_BYTES);
}
