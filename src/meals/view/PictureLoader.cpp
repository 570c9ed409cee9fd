/*
 * Reads a picture in two stages: load() books a call on the clock, and that call passes the full
 * path to finish(), which reads the file and emits loaded or failed. _pending holds the booked
 * call's id, 0 meaning none.
 */
#include "meals/view/PictureLoader.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace {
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
    // The booked callback captures this, so it must not outlive the loader.
    cancel();
}

void PictureLoader::load(const QString& relativePath)
{
    cancel();
    const QString path = QDir(rootFolder()).filePath(relativePath);
    _pending = Clock::instance().callAfter(0, [this, path] {
        // Cleared before finish(), so a slot that calls load() again does not cancel a call
        // already running.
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
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        DebugLog::log(QStringLiteral("Picture could not be loaded: ") + path);
        emit failed(path);
        return;
    }
    emit loaded(image);
}
