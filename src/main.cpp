/*
 * Reads the options, settles the window size and the device facts from them, then builds the
 * stage, its view and the app and runs the event loop. The order matters: the facts come from the
 * final size, and they are set before the app is built.
 */
#include "app/PlumleafDiva.h"
#include "app/constants/ContentAddress.h"
#include "artwork/Artwork.h"
#include "platform/Device.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"
#include "platform/render/PixelFiles.h"
#include "platform/render/StageView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QScreen>

int main(int argc, char* argv[])
{
    // Has to exist before any widget is made or a screen is asked for.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PlumleafDiva"));
    QApplication::setOrganizationName(QStringLiteral("Plumleaf"));
    QApplication::setDesktopFileName(QStringLiteral("com.plumleaf.diva"));

    Artwork::registerAll();
    PixelFiles::tidyFolder();

    // --window-size WxH shows the app in another phone shape, e.g. 360x780.
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption sizeOption(QStringLiteral("window-size"),
                                        QStringLiteral("Window size in pixels, as WIDTHxHEIGHT."),
                                        QStringLiteral("size"));
    options.addOption(sizeOption);
    // --content-url ADDRESS fetches the remote content from there (also "content_url" in settings.json).
    const QCommandLineOption contentOption(QStringLiteral("content-url"),
                                           QStringLiteral("Address of the remote content document (http or https)."),
                                           QStringLiteral("address"));
    options.addOption(contentOption);
    const QCommandLineOption fullScreenOption(QStringLiteral("fullscreen"), QStringLiteral("Open full screen."));
    options.addOption(fullScreenOption);
    // Ends the program here for --help or an unknown option, so nothing below runs then.
    options.process(application);
    const bool fullScreen = options.isSet(fullScreenOption);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Full screen starts from the screen's whole area; with no screen found it falls back to the
    // phone size.
    QSize windowSize = fullScreen && screen ? screen->geometry().size() : StageView::phoneWindowSize();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d{3,4})x(\\d{3,4})$")).match(options.value(sizeOption));
    // A valid size replaces the one chosen above, even for full screen. 360x780 matches; 99x780
    // does not, and the earlier size stays.
    if (size.hasMatch()) {
        windowSize = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    Device::instance().setFacts(Device::desktopFacts(windowSize));
    Device::instance().watchApplicationState();
    ContentAddress::configure(options.value(contentOption));
    KeyInput::instance().setBackDefaultAction([] { QApplication::quit(); });

    // The stage is declared before the view that is given its address, so it is destroyed after
    // the view.
    Stage stage;
    StageView view(&stage, windowSize);
    view.setWindowTitle(QStringLiteral("Plumleaf Diva"));
    new PlumleafDiva(&stage);
    // The window may be given another size (full screen, a shell's maximizing): the app follows it.
    if (fullScreen) {
        view.showFullScreen();
    } else {
        view.show();
    }
    return application.exec();
}
