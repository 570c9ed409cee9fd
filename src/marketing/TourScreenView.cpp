#include "marketing/TourScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "marketing/PageBullets.h"
#include "marketing/PageStrip.h"
#include "marketing/PageSwipe.h"
#include "platform/Clock.h"
#include "platform/KeyInput.h"
#include "utils/ResizeUtils.h"

#include <utility>

TourScreenView::TourScreenView(const QStringList& pageBitmaps, qreal followAllowance)
    : _content(new Sprite(this))
    , _strip(new PageStrip(pageBitmaps, _content))
    , _bullets(new PageBullets(int(pageBitmaps.size()), PageStrip::PAGE_WIDTH, _content))
    , _swipe(new PageSwipe(_content, _strip, _bullets, followAllowance, this))
{
    // The pages are centred on the visible width (which is a unit short of them on 9:16).
    _content->setX((ResizeUtils::visibleWidth() - PageStrip::PAGE_WIDTH) / 2);
    _bullets->draw(0);
    // No page is drawn while a finger moves the strip.
    connect(_swipe, &PageSwipe::slideBegan, this, [this] { stopPreparing(); });
    connect(_swipe, &PageSwipe::released, this, [this] {
        if (_resumed && !_preparing) {
            preparePages();
        }
    });
    connect(_swipe, &PageSwipe::completed, this, [this] { complete(); });
}

namespace {
// Pages are drawn this far apart, so frames keep coming while they are prepared.
constexpr qint64 PAGE_PREPARE_INTERVAL_MS = 3 * Clock::FRAME_MS;
}

TourScreenView::~TourScreenView()
{
    stopPreparing();
}

void TourScreenView::doInit()
{
    _live = true;
    if (scene()) {
        _swipe->start();
    }
}

void TourScreenView::doPause()
{
    _resumed = false;
    _keyListener.reset();
    stopPreparing();
}

void TourScreenView::doResume()
{
    _resumed = true;
    listenForBackKey();
    if (!_preparing) {
        preparePages();
    }
}

void TourScreenView::doDispose()
{
    _live = false;
    _resumed = false;
    _swipe->stop();
    _keyListener.reset();
    stopPreparing();
}

QVariant TourScreenView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && _live) {
        if (scene()) {
            _swipe->start();
        } else {
            _swipe->stop();
        }
    }
    return AppScreenView::itemChange(change, value);
}

void TourScreenView::listenForBackKey()
{
    if (_keyListener.active()) {
        return;
    }
    _keyListener = KeyInput::instance().subscribe([](KeyEvent& event) {
        if (event.keyCode() != KeyInput::BACK || !SessionManager::hasFinishedOnboarding()) {
            return;
        }
        event.stopImmediatePropagation();
        event.preventDefault();
        AppModel::getInstance().setScreen(AppScreenName::HELP, true, std::make_shared<SlideTransition>());
    });
}

void TourScreenView::preparePages()
{
    _preparing = Clock::instance().callAfter(PAGE_PREPARE_INTERVAL_MS, [this] {
        _preparing = 0;
        if (_strip->prepareNextPage()) {
            preparePages();
        }
    });
}

void TourScreenView::stopPreparing()
{
    if (_preparing) {
        Clock::instance().cancel(std::exchange(_preparing, 0));
    }
}
