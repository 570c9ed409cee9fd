#include "marketing/TourScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "marketing/PageBullets.h"
#include "marketing/PageStrip.h"
#include "marketing/PageSwipe.h"
#include "platform/KeyInput.h"
#include "utils/ResizeUtils.h"

TourScreenView::TourScreenView(const QStringList& pageBitmaps, qreal followAllowance)
    : _content(new Sprite(this))
    , _strip(new PageStrip(pageBitmaps, _content))
    , _bullets(new PageBullets(int(pageBitmaps.size()), PageStrip::PAGE_WIDTH, _content))
    , _swipe(new PageSwipe(_content, _strip, _bullets, followAllowance, this))
{
    // The pages are centred on the visible width (which is a unit short of them on 9:16).
    _content->setX((ResizeUtils::visibleWidth() - PageStrip::PAGE_WIDTH) / 2);
    _bullets->draw(0);
    connect(_swipe, &PageSwipe::completed, this, [this] { complete(); });
}

TourScreenView::~TourScreenView()
{
    stopBackKey();
}

void TourScreenView::init()
{
    _live = true;
    if (scene()) {
        _swipe->start();
    }
}

void TourScreenView::pause()
{
    stopBackKey();
}

void TourScreenView::resume()
{
    listenForBackKey();
}

void TourScreenView::dispose()
{
    _live = false;
    _swipe->stop();
    stopBackKey();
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
    if (_keyListener) {
        return;
    }
    _keyListener = KeyInput::instance().listen([](KeyEvent& event) {
        if (event.keyCode() != KeyInput::BACK || !SessionManager::hasFinishedOnboarding()) {
            return;
        }
        event.stopImmediatePropagation();
        event.preventDefault();
        AppModel::getInstance().setScreen(AppScreenName::HELP, true, std::make_shared<SlideTransition>());
    });
}

void TourScreenView::stopBackKey()
{
    if (_keyListener) {
        KeyInput::instance().unlisten(_keyListener);
        _keyListener = 0;
    }
}
