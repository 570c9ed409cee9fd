/*
 * Registers the .ttf files of the resource font folder with Qt, once per process. A font that
 * fails is logged and the loop goes on to the next.
 */
#include "platform/EmbeddedFonts.h"

#include "platform/DebugLog.h"

#include <QDir>
#include <QFontDatabase>

namespace {

const QString FONT_FOLDER = QStringLiteral(":/fonts");

}

void EmbeddedFonts::registerAll()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work, so later calls do not retry after a failure.
    registered = true;

    const QStringList files = QDir(FONT_FOLDER).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        DebugLog::log(QStringLiteral("EmbeddedFonts: no fonts in ") + FONT_FOLDER);
    }
    for (const QString& file : files) {
        const QString path = FONT_FOLDER + QLatin1Char('/') + file;
        if (QFontDatabase::addApplicationFont(path) < 0) {
            DebugLog::log(QStringLiteral("EmbeddedFonts: could not register ") + path);
        }
    }
}
