/*
 * Walks the font resource folder in name order and hands each .ttf file to Qt's font database,
 * logging a failure and carrying on with the next file.
 */
#include "platform/render/EmbeddedFonts.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace {

const QString FONT_FOLDER = QStringLiteral(":/fonts");

}

void EmbeddedFonts::registerAll()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the loop, so fonts that fail are not tried again by a later call.
    registered = true;

    const QStringList files = QDir(FONT_FOLDER).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        DebugLog::log(QStringLiteral("EmbeddedFonts: no fonts in ") + FONT_FOLDER);
    }
    for (const QString& file : files) {
        const QString path = FONT_FOLDER + QLatin1Char('/') + file;
        // An uncompressed resource is read in place, not copied onto the heap.
        const QResource resource(path);
        const bool inPlace = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression;
        // fromRawData makes no copy, so the bytes must stay in place while the font is in use. A
        // compressed font goes by its path instead.
        const int id = inPlace ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                               : QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            DebugLog::log(QStringLiteral("EmbeddedFonts: could not register ") + path);
        }
    }
}
