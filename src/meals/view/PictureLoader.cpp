/*
 * Reads a picture file one clock callback after load() and reports it by signal. At most one load
 * is pending, and _pending is 0 when there is none.
 */
#include "meals/view/PictureLoader.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Far above any meal picture: a larger file is not one.
constexpr qint64 LARGEST_FILE = 16 * 1024 * 1024;

QString& rootOverride()
{
    static QString folder;
    return folder;
}
}

PictureLoader::PictureLoader(QObject* parent)
    : QObject(parent)
{
}

PictureLoader::~PictureLoader()
{
    // The clock's callback holds a bare pointer to this loader, so it must not outlive it.
    cancel();
}

void PictureLoader::load(const QString& relativePath)
{
    cancel();
    const QString path = QDir(rootFolder()).filePath(relativePath);
    _pending = Clock::instance().callAfter(0, [this, path] {
        // Cleared first, so a listener that calls load() from the result does not cancel a
        // callback that has already run.
        _pending = 0;
        finish(path);
    });
}

void PictureLoader::cancel()
{
    if (_pending) {
        Clock::instance().cancel(_pending);
        _pending = 0;
    }
}

QString PictureLoader::rootFolder()
{
    return rootOverride().isEmpty() ? QCoreApplication::applicationDirPath() : rootOverride();
}

void PictureLoader::setRootFolder(const QString& folder)
{
    rootOverride() = folder;
}

void PictureLoader::finish(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    QByteArray data;
    if (info.isFile() && info.size() <= LARGEST_FILE && file.open(QIODevice::ReadOnly)) {
        // Asking for one byte over the limit exposes a file that grew after its size was checked.
        data = file.read(LARGEST_FILE + 1);
    }
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Only the format and the stated dimensions are checked, so decoding can still fail later.
    if (data.size() > LARGEST_FILE || !reader.canRead() || reader.size().isEmpty()) {
        DebugLog::log(QStringLiteral("Picture could not be loaded: ") + path);
        emit failed(path);
        return;
    }
    emit loaded(data);
}
