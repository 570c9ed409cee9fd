/*
 * Boots the whole app inside a test process and drives it by hand. Process-wide state is cleared
 * and storage pointed at a temporary folder before a stage, a view on it and the app's root are
 * built, in that order; teardown runs the other way round. The app's time moves through advance(),
 * while processUntil() runs the real event loop. Input points are mapped from the current screen's
 * canvas to the scene and handed to the stage. The same reset runs before and after a harness, so
 * singletons of one test do not reach the next.
 */
#include "AppHarness.h"

#include "RecordingShareSheet.h"
#include "ScriptedFileChooser.h"

#include "app/PlumleafDiva.h"
#include "app/constants/AppConfig.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/RemoteManager.h"
#include "app/model/SaveFailureNotice.h"
#include "app/model/SessionManager.h"
#include "app/model/ShoppingListManager.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "platform/BrowserOpener.h"
#include "platform/CacheFolder.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/KeyInput.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"
#include "platform/StorageFolder.h"
#include "platform/TextFileWriter.h"
#include "TestAssets.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QTest>

AppHarness::AppHarness(const TestDevice& device)
    : AppHarness(device, true)
{
}

AppHarness::AppHarness(const TestDevice& device, bool startNow)
    : _device(device)
{
    // Comes before the new folders are set, so managers and stores left by an earlier harness are
    // dropped first.
    resetProcessState();
    StorageFolder::setPath(_storage.path());
    // DIVA_CACHE_FOLDER keeps drawings between runs, to see that those read back look the same.
    const QString keptCache = qEnvironmentVariable("DIVA_CACHE_FOLDER");
    // With the variable unset or empty, the drawings go inside the temporary folder and vanish
    // with it.
    CacheFolder::setPath(keptCache.isEmpty() ? _storage.filePath(QStringLiteral("cache")) : keptCache);
    // Without a start, _stage, _view and _root stay null, so input and rendering have to wait for
    // start().
    if (startNow) {
        start();
    }
}

AppHarness::~AppHarness()
{
    // The app goes while its folders are still set. _storage deletes its folder after this body,
    // when the members are destroyed.
    stop();
    resetProcessState();
    StorageFolder::setPath(QString());
    CacheFolder::setPath(QString());
}

void AppHarness::resetProcessState()
{
    TestAssets::registerOnce();
    DebugLog::setEcho(false);
    DebugLog::clear();
    Clock::instance().setManual(true);
    Clock::instance().reset();
    KeyInput::instance().reset();
    BrowserOpener::setRecording(true);
    BrowserOpener::clearOpened();
    RecordingShareSheet::install();
    ScriptedFileChooser::install();
    // Takes out a writer that a test installed, such as FailingFileWriter, so that its failures
    // end with that test.
    TextFileWriter::setCurrent(nullptr);
    SaveFailureNotice::reset();
    // Views go before models; the root view first so no screen outlives its stage.
    AppView::resetInstance();
    AppModel::resetInstance();
    RemoteManager::resetInstance();
    ShoppingListManager::resetInstance();
    CalendarManager::resetInstance();
    FavoriteManager::resetInstance();
    RecipeManager::resetInstance();
    IngredientManager::resetInstance();
    SessionManager::clear();
    // The stage belongs to a harness, so no static pointer to it may outlast that harness.
    SessionManager::setStage(nullptr);
    SessionManager::resetInstance();
    LocalStore::unloadAll();
    AppConfig::DEBUG_RESET = false;
    AppConfig::FORCE_RESET = false;
    AppConfig::DATA_OVERWRITE = false;
    AppConfig::DO_TRANSITIONS = true;
    // Nothing listens on the discard port: requests fail at once unless a test serves them.
    AppConfig::TESTING_REMOTE_DATA_URL = QStringLiteral("http://127.0.0.1:9/service/json/mobile_data");
    // No event loop runs here, so objects handed to deleteLater() are freed by hand before a new
    // app starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Call it on a stopped or unstarted harness: assigning _stage destroys the former stage, which a
// running root and view still use.
void AppHarness::start()
{
    DeviceFacts facts;
    facts.osName = _device.osName;
    facts.fullScreenSize = _device.screen;
    // The default device has empty visible bounds, so a 640x1136 screen gives a rectangle from (0,
    // 0) of 640x1136.
    facts.visibleBounds = _device.visible.isEmpty() ? QRect(QPoint(0, 0), _device.screen) : _device.visible;
    facts.appId = _device.appId;
    facts.appVersion = QStringLiteral(DIVA_APP_VERSION);
    ::Device::instance().setFacts(facts);
    _stage = std::make_unique<Stage>();
    _view = std::make_unique<StageView>(_stage.get(), _device.screen);
    _root = new PlumleafDiva(_stage.get());
}

// Also works when the app was not started or is already stopped: _root is null then, and resetting
// empty pointers does nothing.
void AppHarness::stop()
{
    if (_root) {
        // The root view and its screens belong to AppView; drop them before the stage goes.
        AppView::resetInstance();
        AppModel::resetInstance();
        delete _root;
        _root = nullptr;
    }
    // The view was built on the bare stage pointer, so it goes first.
    _view.reset();
    _stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What is in the storage folder survives. Recorded browser opens, shares, the log and changed
// AppConfig flags do not, so read or set them around this call.
void AppHarness::restart()
{
    stop();
    const QString folder = _storage.path();
    resetProcessState();
    StorageFolder::setPath(folder);
    start();
}

void AppHarness::showWindow()
{
    // No events are processed here: replies that arrive meanwhile are left to the test.
    _view->show();
}

void AppHarness::resizeWindow(const QSize& size)
{
    // render() takes its size from _device, and a later restart() starts at the new size too.
    _device.screen = size;
    _view->resize(size);
}

void AppHarness::advance(qint64 ms)
{
    // Frame by frame, freeing what was let go between frames as the event loop does.
    for (qint64 left = ms; left > 0; left -= Clock::FRAME_MS) {
        // The last slice may be shorter: with frames of 16 ms, 40 ms become 16, 16 and 8.
        Clock::instance().advance(qMin(left, Clock::FRAME_MS));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The loop above does not run for zero, so advance(0) frees released objects without moving
    // time.
    if (ms <= 0) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// limit of 0. At the limit it returns false, and the caller has to act on that.
bool AppHarness::processUntil(const std::function<bool()>& condition, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// With no current screen the point is returned unchanged, as a scene point.
QPointF AppHarness::toScene(const QPointF& canvasPoint) const
{
    AppScreenView* view = currentView();
    return view ? view->mapToScene(canvasPoint) : canvasPoint;
}

void AppHarness::press(const QPointF& canvasPoint)
{
    _stage->press(toScene(canvasPoint));
}

void AppHarness::move(const QPointF& canvasPoint)
{
    _stage->move(toScene(canvasPoint));
}

void AppHarness::release(const QPointF& canvasPoint)
{
    _stage->release(toScene(canvasPoint));
}

// Press and release share one moment of the manual clock, since nothing advances it in between.
void AppHarness::tap(const QPointF& canvasPoint)
{
    press(canvasPoint);
    release(canvasPoint);
}

void AppHarness::drag(const QPointF& from, const QPointF& to, qint64 ms)
{
    press(from);
    // With frames of 16 ms, 100 ms give 6 steps of 16 ms, and the remaining 4 ms are dropped. A
    // time shorter than a frame still makes one step, straight to the end.
    const int steps = int(qMax<qint64>(1, ms / Clock::FRAME_MS));
    for (int step = 1; step <= steps; ++step) {
        advance(ms / steps);
        move(from + (to - from) * (double(step) / steps));
    }
    release(to);
}

bool AppHarness::pressKey(int keyCode)
{
    return KeyInput::instance().dispatch(keyCode);
}

QString AppHarness::currentScreenName() const
{
    AppScreenView* view = currentView();
    return view ? view->screenName() : QString();
}

AppScreenView* AppHarness::currentView() const
{
    return AppView::hasInstance() ? AppView::getInstance().currentScreen() : nullptr;
}

QImage AppHarness::render() const
{
    QImage image(_device.screen, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Target and source are the same rectangle, so one scene unit becomes one pixel.
    _stage->render(&painter, QRectF(QPointF(0, 0), QSizeF(_device.screen)), QRectF(QPointF(0, 0), QSizeF(_device.screen)));
    return image;
}

QImage AppHarness::renderWindow() const
{
    QImage image(_view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    _view->viewport()->render(&image);
    return image;
}

// The folder is relative to the working directory, and a repeated name replaces the earlier
// picture.
QString AppHarness::savePng(const QString& name) const
{
    QDir().mkpath(QStringLiteral("screens"));
    const QString path = QDir(QStringLiteral("screens")).absoluteFilePath(name + QStringLiteral(".png"));
    render().save(path);
    return path;
}
