/*
 * Stores each drawing's pixels as a header (magic, full key, width, height, format) followed by
 * the raw image bytes. The drawing's name alone picks the file, while the key inside it decides
 * whether the pixels still apply. Saving and loading build the path and full key through the same
 * helpers, and a load that fails any check returns a null image.
 */
#include "platform/PixelFiles.h"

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

// Hashing gives a file name of fixed length without the separators or odd characters a drawing's
// name may hold.
QString fileFor(const QString& drawing)
{
    const QByteArray hash = QCryptographicHash::hash(drawing.toUtf8(), QCryptographicHash::Sha1).toHex();
    return CacheFolder::filePath(QStringLiteral("pixels-") + QString::fromLatin1(hash) + QStringLiteral(".bin"));
}
}

QImage PixelFiles::load(const QString& drawing, const QString& key)
{
    const QString fullKey = versionedKey(key);
    QFile file(fileFor(drawing));
    if (!file.open(QIODevice::ReadOnly)) {
        return QImage();
    }
    QDataStream in(&file);
    quint32 magic = 0;
    QString storedKey;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    in >> magic >> storedKey >> width >> height >> format;
    // The sides and format come from the file, so they are bounded before they size an allocation
    // or are cast to the enum.
    if (in.status() != QDataStream::Ok || magic != MAGIC || storedKey != fullKey || width <= 0 || height <= 0
        || width > LARGEST_SIDE || height > LARGEST_SIDE || format <= QImage::Format_Invalid
        || format >= QImage::NImageFormats) {
        return QImage();
    }
    QImage pixels(width, height, QImage::Format(format));
    // The rest of the file must match exactly: a 100 x 50 image at 4 bytes a pixel needs 20000
    // bytes after the header, no more and no fewer.
    if (pixels.isNull() || file.size() - file.pos() != pixels.sizeInBytes()) {
        return QImage();
    }
    if (file.read(reinterpret_cast<char*>(pixels.bits()), pixels.sizeInBytes()) != pixels.sizeInBytes()) {
        return QImage();
    }
    return pixels;
}

void PixelFiles::save(const QString& drawing, const QString& key, const QImage& pixels)
{
    if (pixels.isNull()) {
        return;
    }
    const QString fullKey = versionedKey(key);
    QSaveFile file(fileFor(drawing));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out << MAGIC << fullKey << qint32(pixels.width()) << qint32(pixels.height()) << qint32(pixels.format());
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), int(pixels.sizeInBytes()));
    // Without commit() QSaveFile discards what was written, so after a stream error the earlier
    // file stays in place.
    if (out.status() == QDataStream::Ok) {
        file.commit();
    }
}
