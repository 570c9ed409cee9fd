// Renders every registered asset to <folder>/<name>.png, to look at the artwork.
// usage: artwork-preview [folder] [pixels-per-unit]

#include "artwork/Artwork.h"
#include "platform/render/AssetLibrary.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

// Returns 0 when every picture was saved, 1 when at least one was not, and 2 for unusable
// arguments. A failed save is counted and listed, and the loop goes on to the next asset.
int main(int argc, char** argv)
{
    // Must come before the application object, which loads its platform plugin when constructed.
    // An unset or empty variable becomes "offscreen".
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString folder = arguments.size() > 1 ? arguments[1] : QStringLiteral("artwork-preview");
    // Text that is not a number converts to 0, so the check below turns it down too.
    const qreal pixelsPerUnit = arguments.size() > 2 ? arguments[2].toDouble() : 1.0;
    if (!QDir().mkpath(folder) || pixelsPerUnit <= 0) {
        QTextStream(stderr) << "usage: artwork-preview [folder] [pixels-per-unit]\n";
        return 2;
    }

    Artwork::registerAll();
    QTextStream out(stdout);
    int failures = 0;
    for (const QString& name : Artwork::names()) {
        const QSizeF size = AssetLibrary::size(name);
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        const bool saved = AssetLibrary::bitmapData(name, pixelsPerUnit).save(file);
        failures += saved ? 0 : 1;
        out << name << '\t' << size.width() << " x " << size.height() << '\t' << (saved ? file : QStringLiteral("NOT SAVED"))
            << '\n';
    }
    return failures == 0 ? 0 : 1;
}
