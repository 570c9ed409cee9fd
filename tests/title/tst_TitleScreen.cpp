/*
 * Runs the real title screen against a content server on the loopback interface and checks how
 * long it stays up, which screen follows it and what it does with a sponsor's picture. A test
 * first tells the server what to serve, then builds an AppHarness and calls start(), which writes
 * the first-run flags and the endpoint before the app begins. Network results are awaited with
 * processUntil(), while the title's own timing is stepped with advance(), so limits can be checked
 * to the millisecond. The end of the startup load is the point from which the tests count the
 * display time.
 */
#include "../remote/LoopbackContent.h"
#include "AppHarness.h"
#include "SceneItems.h"
#include "StandInScreens.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/RemoteTimeouts.h"
#include "app/model/CalendarManager.h"
#include "app/view/AppView.h"
#include "platform/BrowserOpener.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/render/ArtworkClip.h"
#include "platform/render/Bitmap.h"
#include "title/TitleScreenView.h"
#include "utils/DragVerticalUtils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTest>

namespace {

// The address in the served document, and exactly what the browser opener must receive when the
// picture is tapped.
const QString SPONSOR_URL = QStringLiteral("https://freshvalley.example/plumleaf");
// A path on the test's own server. Until a test serves something under it, a request for it finds
// no picture, which the "missing" row relies on.
const QString PICTURE_PATH = QStringLiteral("/service/images/sponsor.png");

// Builds the content document the app loads at startup. The picture address is passed in, so a
// test can point it at a served, silent, local or empty address.
QByteArray sponsorDocument(const QString& pictureUrl)
{
    const QJsonObject document{
        {QStringLiteral("version_number"), 2},
        {QStringLiteral("Sponsor"),
         QJsonObject{{QStringLiteral("sponsor_name"), QStringLiteral("Fresh Valley Farms")},
                     {QStringLiteral("sponsor_url"), SPONSOR_URL},
                     {QStringLiteral("sponsor_image_src_url"), pictureUrl}}},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A QColor made from an RGB number ignores the alpha byte and is opaque, so the zero top byte
    // of 0x8DB83A does not make the picture transparent.
    image.fill(QColor(0x8DB83A));
    QPainter painter(&image);
    painter.setBrush(QColor(0xFFC94A));
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), width / 4.0, height / 4.0);
    return image;
}

// First-run flags for start(). The defaults describe a user who has finished both steps, so tests
// that pass no flags expect HOME after the title.
struct Flags
{
    bool marketing = true;
    bool onboarding = true;
};

}

// Qt Test calls the private slots in turn; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class TestTitleScreen : public QObject
{
    Q_OBJECT

private:
    // Renewed by init() and dropped by cleanup(), so it outlives the AppHarness, which is a local
    // of the test function.
    std::unique_ptr<LoopbackContent> _content;

    // Starts the app with the given first-run flags against the given endpoint.
    void start(AppHarness& app, const QString& endpoint, Flags flags = Flags())
    {
        // Only flags that are true are written. A false one leaves its key alone, so the title
        // meets a missing key, as on a first run, and not a stored false.
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        if (flags.marketing) {
            store.setValue(QStringLiteral("marketingComplete"), true);
        }
        if (flags.onboarding) {
            store.setValue(QStringLiteral("onboardingComplete"), true);
        }
        // Set before app.start(), so that the startup request goes to the endpoint of this test.
        AppConfig::TESTING_REMOTE_DATA_URL = endpoint;
        app.start();
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
    }

    // Waits for the first request to end: the title screen has had "LOAD_SPONSOR" then.
    static void waitForLoadEnd(AppHarness& app)
    {
        QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    }

    // Null as soon as another screen is current, so use it only while the title is still up.
    static TitleScreenView* title(AppHarness& app)
    {
        return qobject_cast<TitleScreenView*>(app.currentView());
    }

    // Serves a sponsor with a picture of the given size and waits until it is shown.
    void startWithPicture(AppHarness& app, const QImage& image)
    {
        // Picture and document are both in place before the app starts, so the first request for
        // either finds it.
        _content->servePicture(PICTURE_PATH, image);
        _content->serveDocument(sponsorDocument(_content->url(PICTURE_PATH)));
        start(app, _content->documentUrl());
        waitForLoadEnd(app);
        // The title holds no Bitmap without a sponsor picture, as unusablePictureShowsNothing()
        // checks, so the first one found is the picture.
        QVERIFY(app.processUntil([&] { return SceneItems::firstOf<Bitmap>(title(app), false) != nullptr; }));
    }

private slots:
    void initTestCase()
    {
        // The screens the title screen leads to.
        StandInScreens::install({AppScreenName::INTRO, AppScreenName::ONBOARDING, AppScreenName::HOME});
    }

    void init() { _content = std::make_unique<LoopbackContent>(); }
    void cleanup() { _content.reset(); }

    // The marketing flag is decided first: without it INTRO follows, whatever the onboarding flag
    // says.
    void movesOnByTheFlagsAfterTheDisplayTime_data()
    {
        QTest::addColumn<bool>("marketing");
        QTest::addColumn<bool>("onboarding");
        QTest::addColumn<QString>("next");
        QTest::newRow("first run") << false << false << AppScreenName::INTRO;
        QTest::newRow("marketing seen") << true << false << AppScreenName::ONBOARDING;
        QTest::newRow("onboarding only") << false << true << AppScreenName::INTRO;
        QTest::newRow("both done") << true << true << AppScreenName::HOME;
    }

    void movesOnByTheFlagsAfterTheDisplayTime()
    {
        QFETCH(bool, marketing);
        QFETCH(bool, onboarding);
        QFETCH(QString, next);
        AppHarness app(TestDevice(), false);
        // Nothing answers on this port: the request fails at once.
        start(app, _content->refusingUrl(), Flags{marketing, onboarding});
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);

        waitForLoadEnd(app);
        // Stopping one millisecond short and then adding it pins the display time from both sides:
        // a shorter time fails the first check, a longer one the second.
        app.advance(AppConfig::DISPLAY_AD_TIME - 1);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
        app.advance(1);
        QCOMPARE(app.currentScreenName(), next);
        // No slide: the next screen is in place at once.
        QVERIFY(!AppView::getInstance().isTransitioning());
        QCOMPARE(app.currentView()->x(), 0.0);
    }

    void staysUpOnlyUntilTheStartupRequestGivesUp()
    {
        AppHarness app(TestDevice(), false);
        start(app, _content->silentUrl());
        // The request must have reached the server before the clock moves, so that the wait for a
        // first byte is what runs out.
        QVERIFY(app.processUntil([&] { return _content->silentRequests() > 0; }));
        app.advance(RemoteTimeouts::TITLE_FIRST_BYTE_MS - 1);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
        QVERIFY(!CalendarManager::hasInstance());

        // The last millisecond reaches the limit and ends the load, and only then does the display
        // time begin to count.
        app.advance(1);
        QVERIFY(CalendarManager::hasInstance());
        app.advance(AppConfig::DISPLAY_AD_TIME);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }

    void pauseHoldsTheDisplayTime()
    {
        AppHarness app(TestDevice(), false);
        start(app, _content->refusingUrl());
        waitForLoadEnd(app);
        app.advance(40);
        Device::instance().notifyDeactivated();
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);

        // Back in front, the full display time runs again.
        Device::instance().notifyActivated();
        // The 40 ms spent before the pause are not credited. If only the remainder ran, the title
        // would be gone 40 ms before this check.
        app.advance(AppConfig::DISPLAY_AD_TIME - 1);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
        app.advance(1);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }

    void sponsorPictureIsShownAndOpensTheSponsor_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("9:16") << QSize(640, 1136);
        QTest::newRow("9:19.5") << QSize(1080, 2340);
    }

    // On tall phones the panel keeps its size at the foot: the picture stands as far above
    // the visible bottom as on the canvas.
    void sponsorPictureIsShownAndOpensTheSponsor()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        AppHarness app(device, false);
        startWithPicture(app, picture(600, 380));
        TitleScreenView* view = title(app);
        Bitmap* image = SceneItems::firstOf<Bitmap>(view, false);
        // Canvas height beyond 1136 units. With an extra of 0 the picture's y must lie from 675 to
        // just under 735; a taller canvas moves that range down by the extra.
        const qreal extra = AppConfig::BOUNDS_RECT.height() - 1136;
        // A picture 600 wide on the 640 wide canvas leaves 20 on each side.
        QCOMPARE(image->x(), 20.0);
        QVERIFY(image->y() >= extra + 660 + 15);
        QVERIFY(image->y() < extra + 660 + 15 + 60);
        QVERIFY(!view->scroller());
        app.savePng(QStringLiteral("title_sponsor_%1x%2").arg(screen.width()).arg(screen.height()));

        // The picture is 380 high, so 190 below its top is its middle. The tap must open the
        // address once and also leave the title, without waiting for the display time.
        app.tap(QPointF(320, image->y() + 190));
        QCOMPARE(BrowserOpener::opened(), QStringList{SPONSOR_URL});
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }

    void theBurstTakesTheExtraHeightOfTallPhones_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("9:16") << QSize(640, 1136);
        QTest::newRow("9:19.5") << QSize(1080, 2340);
        QTest::newRow("9:20") << QSize(540, 1200);
    }

    // The white panel starts 500 units above the visible bottom on every shape, the green
    // burst reaching down to it.
    void theBurstTakesTheExtraHeightOfTallPhones()
    {
        QFETCH(QSize, screen);
        TestDevice device;
        device.screen = screen;
        AppHarness app(device, false);
        start(app, _content->refusingUrl());
        const QImage shown = app.render();
        const qreal pixelsPerUnit = screen.width() / 640.0;
        // Converts canvas units to pixels in the middle column; a 1080 pixel wide screen has
        // 1.6875 pixels per unit.
        const auto colourAt = [&](qreal canvasY) { return shown.pixelColor(screen.width() / 2, int(canvasY * pixelsPerUnit)); };
        const qreal panelTop = AppConfig::BOUNDS_RECT.height() - 500;
        const QColor burst = colourAt(panelTop - 30);
        // Compares channels with a margin instead of an exact colour, so shading within the burst
        // does not matter.
        QVERIFY2(burst.green() > burst.red() + 20 && burst.green() > burst.blue() + 40, qPrintable(burst.name()));
        const QColor panel = colourAt(panelTop + 40);
        QVERIFY2(panel.red() > 240 && panel.green() > 240 && panel.blue() > 240, qPrintable(panel.name()));
    }

    void tallPictureScrollsAndHoldsTheTitle()
    {
        TestDevice device;
        // On this short screen a picture 500 high no longer fits, which gives the view a scroller.
        device.screen = QSize(640, 960);
        AppHarness app(device, false);
        startWithPicture(app, picture(600, 500));
        TitleScreenView* view = title(app);
        QVERIFY(view->scroller());
        app.savePng(QStringLiteral("title_sponsor_640x960"));

        // A finger on the screen holds the title up, however long.
        const QPointF onPicture(320, SceneItems::firstOf<Bitmap>(view, false)->y() + 100);
        app.press(onPicture);
        app.advance(500);
        QCOMPARE(app.currentScreenName(), AppScreenName::TITLE);
        app.move(onPicture - QPointF(0, 100));
        app.move(onPicture - QPointF(0, 200));
        app.advance(500);
        app.release(onPicture - QPointF(0, 200));
        // Mapped to the scene because the item's own y() does not change when a parent is
        // scrolled.
        QVERIFY(SceneItems::firstOf<Bitmap>(view, false)->mapToScene(QPointF()).y() < 660);
        // A drag that begins on the picture must not count as a tap on it.
        QVERIFY(BrowserOpener::opened().isEmpty());
        // Scrolled, the title's background still fills the screen.
        QGraphicsObject* background = SceneItems::firstOf<ArtworkClip>(view, false);
        // At 640 pixels wide one pixel is one scene unit, so the device size can stand as a scene
        // rectangle.
        QVERIFY(background->mapRectToScene(background->boundingRect()).contains(QRectF(QPointF(0, 0), QSizeF(device.screen))));

        // Once the content has settled, the title moves on after half the display time.
        app.advance(1000);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }

    void unusablePictureShowsNothing_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("local file address") << "file";
        QTest::newRow("empty address") << "empty";
    }

    void unusablePictureShowsNothing()
    {
        QFETCH(QString, picture);
        QString url = _content->url(PICTURE_PATH);
        if (picture == QLatin1String("text")) {
            // Status and type claim a good picture, so only decoding the body can reveal that it
            // is none.
            _content->serve(PICTURE_PATH, "<html>sponsor</html>", 200, "image/png");
        } else if (picture == QLatin1String("file")) {
            url = QStringLiteral("file:///etc/hostname");
        } else if (picture == QLatin1String("empty")) {
            url.clear();
        }
        _content->serveDocument(sponsorDocument(url));
        AppHarness app(TestDevice(), false);
        start(app, _content->documentUrl());
        waitForLoadEnd(app);
        // Waiting for the logged failure makes the check below meaningful: without it, no Bitmap
        // could simply mean that the answer had not arrived yet.
        if (picture == QLatin1String("missing") || picture == QLatin1String("text")) {
            QVERIFY(app.processUntil([] { return DebugLog::contains(QStringLiteral("Sponsor picture failed")); }));
        }
        QVERIFY(!SceneItems::firstOf<Bitmap>(title(app), false));
        app.advance(AppConfig::DISPLAY_AD_TIME);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }

    void pictureArrivingLateIsIgnored()
    {
        // The document arrives normally but its picture never does, so the load is still pending
        // when the title leaves.
        _content->serveDocument(sponsorDocument(_content->silentUrl()));
        AppHarness app(TestDevice(), false);
        start(app, _content->documentUrl());
        waitForLoadEnd(app);
        QVERIFY(app.processUntil([&] { return _content->silentRequests() > 0; }));
        app.advance(AppConfig::DISPLAY_AD_TIME);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
        // The abandoned load's time limit passes without effect.
        app.advance(TitleScreenView::PICTURE_TIMEOUT_MS);
        QCOMPARE(app.currentScreenName(), AppScreenName::HOME);
    }
};

// Supplies main(). The moc include below is needed because a class with Q_OBJECT is declared in a
// .cpp file.
QTEST_MAIN(TestTitleScreen)
#include "tst_TitleScreen.moc"
