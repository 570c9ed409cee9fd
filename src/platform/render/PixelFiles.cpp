#include "platform/render/PixelFiles.h"

#include "platform/CacheFolder.h"
#include "platform/Device.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr quint32 MAGIC = 0x44505831; // "DPX1"
constexpr int LARGEST_SIDE = 1 << 14;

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
}

PixelFiles::Place PixelFiles::place(const QString& drawing, const QString& key)
{
    return Place{fileFor(drawing), versionedKey(key)};
}

namespace {
struct Header
{
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
};

// Reads the header of a kept file, leaving the file at its pixels: a null size unless the file
// was made under key and holds exactly the pixels the header gives.
Header readHeader(QFile& file, const QString& key)
{
    QDataStream in(&file);
    quint32 magic = 0;
    QString storedKey;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    in >> magic >> storedKey >> width >> height >> format;
    if (in.status() != QDataStream::Ok || magic != MAGIC || storedKey != key || width <= 0 || height <= 0
        || width > LARGEST_SIDE || height > LARGEST_SIDE || format <= QImage::Format_Invalid
        || format >= QImage::NImageFormats) {
        return Header();
    }
    // Rows of whole 32-bit words, as images keep them.
    const qint64 bitsPerRow = qint64(width) * QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    const qint64 bytes = (bitsPerRow + 31) / 32 * 4 * height;
    if (file.size() - file.pos() != bytes) {
        return Header();
    }
    return Header{QSize(width, height), QImage::Format(format)};
}
}

QImage PixelFiles::load(const Place& place)
{
    QFile file(place.file);
    if (!file.open(QIODevice::ReadOnly)) {
        return QImage();
    }
    const Header header = readHeader(file, place.key);
    if (header.size.isEmpty()) {
        return QImage();
    }
    QImage pixels(header.size, header.format);
    if (pixels.isNull() || pixels.sizeInBytes() != file.size() - file.pos()
        || file.read(reinterpret_cast<char*>(pixels.bits()), pixels.sizeInBytes()) != pixels.sizeInBytes()) {
        return QImage();
    }
    return pixels;
}

bool PixelFiles::holds(const Place& place)
{
    QFile file(place.file);
    return file.open(QIODevice::ReadOnly) && !readHeader(file, place.key).size.isEmpty();
}

void PixelFiles::save(const Place& place, const QImage& pixels)
{
    if (pixels.isNull()) {
        return;
    }
    QSaveFile file(place.file);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out << MAGIC << place.key << qint32(pixels.width()) << qint32(pixels.height()) << qint32(pixels.format());
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), int(pixels.sizeInBytes()));
    if (out.status() == QDataStream::Ok) {
        file.commit();
    }
}
