// The sample content server: serves a sample remote content document and its
// sponsor picture on loopback, for builds that use the testing endpoint.

#include "BadNetwork.h"
#include "SponsorPicture.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTextStream>

#include <cstdio>

// Returns 2 for a wrong option value, 1 when the document cannot be opened or the port cannot be
// listened on, and otherwise the event loop's exit code.
int main(int argc, char* argv[])
{
    // Fonts for the sponsor picture need a GUI application, but no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Works only if set before the application object is constructed; a platform chosen by the
        // caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plumleaf-content-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample content server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    parser.addOption(portOption);
    const QCommandLineOption misbehaveOption(
        QStringLiteral("misbehave"), QStringLiteral("Answer as a bad network does: silent, drip or endless-headers."),
        QStringLiteral("manner"));
    parser.addOption(misbehaveOption);
    parser.process(app);
    const QString manner = parser.value(misbehaveOption);
    // An empty manner means the ordinary server, so only a non-empty one is checked.
    if (!manner.isEmpty() && !BadNetwork::isManner(manner)) {
        std::fprintf(stderr, "Unknown manner: %s\n", qPrintable(manner));
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The upper limit matters because the port is narrowed to 16 bits later: 65536 would turn into
    // 0 and quietly pick a free port.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "Invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    QFile documentFile(QStringLiteral(":/content-server/mobile_data.json"));
    if (!documentFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "The sample document is missing from the build.\n");
        return 1;
    }
    const QByteArray documentTemplate = documentFile.readAll();
    const QByteArray picture = SponsorPicture::png();

    QHttpServer server;
    // The route below holds a reference to this, so it can be filled in after listening has
    // settled the port. Requests are handled in the event loop, which starts only after that.
    QByteArray document;
    server.route(QStringLiteral("/service/json/mobile_data"), [&document](const QHttpServerRequest&) {
        return QHttpServerResponse("application/json", document);
    });
    server.route(QStringLiteral("/service/images/sponsor.png"), [&picture](const QHttpServerRequest&) {
        return QHttpServerResponse("image/png", picture);
    });

    if (!manner.isEmpty()) {
        // Sends the template as it stands, with any %BASE% left in place. The object lives on the
        // stack of this block, so the event loop has to run inside it.
        BadNetwork bad(manner, documentTemplate);
        if (!bad.listen(QHostAddress::LocalHost, quint16(port))) {
            std::fprintf(stderr, "Cannot listen on 127.0.0.1:%u\n", port);
            return 1;
        }
        // Prints the port really in use, which differs from the requested one when that was 0.
        std::printf("Bad network (%s) listening on http://127.0.0.1:%u\n", qPrintable(manner), bad.serverPort());
        // Output to a pipe is buffered and the event loop blocks, so without the flush a script
        // waiting for this line might not see it.
        std::fflush(stdout);
        return app.exec();
    }

    // Gives back the port in use, also when 0 was requested; a result of 0 means listening failed.
    const quint16 listening = server.listen(QHostAddress::LocalHost, quint16(port));
    if (listening == 0) {
        std::fprintf(stderr, "Cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // The document names its picture by the address actually in use.
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(listening);
    // Replacing edits the array in place, so it works on a copy of the constant template.
    document = QByteArray(documentTemplate).replace("%BASE%", base);

    std::printf("Content server listening on %s\n", base.constData());
    std::fflush(stdout);
    return app.exec();
}
