/*
 * Starts the app on made-up devices and checks what start-up settles: the layout rectangles, the
 * address of the remote document, the creation of the stores and the first screens. Device facts
 * go into a TestDevice before the harness is built from it. Where something else must be in place
 * before the app runs, the harness is built with false and start() is called later. Anything that
 * waits on the network goes through processUntil, while timers are moved on with advance.
 */
#include "AppHarness.h"
#include "../remote/LoopbackContent.h"

#include "app/PlumleafDiva.h"
#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/RemoteManager.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"

#include <QGraphicsRectItem>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void layoutRectsFollowTheDevice_data();
    void layoutRectsFollowTheDevice();
    void iOS7MovesTheRootViewUnderAWhiteStrip();
    void endpointByAppIdentifier_data();
    void endpointByAppIdentifier();
    void storesAreCreatedWhenTheRequestFails();
    void activationAsksForTheDocumentAgain();
    void titleIsTheFirstScreen();
    void theBackgroundReachesTheBottom_data();
    void theBackgroundReachesTheBottom();
};

void TestStartup::layoutRectsFollowTheDevice_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<QRectF>("screenRect");
    QTest::addColumn<QRectF>("boundsRect");
    // An empty visible rectangle leaves the whole screen in use. The expected bounds are centred
    // on a 640 x 1136 canvas: (1136 - 960) / 2 = 88.
    QTest::newRow("android 640x960") << "Android 14" << QSize(640, 960) << QRect() << QRectF(0, 0, 640, 960)
                                     << QRectF(0, 88, 640, 960);
    // The visible size replaces the screen size, but the screen rectangle still starts at 0, 0.
    // The bounds start at (1136 - 1040) / 2 = 48.
    QTest::newRow("visible bounds under a status bar")
        << "Android 14" << QSize(640, 1136) << QRect(0, 48, 640, 1040) << QRectF(0, 0, 640, 1040)
        << QRectF(0, 48, 640, 1040);
    // The visible rectangle is given here to show that it is ignored on this system.
    QTest::newRow("mac uses the full screen") << "Mac OS 14.1" << QSize(640, 1136) << QRect(0, 25, 640, 1000)
                                              << QRectF(0, 0, 640, 1136) << QRectF(0, 0, 640, 1136);
    // The larger of the two ratios sets the scale: 960 / 1136 = 0.8451 against 540 / 640 = 0.8438.
    // The width is then 540 / 0.8451 = 639 units, which leaves (640 - 639) / 2 = 0.5 on the left.
    QTest::newRow("desktop 9:16") << "Debian GNU/Linux 12" << QSize(540, 960) << QRect() << QRectF(0, 0, 540, 960)
                                  << QRectF(0.5, 0, 639, 1136);
}

void TestStartup::layoutRectsFollowTheDevice()
{
    QFETCH(QString, os);
    QFETCH(QSize, screen);
    QFETCH(QRect, visible);
    QFETCH(QRectF, screenRect);
    QFETCH(QRectF, boundsRect);
    TestDevice device;
    device.osName = os;
    device.screen = screen;
    device.visible = visible;
    AppHarness app(device);
    QCOMPARE(AppConfig::SCREEN_RECT, screenRect);
    // The bounds come out of divisions, so they are compared with a small tolerance instead of
    // exactly.
    QVERIFY(qAbs(AppConfig::BOUNDS_RECT.x() - boundsRect.x()) < 1e-9);
    QVERIFY(qAbs(AppConfig::BOUNDS_RECT.y() - boundsRect.y()) < 1e-9);
    QVERIFY(qAbs(AppConfig::BOUNDS_RECT.width() - boundsRect.width()) < 1e-9);
    QVERIFY(qAbs(AppConfig::BOUNDS_RECT.height() - boundsRect.height()) < 1e-9);
    QVERIFY(DebugLog::contains(QStringLiteral("App:")));
    QVERIFY(DebugLog::contains(QStringLiteral("Screen Rect:")));
    QVERIFY(DebugLog::contains(QStringLiteral("Bounds Rect:")));
}

void TestStartup::iOS7MovesTheRootViewUnderAWhiteStrip()
{
    TestDevice device;
    device.osName = QStringLiteral("iPhone OS 7.1");
    device.screen = QSize(640, 1136);
    AppHarness app(device);
    // 40 of the 1136 rows go to the strip, which leaves 1096; centring those gives (1136 - 1096) /
    // 2 = 20.
    QCOMPARE(AppConfig::SCREEN_RECT, QRectF(0, 0, 640, 1096));
    QCOMPARE(AppConfig::BOUNDS_RECT, QRectF(0, 20, 640, 1096));
    QCOMPARE(AppView::getInstance().y(), 40.0);

    auto* root = dynamic_cast<PlumleafDiva*>(AppView::getInstance().parentItem());
    QVERIFY(root);
    // The background is a sibling of the root view and does not move down with it.
    QCOMPARE(root->background()->y(), 0.0);
    QGraphicsRectItem* strip = nullptr;
    // Children come in stacking order, so the loop ends with the topmost plain rectangle.
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(child)) {
            strip = rect;
        }
    }
    QVERIFY(strip);
    // As high as the root view's offset of 40, so the strip fills the gap above it exactly.
    QCOMPARE(strip->rect(), QRectF(0, 0, 640, 40));
    QCOMPARE(strip->brush().color(), QColor(Qt::white));
    // The strip lies above the root view.
    QVERIFY(root->childItems().indexOf(strip) > root->childItems().indexOf(&AppView::getInstance()));
}

void TestStartup::endpointByAppIdentifier_data()
{
    QTest::addColumn<QString>("appId");
    QTest::addColumn<bool>("production");
    QTest::newRow("store build") << AppConfig::APP_PRODUCTION_ID << true;
    QTest::newRow("test build") << AppConfig::APP_TEST_ID << false;
    // An identifier that is neither of the two known ones has to get the testing address, never
    // the production one.
    QTest::newRow("any other") << "com.example.other" << false;
}

void TestStartup::endpointByAppIdentifier()
{
    QFETCH(QString, appId);
    QFETCH(bool, production);
    TestDevice device;
    device.appId = appId;
    AppHarness app(device);
    QCOMPARE(AppConfig::REMOTE_DATA_URL,
             production ? AppConfig::PRODUCTION_REMOTE_DATA_URL : AppConfig::TESTING_REMOTE_DATA_URL);
}

void TestStartup::storesAreCreatedWhenTheRequestFails()
{
    AppHarness app;
    // The request has not ended yet, so the stores must not exist at this point.
    QVERIFY(!CalendarManager::hasInstance());
    QVERIFY(!RecipeManager::hasInstance());
    int loadEnds = 0;
    QObject::connect(&RemoteManager::getInstance(), &RemoteManager::loadEnd, [&loadEnds] { ++loadEnds; });
    // loadEnd has to come after a failed request too; the stores depend on it, and the app could
    // not go on without them.
    QVERIFY(app.processUntil([&loadEnds] { return loadEnds > 0; }));
    QVERIFY(CalendarManager::hasInstance());
    QVERIFY(FavoriteManager::hasInstance());
    QVERIFY(IngredientManager::hasInstance());
    QVERIFY(RecipeManager::hasInstance());
}

void TestStartup::activationAsksForTheDocumentAgain()
{
    LoopbackContent content;
    QVERIFY(content.isListening());
    content.serveDocument(R"({"version": 1})");
    // false holds the start back, because the address must point to the local server before
    // start() sends the first request.
    AppHarness app(TestDevice(), false);
    AppConfig::TESTING_REMOTE_DATA_URL = content.documentUrl();
    int loadEnds = 0;
    app.start();
    QObject::connect(&RemoteManager::getInstance(), &RemoteManager::loadEnd, [&loadEnds] { ++loadEnds; });
    // Coming back while the first request runs starts no second one.
    Device::instance().notifyDeactivated();
    Device::instance().notifyActivated();
    QVERIFY(app.processUntil([&loadEnds] { return loadEnds == 1; }));
    QVERIFY(CalendarManager::hasInstance());
    // Start and activation both had a chance to ask, yet the server was reached once.
    QCOMPARE(content.hits(LoopbackContent::DOCUMENT_PATH), 1);

    // The same two calls do send a request now, because the earlier one has ended.
    Device::instance().notifyDeactivated();
    Device::instance().notifyActivated();
    QVERIFY(app.processUntil([&loadEnds] { return loadEnds == 2; }));
    QCOMPARE(content.hits(LoopbackContent::DOCUMENT_PATH), 2);
}

void TestStartup::titleIsTheFirstScreen()
{
    AppHarness app;
    QCOMPARE(app.currentScreenName(), QStringLiteral("title"));
    // The title has to hang directly under the root view, not merely be reported as current.
    QCOMPARE(app.currentView()->parentItem(), &AppView::getInstance());
}

void TestStartup::theBackgroundReachesTheBottom_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("firstRun");
    // Taking the larger ratio as the scale, 780 / 1136 = 0.687 makes 40 device pixels about 58
    // units; on 540 x 960 they are about 47. An offset of a flat 40 units would fall short on
    // both.
    QTest::newRow("intro, 360 x 780") << QSize(360, 780) << true;
    QTest::newRow("intro, 540 x 960") << QSize(540, 960) << true;
    QTest::newRow("home, 360 x 780") << QSize(360, 780) << false;
    QTest::newRow("home, 540 x 960") << QSize(540, 960) << false;
}

// The backgrounds are raised by 40 device pixels, which is more than 40 units on a small screen.
void TestStartup::theBackgroundReachesTheBottom()
{
    QFETCH(QSize, screen);
    QFETCH(bool, firstRun);
    TestDevice device;
    device.screen = screen;
    AppHarness app(device, false);
    if (!firstRun) {
        // The flags must be stored before start(), or the title would lead to the intro instead of
        // home.
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("marketingComplete"), true);
        store.setValue(QStringLiteral("onboardingComplete"), true);
    }
    app.start();
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
    // The extra 20 ms carry the clock past the end of the title, so the next screen is current.
    app.advance(AppConfig::DISPLAY_AD_TIME + 20);
    QCOMPARE(app.currentScreenName(), firstRun ? QStringLiteral("intro") : QStringLiteral("home"));
    const QImage frame = app.render();
    // Looks at every tenth pixel of the bottom row, x = 0 to 350 on a 360 wide screen. The three
    // channels must add up to more than 60, so pure black fails, and so does a grey of 20, 20, 20.
    for (int x = 0; x < frame.width(); x += 10) {
        const QRgb pixel = frame.pixel(x, frame.height() - 1);
        QVERIFY2(qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 60, qPrintable(QStringLiteral("black at x %1").arg(x)));
    }
}

QTEST_MAIN(TestStartup)
#include "tst_Startup.moc"
