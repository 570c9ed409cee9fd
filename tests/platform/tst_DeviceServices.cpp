/*
 * Exercises key input, device facts, opening of web addresses, named assets and HTTP requests
 * through their public calls. Keys, clock and HTTP client are reached through shared instances, so
 * state set by one test would carry into the next; init() therefore puts the log, clock and keys
 * back first. The clock it leaves is a manual one, which fetch() moves forward to make a timeout
 * pass at once. The HTTP servers run in the test's own thread, so a request gets an answer only
 * while fetch() is processing events.
 */
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/BrowserOpener.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/KeyInput.h"
#include "platform/render/StageView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHttpServer>
#include <QPainter>
#include <QTcpServer>
#include <QTest>

class TestDeviceServices : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void keyCodesAndDefaultAction();
    void aKeySubscriptionListensUntilItsHandleGoes();
    void desktopDeviceFacts();
    void browserOpensOnlyWebAddresses_data();
    void browserOpensOnlyWebAddresses();
    void assetsByName();
    void httpGetWithinLimits();

private:
    static HttpResult fetch(const QString& url, qint64 maxBytes, qint64 timeoutMs, bool advanceClock = false);
};

// Qt Test calls this before each test function and again before each data row. The browser rows
// depend on that: they check whether the log is empty, and a line left by a refused address would
// fail the next row.
void TestDeviceServices::init()
{
    DebugLog::setEcho(false);
    DebugLog::clear();
    Clock::instance().setManual(true);
    Clock::instance().reset();
    KeyInput::instance().reset();
}

void TestDeviceServices::keyCodesAndDefaultAction()
{
    // Back and Escape share one code, so a listener cannot tell them apart. A key without a code
    // gives 0, as A does here.
    QCOMPARE(KeyInput::codeForQtKey(Qt::Key_Back), 16777238);
    QCOMPARE(KeyInput::codeForQtKey(Qt::Key_Escape), 16777238);
    QCOMPARE(KeyInput::codeForQtKey(Qt::Key_Menu), 16777234);
    QCOMPARE(KeyInput::codeForQtKey(Qt::Key_Home), 36);
    QCOMPARE(KeyInput::codeForQtKey(Qt::Key_A), 0);

    int leftApp = 0;
    KeyInput& keys = KeyInput::instance();
    keys.setBackDefaultAction([&leftApp] { ++leftApp; });
    // With no listener yet, Back falls through to the default action, and dispatch() returns false
    // because nobody prevented it.
    QVERIFY(!keys.dispatch(KeyInput::BACK));
    QCOMPARE(leftApp, 1);

    QList<int> heard;
    // Preventing the default makes dispatch() return true and keeps leftApp at 1; stopping
    // propagation keeps Back from the second listener. Menu gets neither, so both hear it and the
    // list reads Back, Menu, -1.
    const int id = keys.listen([&heard](KeyEvent& event) {
        heard << event.keyCode();
        if (event.keyCode() == KeyInput::BACK) {
            event.preventDefault();
            event.stopImmediatePropagation();
        }
    });
    keys.listen([&heard](KeyEvent&) { heard << -1; });
    QVERIFY(keys.dispatch(KeyInput::BACK));
    QVERIFY(!keys.dispatch(KeyInput::MENU));
    QCOMPARE(heard, QList<int>({KeyInput::BACK, KeyInput::MENU, -1}));
    QCOMPARE(leftApp, 1);
    // Without the first listener nothing prevents the default: the second one hears Back, and
    // leftApp still rises to 2.
    keys.unlisten(id);
    keys.dispatch(KeyInput::BACK);
    QCOMPARE(leftApp, 2);
}

void TestDeviceServices::aKeySubscriptionListensUntilItsHandleGoes()
{
    KeyInput& keys = KeyInput::instance();
    int heard = 0;
    Subscription kept;
    {
        // The subscription follows its handle through a move. The first key is heard through
        // first, the second through kept after first is gone, and each counts once, which makes 2.
        Subscription first = keys.subscribe([&heard](KeyEvent&) { ++heard; });
        keys.dispatch(KeyInput::MENU);
        kept = std::move(first);
    }
    keys.dispatch(KeyInput::MENU);
    QCOMPARE(heard, 2);
    kept.reset();
    keys.dispatch(KeyInput::MENU);
    QCOMPARE(heard, 2);
    {
        Subscription scoped = keys.subscribe([&heard](KeyEvent&) { ++heard; });
    }
    keys.dispatch(KeyInput::MENU);
    QCOMPARE(heard, 2);
}

// The desktop window is a 9:16 phone within the screen; its facts name the test build.
void TestDeviceServices::desktopDeviceFacts()
{
    const QSize window = StageView::phoneWindowSize();
    QVERIFY(window.height() >= 480);
    // The width is a whole number, so one pixel of rounding is allowed: a height of 487 gives
    // 273.9, and 273 or 274 both pass.
    QVERIFY(qAbs(window.width() - window.height() * 9 / 16) <= 1);
    const DeviceFacts facts = Device::desktopFacts(window);
    QCOMPARE(facts.fullScreenSize, window);
    QCOMPARE(facts.visibleBounds, QRect(QPoint(0, 0), window));
    QCOMPARE(facts.appVersion, QStringLiteral(DIVA_APP_VERSION));
    QCOMPARE(facts.appId, QStringLiteral("com.quillmarsh.pldiet"));
    QVERIFY(!facts.osName.isEmpty());
}

void TestDeviceServices::browserOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://www.plumleafdiva.example/books" << true;
    QTest::newRow("http") << "http://shop.example/item?id=3" << true;
    QTest::newRow("space in the query") << "https://shop.example/?q=diet plan" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "intent://scan/#Intent;end" << false;
    QTest::newRow("no host") << "https:///nothing" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDeviceServices::browserOpensOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opens);
    BrowserOpener::setRecording(true);
    BrowserOpener::clearOpened();
    // The address must be recorded exactly as given, with the space in its query unchanged. A
    // refused one is not recorded but leaves a line in the log, so the log is empty exactly when
    // the address opens.
    QCOMPARE(BrowserOpener::open(url), opens);
    QCOMPARE(BrowserOpener::opened(), opens ? QStringList({url}) : QStringList());
    QCOMPARE(DebugLog::lines().isEmpty(), opens);
}

void TestDeviceServices::assetsByName()
{
    AssetLibrary::registerAsset(QStringLiteral("TestDot_bm"), QSizeF(10, 20), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 10, 20), Qt::red);
    });
    std::unique_ptr<QGraphicsObject> bitmap(AssetLibrary::createBitmap(QStringLiteral("TestDot_bm")));
    QCOMPARE(bitmap->boundingRect(), QRectF(0, 0, 10, 20));
    QCOMPARE(AssetLibrary::bitmapData(QStringLiteral("TestDot_bm")).pixelColor(5, 5), QColor(Qt::red));
    std::unique_ptr<QGraphicsObject> clip(AssetLibrary::createClip(QStringLiteral("TestDot_bm")));
    QCOMPARE(clip->boundingRect(), QRectF(0, 0, 10, 20));

    // An unknown name still gives an item, an empty one, so callers get no null pointer; the name
    // goes to the log.
    std::unique_ptr<QGraphicsObject> missing(AssetLibrary::createClip(QStringLiteral("Nowhere_spr")));
    QVERIFY(missing->boundingRect().isEmpty());
    QVERIFY(DebugLog::contains(QStringLiteral("Nowhere_spr")));
}

// Turns the callback of get() into a return value by processing events until it has run. Ten
// seconds of real time bound the wait, after which a default result is returned. With advanceClock
// each turn moves the manual clock by the whole timeout; a limit of 15000 ms could not otherwise
// be reached before the deadline.
HttpResult TestDeviceServices::fetch(const QString& url, qint64 maxBytes, qint64 timeoutMs, bool advanceClock)
{
    std::optional<HttpResult> result;
    HttpClient::instance().get(url, {.maxBytes = maxBytes, .transferMs = timeoutMs},
                               [&result](const HttpResult& r) { result = r; });
    QDeadlineTimer deadline(10000);
    while (!result && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (advanceClock) {
            Clock::instance().advance(timeoutMs);
        }
    }
    return result.value_or(HttpResult{});
}

void TestDeviceServices::httpGetWithinLimits()
{
    QHttpServer server;
    server.route("/doc", [] { return QByteArray("{\"version\": 1}"); });
    server.route("/big", [] { return QByteArray(5000, 'x'); });
    const quint16 port = server.listen(QHostAddress::LocalHost);
    QVERIFY(port != 0);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);

    HttpResult good = fetch(base + "/doc", 1024, 15000);
    QVERIFY(good.ok);
    QCOMPARE(good.status, 200);
    QCOMPARE(good.body, QByteArray("{\"version\": 1}"));

    // 5000 bytes against a limit of 1024: the request fails as a whole, and no partial body is
    // handed over.
    HttpResult big = fetch(base + "/big", 1024, 15000);
    QVERIFY(!big.ok);
    QVERIFY(big.body.isEmpty());

    HttpResult missing = fetch(base + "/none", 1024, 15000);
    QVERIFY(!missing.ok);
    QCOMPARE(missing.status, 404);

    // A server that accepts and never answers: given up when the clock passes the timeout.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    HttpResult stalled =
        fetch(QStringLiteral("http://127.0.0.1:%1/doc").arg(silent.serverPort()), 1024, 15000, true);
    QVERIFY(!stalled.ok);
    QCOMPARE(stalled.error, QStringLiteral("timed out"));
}

// Runs on a QCoreApplication, so tests added here must not create widgets or a QPixmap.
QTEST_GUILESS_MAIN(TestDeviceServices)
#include "tst_DeviceServices.moc"
