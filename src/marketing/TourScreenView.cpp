/*
 * Puts the strip and its bullets into one scrolling content sprite and ties swiping, page
 * preparation and the Back key to the screen's life. _live, set from init to dispose, lets swiping
 * start and stop as the screen enters and leaves a scene. _resumed lets pages be prepared after a
 * gesture; a slide or scroll interrupts that work and its release takes it up again.
 */
#include "marketing/TourScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "marketing/PageBullets.h"
#include "marketing/PageStrip.h"
#include "marketing/PageSwipe.h"
#include "platform/KeyInput.h"
#include "ui/EdgeFade.h"
#include "utils/ResizeUtils.h"

#include <utility>

// Each child is built from those before it, so the member order in the class matters: the fade
// asks the strip for its colour. The fade belongs to the screen, not the content, and so stays put
// while the pages scroll.
TourScreenView::TourScreenView(const QStringList& pageBitmaps, qreal followAllowance)
    : _content(new Sprite(this))
    , _strip(new PageStrip(pageBitmaps, _content))
    , _bullets(new PageBullets(int(pageBitmaps.size()), PageStrip::PAGE_WIDTH, _content))
    , _swipe(new PageSwipe(_content, _strip, _bullets, followAllowance, this))
    , _fade(new EdgeFade(PageStrip::PAGE_WIDTH, FADE_HEIGHT, EdgeFade::Edge::Bottom, _strip->pageColour(), this))
{
    _content->setX(PageStrip::insetX());
    _bullets->draw(0);
    _fade->setPos(_content->x(), AppConfig::BOUNDS_RECT.height() - FADE_HEIGHT);
    updateFade();
    connect(_content, &QGraphicsObject::yChanged, this, &TourScreenView::updateFade);
    // No page is drawn while a finger moves the strip.
    connect(_swipe, &PageSwipe::slideBegan, this, [this] { _preparing.stop(); });
    connect(_swipe, &PageSwipe::released, this, [this] {
        // Pausing does not stop the swiping, so a release can arrive while paused and must not
        // restart the preparation.
        if (_resumed) {
            preparePages();
        }
    });
    connect(_swipe, &PageSwipe::completed, this, [this] { complete(); });
}

TourScreenView::~TourScreenView() = default;

QVariantMap TourScreenView::place() const
{
    return {{QStringLiteral("page"), _swipe->currentPage()}, {QStringLiteral("scrolled"), _swipe->scrolled()}};
}

void TourScreenView::restorePlace(const QVariantMap& place)
{
    // A key missing from the map reads as 0, which gives the first page or an unscrolled one.
    _swipe->showPage(place.value(QStringLiteral("page")).toInt(), place.value(QStringLiteral("scrolled")).toReal());
}

void TourScreenView::doInit()
{
    _live = true;
    // Without a scene yet, itemChange starts the swiping once the screen is added to one.
    if (scene()) {
        _swipe->start();
    }
}

void TourScreenView::doPause()
{
    _resumed = false;
    _keyListener.reset();
    _preparing.stop();
}

void TourScreenView::doResume()
{
    _resumed = true;
    listenForBackKey();
    preparePages();
}

void TourScreenView::doDispose()
{
    _live = false;
    _resumed = false;
    _swipe->stop();
    _keyListener.reset();
    _preparing.stop();
}

QVariant TourScreenView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This change is reported after the fact, so scene() already gives the new scene, or null
    // after removal.
    if (change == ItemSceneHasChanged && _live) {
        if (scene()) {
            _swipe->start();
        } else {
            _swipe->stop();
        }
    }
    return AppScreenView::itemChange(change, value);
}

void TourScreenView::updateFade()
{
    // Half a unit of slack: pages at rest on their end show no fade.
    _fade->setVisible(_content->y() + _content->height() > AppConfig::BOUNDS_RECT.height() + 0.5);
}

void TourScreenView::listenForBackKey()
{
    if (_keyListener.active()) {
        return;
    }
    _keyListener = KeyInput::instance().subscribe([](KeyEvent& event) {
        // Returning before the event is stopped leaves other keys, and Back during the first run,
        // to whoever else handles them.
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
    // The step's return value says whether more steps are left.
    _preparing.start([this] { return _strip->prepareNextPage(); });
}
