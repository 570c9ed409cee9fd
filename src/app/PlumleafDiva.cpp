/*
 * Assembles the app on the stage and keeps it fitted to the device. The constructor computes the
 * layout rectangles in AppConfig, lays the background from them, links the model's screen changes
 * to the view, opens the first screen and then asks for the remote content. Resizes come back
 * through the same rectangle and background steps in relayout(), which does nothing when neither
 * rectangles nor pixel ratio changed. The first load end creates the data stores; activation
 * resumes the current screen and requests the content again, and deactivation pauses it.
 */
#include "app/PlumleafDiva.h"

#include "app/constants/AppConfig.h"
#include "app/constants/ContentAddress.h"
#include "app/controller/StartupCommand.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/RemoteManager.h"
#include "app/model/SessionManager.h"
#include "app/view/AppScreenModel.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "platform/render/AssetLibrary.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPen>

#include <cmath>
#include <utility>

namespace {
// The match is on part of the name, so "iPhone OS 7.1" counts as well.
bool isIOS7()
{
    return Device::instance().osName().contains(QLatin1String("iPhone OS 7"));
}

// How long the window's size must rest before a series of changes is laid out.
constexpr qint64 RESIZE_REST_MS = 100;

QString rectText(const QRectF& rect)
{
    return QStringLiteral("(x=%1, y=%2, w=%3, h=%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
}

PlumleafDiva::PlumleafDiva(Stage* stage)
{
    // The endpoint is stored before anything else because the content request at the end of the
    // constructor depends on it. Joining the stage comes next, since deviceRatio() finds its
    // window through scene() and would otherwise report 1.
    chooseEndpoint();
    stage->addItem(this);

    SessionManager::getInstance();
    SessionManager::setStage(stage);

    // layBackground() reads the rectangles this call writes, so the order matters.
    computeLayoutRects();
    _layoutRatio = deviceRatio();
    layBackground();

    _appModel = &AppModel::getInstance();
    _appView = &AppView::getInstance();
    // Connected before StartupCommand runs, so that the first screen change already reaches the
    // view.
    connect(_appModel, &AppModel::screenChange, this, [this](const AppScreenChangeEvent& event) {
        _appView->setScreen(event.newScreen()->screenName(), event.disposeOld(), event.transition());
    });
    // What the screens hide is not drawn on every frame.
    connect(_appView, &AppView::displayChanged, this, &PlumleafDiva::showBackgroundAsNeeded);
    _appView->setParentItem(this);

    if (isIOS7()) {
        _appView->setY(_appView->y() + 40);
        auto* statusBar = new QGraphicsRectItem(0, 0, 640, 40, this);
        statusBar->setBrush(Qt::white);
        statusBar->setPen(Qt::NoPen);
    }

    StartupCommand().execute();

    // The timer is made before the resize signal is connected, because onScreenResized() uses it
    // without a null check.
    _resizeRest = new OneShotTimer(RESIZE_REST_MS, this);
    connect(_resizeRest, &OneShotTimer::fired, this, [this] {
        // The flag is cleared as it is read, so a lone resize, already laid out at once, causes no
        // second layout when the timer fires.
        if (std::exchange(_resizedWhileResting, false)) {
            relayout();
        }
    });
    connect(&Device::instance(), &Device::screenResized, this, &PlumleafDiva::onScreenResized);
    connect(&Device::instance(), &Device::activated, this, &PlumleafDiva::onActivate);
    connect(&Device::instance(), &Device::deactivated, this, &PlumleafDiva::onDeactivate);

    RemoteManager& remote = RemoteManager::getInstance();
    // The connection precedes the request, so a load end signalled during the call itself would
    // not be missed.
    _firstLoadEnd = connect(&remote, &RemoteManager::loadEnd, this, &PlumleafDiva::onFirstLoadEnd);
    remote.callRemoteData();
}

PlumleafDiva::~PlumleafDiva()
{
    // The root view belongs to its singleton; leave it to its owner.
    if (_appView) {
        // Destroying a graphics item deletes its children, so the view is detached before the base
        // destructor runs. The QPointer is null if the view went first.
        if (_appView->scene()) {
            _appView->scene()->removeItem(_appView);
        }
        _appView->setParentItem(nullptr);
    }
}

void PlumleafDiva::chooseEndpoint()
{
    AppConfig::REMOTE_DATA_URL = ContentAddress::forApp(Device::instance().appId());
}

void PlumleafDiva::computeLayoutRects()
{
    const Device& device = Device::instance();
    QRectF screen(QPointF(0, 0), QSizeF(device.fullScreenSize()));
    if (isIOS7()) {
        // Leaves out the 40 units of the status bar, matching the shift of the app view in the
        // constructor.
        screen.setHeight(screen.height() - 40);
    } else if (!device.osName().contains(QLatin1String("Mac OS"))) {
        screen = QRectF(device.visibleBounds());
        // moveTop keeps the height: visible bounds with y=50 and h=1000 become y=0 and h=1000.
        screen.moveTop(0);
    }
    AppConfig::SCREEN_RECT = screen;
    AppConfig::BOUNDS_RECT = ResizeUtils::layoutBounds(AppConfig::APP_RECT, AppConfig::SCREEN_RECT);

    const QRectF& app = AppConfig::APP_RECT;
    const QRectF& bounds = AppConfig::BOUNDS_RECT;
    DebugLog::log(QStringLiteral("App: %1 x %2, ratio %3").arg(app.width()).arg(app.height()).arg(app.width() / app.height()));
    DebugLog::log(QStringLiteral("Screen Rect: %1, ratio %2").arg(rectText(screen)).arg(screen.width() / screen.height()));
    DebugLog::log(QStringLiteral("Bounds Rect: %1, ratio %2").arg(rectText(bounds)).arg(bounds.width() / bounds.height()));
}

void PlumleafDiva::layBackground()
{
    // Hidden under opaque screens, it frees its eight or so MiB at a large phone's size; hidden
    // under the first screen (the title), it is drawn ahead for when it shows.
    _background = AssetLibrary::createClip(
        QStringLiteral("BackgroundGreenBurst_spr"),
        {.keptOnDisk = true, .releasedWhileHidden = true, .drawnAheadWhileHidden = true});
    Stage::setMouseEnabled(_background, false);
    Stage::setMouseChildren(_background, false);
    ResizeUtils::contain(_background, AppConfig::SCREEN_RECT, AppConfig::BOUNDS_RECT);
    _background->setY(_background->y() - 40);
    // Cancels the raise of 40 just made when the app is taller than its bounds on iOS 7.
    if (AppConfig::APP_HEIGHT > AppConfig::BOUNDS_RECT.height() && isIOS7()) {
        _background->setY(_background->y() + 40);
    }
    // It never moves: what lies below the screen's bottom is not drawn.
    const qreal screenBottom = _background->mapFromParent(QPointF(0, AppConfig::SCREEN_RECT.bottom())).y();
    // Rounding up keeps a partly visible last row: a bottom edge at 959.2 shows 960 rows.
    _background->showOnly(QRectF(0, 0, _background->boundingRect().width(), std::ceil(screenBottom)));
    _background->setParentItem(this);
    _background->setZValue(-1);
}

void PlumleafDiva::showBackgroundAsNeeded()
{
    // Hidden, it gives up its pixels and is drawn ahead for when it shows again (its options).
    _background->setVisible(!_appView->coversBackground());
}

void PlumleafDiva::onScreenResized()
{
    // With changes at 0, 40 and 80 ms, the first is laid out immediately, while the other two only
    // set the flag and share one layout when the timer fires.
    if (_resizeRest->isRunning()) {
        _resizedWhileResting = true;
    } else {
        relayout();
    }
    _resizeRest->start();
}

void PlumleafDiva::relayout()
{
    // Copies, not references, because computeLayoutRects() overwrites both values before they are
    // compared.
    const QRectF bounds = AppConfig::BOUNDS_RECT;
    const QRectF screen = AppConfig::SCREEN_RECT;
    computeLayoutRects();
    // Another density keeps the rectangles but not the pixels the screens keep.
    const qreal ratio = deviceRatio();
    if (AppConfig::BOUNDS_RECT == bounds && AppConfig::SCREEN_RECT == screen && ratio == _layoutRatio) {
        return;
    }
    _layoutRatio = ratio;
    // The old clip goes before layBackground() assigns a new one to the same pointer. Visibility
    // is worked out last, for the new clip and the screens as laid out again.
    delete std::exchange(_background, nullptr);
    layBackground();
    _appView->relayout();
    showBackgroundAsNeeded();
}

qreal PlumleafDiva::deviceRatio() const
{
    // With several views on the scene, the first one's ratio counts.
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    return views.isEmpty() ? 1 : views.first()->devicePixelRatioF();
}

void PlumleafDiva::onFirstLoadEnd()
{
    // Makes this a one-time step: later load ends must not pass the sponsor event again.
    disconnect(_firstLoadEnd);
    CalendarManager::getInstance();
    FavoriteManager::getInstance();
    IngredientManager::getInstance();
    RecipeManager::getInstance();
    if (AppScreenView* view = _appView->currentScreen()) {
        view->passEvent(QStringLiteral("LOAD_SPONSOR"));
    }
}

void PlumleafDiva::onActivate()
{
    if (AppScreenModel* model = _appModel->currentScreen()) {
        model->resume();
    }
    if (AppScreenView* view = _appView->currentScreen()) {
        view->resume();
    }
    // Only the first load end creates the stores; later ones just end the request.
    RemoteManager& remote = RemoteManager::getInstance();
    // Drops the link of an earlier activation whose load has not ended, so at most one is held.
    // The first load's own connection is separate and stays, so activating early does not keep the
    // stores from being created.
    disconnect(_nextLoadEnd);
    _nextLoadEnd = connect(&remote, &RemoteManager::loadEnd, this, [this] { disconnect(_nextLoadEnd); });
    remote.callRemoteData();
}

void PlumleafDiva::onDeactivate()
{
    if (AppScreenModel* model = _appModel->currentScreen()) {
        model->pause();
    }
    if (AppScreenView* view = _appView->currentScreen()) {
        view->pause();
    }
}
