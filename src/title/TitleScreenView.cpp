/*
 * Shows the title background and, on LOAD_SPONSOR, fetches the sponsor's picture while a display
 * timer runs. The caption and the picture join the display only once the picture has arrived; if
 * it fails, the timer still leads on. The timer and a tap on the picture both end in moveOn, which
 * picks the next screen once. _movedOn also makes late replies and repeated events harmless to
 * that choice.
 */
#include "title/TitleScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "event/DragEvent.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/BrowserOpener.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "title/TitleScreenModel.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPen>
#include <QUrl>

#include <cmath>
#include <utility>

namespace {
constexpr qreal CAPTION_Y = 660;
const QString BACKGROUND = QStringLiteral("BackgroundTitleScreen_spr");
// The background starts above the screen's top, under the status bar.
constexpr qreal BACKGROUND_Y = -40;
constexpr qreal PICTURE_GAP = 15;

// The sponsor's panel keeps its size at the foot of phones taller than the canvas, its
// caption as far from the visible bottom as on the canvas.
qreal captionY()
{
    // On a phone with 100 extra units of height the caption starts at 760.
    return CAPTION_Y + ResizeUtils::extraHeight();
}

bool isWebAddress(const QString& url)
{
    // An empty or relative address has no scheme and is therefore refused.
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
}

TitleScreenView::TitleScreenView()
{
    // The cast gives null when the current screen's model is of another type, so _model is tested
    // before each use.
    _model = qobject_cast<TitleScreenModel*>(AppModel::getInstance().currentScreen());
    if (_model) {
        _model->init();
    }
    _view = new Sprite(this);
    // The first start's first frame waits for it: painted in bands. Drawn for the tallest
    // phone, it is kept only down to this one's visible bottom until the screen scrolls.
    _background = AssetLibrary::createClip(
        BACKGROUND, {.keptOnDisk = true,
                     .paintedInBands = true,
                     .visiblePart = QRectF(0, 0, AssetLibrary::size(BACKGROUND).width(),
                                           std::ceil(AppConfig::BOUNDS_RECT.height() - BACKGROUND_Y))});
    Stage::setMouseChildren(_background, false);
    _background->setY(BACKGROUND_Y);

    // Created without a parent and added to _view only in showPicture; until then the destructor
    // has to delete it.
    _caption = new TextField();
    _caption->setFont(QStringLiteral("BurbankSmall"), 25, true);
    _caption->setColor(Qt::black);
    _caption->setAlign(TextField::Align::Center);
    _caption->setMultiline(true);
    _caption->setText(QString());
    _caption->setX((AppConfig::BOUNDS_RECT.width() - _caption->width()) / 2);
    _caption->setY(captionY());
}

TitleScreenView::~TitleScreenView()
{
    // The reply handler captures this view, so a pending request must not outlive it. After
    // doDispose the id is 0 and nothing is cancelled twice.
    if (_pictureRequest) {
        HttpClient::instance().cancel(_pictureRequest);
    }
    // Pieces not yet on the display are not deleted with the view.
    if (!_background->parentItem()) {
        delete _background;
    }
    if (!_caption->parentItem()) {
        delete _caption;
    }
}

QString TitleScreenView::screenName() const
{
    return AppScreenName::TITLE;
}

bool TitleScreenView::coversBackground() const
{
    return coversVisibleArea(_background) || AppScreenView::coversBackground();
}

void TitleScreenView::doInit()
{
    _background->setParentItem(_view);
}

void TitleScreenView::passEvent(const QString& event)
{
    // The sponsor is loaded once; a repeated event changes nothing.
    if (event == QLatin1String("LOAD_SPONSOR") && !_sponsorLoading && !_movedOn) {
        // Never reset, so it both blocks a second load and tells place() what to save.
        _sponsorLoading = true;
        // Started before the load, so a slow or failing picture does not hold the screen up.
        startDisplayTimer(AppConfig::DISPLAY_AD_TIME);
        loadSponsor();
    }
}

QVariantMap TitleScreenView::place() const
{
    return {{QStringLiteral("sponsorLoading"), _sponsorLoading}};
}

void TitleScreenView::restorePlace(const QVariantMap& place)
{
    if (place.value(QStringLiteral("sponsorLoading")).toBool()) {
        // Replaying the event starts a new display timer and loads the sponsor again.
        passEvent(QStringLiteral("LOAD_SPONSOR"));
    }
}

void TitleScreenView::doPause()
{
    // The timer is stopped but kept for doResume. During a drag there is none, so resuming starts
    // nothing.
    if (_displayTimer) {
        _displayTimer->stop();
    }
}

void TitleScreenView::doResume()
{
    if (_displayTimer) {
        _displayTimer->start();
    }
}

void TitleScreenView::doDispose()
{
    dropDisplayTimer();
    if (_pictureRequest) {
        HttpClient::instance().cancel(_pictureRequest);
        _pictureRequest = 0;
    }
    _tapListener.reset();
    if (_scroller) {
        std::exchange(_scroller, nullptr)->discard();
    }
}

void TitleScreenView::startDisplayTimer(qint64 delayMs)
{
    // At most one timer is held, so an earlier one cannot call moveOn ahead of the new delay.
    dropDisplayTimer();
    _displayTimer = std::make_unique<OneShotTimer>(delayMs);
    connect(_displayTimer.get(), &OneShotTimer::fired, this, &TitleScreenView::moveOn);
    _displayTimer->start();
}

void TitleScreenView::dropDisplayTimer()
{
    if (_displayTimer) {
        _displayTimer->stop();
        // Cuts the link to moveOn at once, as the object itself lives on until the event loop
        // deletes it.
        _displayTimer->disconnect(this);
        // The timer may be the one firing now.
        _displayTimer.release()->deleteLater();
    }
}

void TitleScreenView::loadSponsor()
{
    _sponsor = _model ? _model->getSponsor() : Sponsor(QJsonValue());
    // Only web addresses are fetched: the document must not reach local files or resources.
    if (!isWebAddress(_sponsor.imageSrcURL())) {
        if (!_sponsor.imageSrcURL().isEmpty()) {
            DebugLog::log(QStringLiteral("Sponsor picture skipped, not a web address: ") + _sponsor.imageSrcURL());
        }
        // The display timer is already running, so the screen moves on without a picture.
        return;
    }
    _pictureRequest =
        HttpClient::instance().get(_sponsor.imageSrcURL(), {.maxBytes = MAX_PICTURE_BYTES, .transferMs = PICTURE_TIMEOUT_MS},
                                   [this](const HttpResult& result) { handlePicture(result); });
}

void TitleScreenView::handlePicture(const HttpResult& result)
{
    // The request is finished; clearing the id keeps doDispose and the destructor from cancelling
    // it.
    _pictureRequest = 0;
    // The reply may arrive after the screen has moved on; it is then dropped.
    if (_movedOn) {
        return;
    }
    // QImage::fromData gives a null image for data it cannot decode, so one test covers a failed
    // request and a body that is no picture.
    const QImage image = result.ok ? QImage::fromData(result.body) : QImage();
    if (image.isNull()) {
        DebugLog::log(QStringLiteral("Sponsor picture failed to load: ")
                      + (result.ok ? QStringLiteral("not a picture") : result.error));
        return;
    }
    showPicture(image);
}

void TitleScreenView::showPicture(const QImage& image)
{
    _sponsorImage = new Bitmap(image);
    // A picture 40 units narrower than the screen gets x 20; a wider one gets a negative x and
    // overhangs both sides equally.
    _sponsorImage->setX((AppConfig::APP_WIDTH - _sponsorImage->boundingRect().width()) / 2);
    _tapListener = SessionManager::stage()->subscribe(_sponsorImage, PointerEvent::Tap,
                                                      [this](PointerEvent&) { openSponsor(); });
    _sponsorImage->setY(captionY() + _caption->textHeight() + PICTURE_GAP);
    _sponsorImage->setParentItem(_view);

    _fill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, _view->height(), _view);
    _fill->setBrush(Qt::white);
    _fill->setPen(Qt::NoPen);
    // Below the default z value of 0, so the fill lies behind its siblings although it is added
    // after them.
    _fill->setZValue(-1);
    // From here on _view owns the caption, and the destructor leaves it alone.
    _caption->setParentItem(_view);

    const qreal bottom = _sponsorImage->y() + _sponsorImage->boundingRect().height();
    // With a visible height of 960, a picture ending at 1000 turns scrolling on; one ending
    // exactly at 960 does not.
    if (bottom > AppConfig::BOUNDS_RECT.height()) {
        enableScrolling();
    }
}

void TitleScreenView::enableScrolling()
{
    // Scrolled, it may show any part of its background.
    _background->showOnly(QRectF());
    _scroller = new DragVerticalUtils(this);
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &TitleScreenView::handleDrag);
    const bool iOS7 = Device::instance().osName().contains(QLatin1String("iPhone OS 7"));
    const qreal height = AppConfig::BOUNDS_RECT.height() + (iOS7 ? 0 : 40);
    _scroller->enable(_view, QRectF(0, 0, AppConfig::APP_WIDTH, height), {.overshoot = false});
}

void TitleScreenView::handleDrag(const DragEvent& event)
{
    if (event.type() == DragEvent::START) {
        // The user is looking: no moving on while the finger is down.
        dropDisplayTimer();
    } else if (event.type() == DragEvent::END) {
        // Lifting the finger starts a new wait of half the usual time, however much was left
        // before the drag.
        startDisplayTimer(AppConfig::DISPLAY_AD_TIME / 2);
    }
}

void TitleScreenView::openSponsor()
{
    BrowserOpener::open(_sponsor.url());
    moveOn();
}

void TitleScreenView::moveOn()
{
    // Comes before the _movedOn test because the end of a drag can start another timer after the
    // screen has moved on.
    dropDisplayTimer();
    if (_movedOn) {
        return;
    }
    // Set before setScreen, so a call arriving during the switch stops at the test above.
    _movedOn = true;
    QString next = AppScreenName::HOME;
    // Marketing comes first: with neither step finished the intro follows, with only marketing
    // finished the onboarding, and with both the home screen.
    if (!SessionManager::hasFinishedMarketing()) {
        next = AppScreenName::INTRO;
    } else if (!SessionManager::hasFinishedOnboarding()) {
        next = AppScreenName::ONBOARDING;
    }
    AppModel::getInstance().setScreen(next);
}
