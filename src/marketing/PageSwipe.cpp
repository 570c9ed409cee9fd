/*
 * Follows one gesture at a time: a press swaps the press listener for move and release listeners,
 * and the end of the gesture puts the press listener back. Moves either drag the strip sideways or
 * hand the gesture to a vertical scroller, whose END then does the work of onRelease. The page
 * number stays fixed during a drag, so the strip is placed relative to the page the gesture began
 * on.
 */
#include "marketing/PageSwipe.h"

#include "app/constants/AppConfig.h"
#include "marketing/PageBullets.h"
#include "marketing/PageStrip.h"
#include "platform/Device.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "utils/DragVerticalUtils.h"

#include <QtMath>

#include <utility>

PageSwipe::PageSwipe(Sprite* content, PageStrip* strip, PageBullets* bullets, qreal followAllowance, QObject* parent)
    : QObject(parent)
    , _content(content)
    , _strip(strip)
    , _bullets(bullets)
    , _followAllowance(followAllowance)
{
}

PageSwipe::~PageSwipe()
{
    stop();
}

void PageSwipe::start()
{
    if (_started) {
        return;
    }
    _started = true;
    listenForPress();
}

void PageSwipe::stop()
{
    _started = false;
    _pressListener.reset();
    stopFollowing();
    _sliding = false;
    endVerticalScroll();
}

void PageSwipe::showPage(int page, qreal scrolled)
{
    // The clamp matters for a page number taken after the strip was swiped past its end: with four
    // pages, 4 shows page 3.
    _currentPage = qBound(0, page, _strip->pageCount() - 1);
    Tween::killTweensOf(_strip);
    _strip->setX(PageStrip::pageX(_currentPage));
    _bullets->draw(_currentPage);
    // The content's y runs from lowest up to 0. With content 1200 high and a window of 1000,
    // lowest is -200, so a scrolled of 300 lands at -200; content shorter than the window stays at
    // 0.
    const qreal lowest = -qMax<qreal>(0, contentHeight() - scrollWindowHeight());
    _content->setY(qBound(lowest, -scrolled, qreal(0)));
}

qreal PageSwipe::scrolled() const
{
    return -_content->y();
}

void PageSwipe::listenForPress()
{
    Stage* stage = Stage::current();
    // An active listener is kept, so repeated calls do not subscribe twice.
    if (!stage || !_started || _pressListener.active()) {
        return;
    }
    _pressListener = stage->subscribe(nullptr, PointerEvent::Press, [this](PointerEvent& event) { onPress(event); });
}

void PageSwipe::stopFollowing()
{
    _moveListener.reset();
    _releaseListener.reset();
}

void PageSwipe::onPress(PointerEvent& event)
{
    Stage* stage = Stage::current();
    _pressPos = event.scenePos();
    // Until the release this gesture is the only one followed.
    _pressListener.reset();
    _moveListener = stage->subscribe(nullptr, PointerEvent::Move, [this](PointerEvent& move) { onMove(move); });
    _releaseListener =
        stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent& release) { onRelease(release); });
}

void PageSwipe::onMove(PointerEvent& event)
{
    const QPointF travel = event.scenePos() - _pressPos;
    const qreal visible = visibleHeight();
    const qreal content = contentHeight();
    // In this case no vertical scroll can begin, whatever the direction of travel.
    if (visible >= content - _followAllowance) {
        // The strip follows at once; past the slide distance the gesture is no tap.
        if (qAbs(travel.x()) >= START_DISTANCE) {
            beginSlide();
        }
        // Runs below START_DISTANCE too: after 6 pixels the strip has moved by 6, yet the press
        // can still end as a tap.
        follow(event.scenePos());
    } else if (qAbs(travel.y()) >= START_DISTANCE && !_sliding && visible < content - SCROLL_ALLOWANCE) {
        // Tested before the horizontal case, so a move that passes the distance both ways at once
        // scrolls. Once a slide has begun, it stays a slide.
        beginVerticalScroll(event);
    } else if (_sliding || qAbs(travel.x()) >= START_DISTANCE) {
        beginSlide();
        follow(event.scenePos());
    }
}

void PageSwipe::beginSlide()
{
    if (!_sliding) {
        _sliding = true;
        Stage::current()->cancelPress();
        emit slideBegan();
    }
}

void PageSwipe::onRelease(PointerEvent& event)
{
    stopFollowing();
    const qreal dx = event.scenePos().x() - _pressPos.x();
    // The distance must be exceeded: -60 stays on the page, -61 turns it. There is no upper check
    // here, because stepping past the last page is what signals completion.
    if (dx < -TURN_DISTANCE) {
        ++_currentPage;
    } else if (dx > TURN_DISTANCE && _currentPage > 0) {
        --_currentPage;
    }
    const bool complete = _currentPage >= _strip->pageCount();
    _bullets->draw(_currentPage);
    _sliding = false;
    emit released();
    if (complete) {
        // The screen is leaving; no further gesture is followed.
        _started = false;
        emit completed();
        return;
    }
    Tween::killTweensOf(_strip);
    // Also runs when the page did not turn, bringing the strip back from where the drag left it.
    Tween::to(_strip, "x", PageStrip::pageX(_currentPage), SNAP_SECONDS);
    listenForPress();
}

void PageSwipe::follow(const QPointF& scenePos)
{
    Tween::killTweensOf(_strip);
    // On page 1 the strip rests at -640; a press at 300 dragged to 250 puts it at -690.
    _strip->setX(PageStrip::pageX(_currentPage) - (_pressPos.x() - scenePos.x()));
}

void PageSwipe::beginVerticalScroll(PointerEvent& event)
{
    // From here onRelease no longer runs for this gesture, so the END handler below has to emit
    // released and listen for the next press.
    stopFollowing();
    _scroller = new DragVerticalUtils(this);
    connect(_scroller, &DragVerticalUtils::dragEvent, this, [this](const DragEvent& drag) {
        if (drag.type() == DragEvent::END) {
            endVerticalScroll();
            returnIntoRange();
            emit released();
            listenForPress();
        }
    });
    _scroller->enable(_content, QRectF(0, 0, PageStrip::PAGE_WIDTH, scrollWindowHeight()), {.overshoot = false});
    // The pages move under the finger, so its release would land on the button it pressed.
    Stage::current()->cancelPress();
    emit slideBegan();
    // Hands over the move already under way, so the scroll continues this gesture without a new
    // press.
    _scroller->trigger(event);
}

void PageSwipe::returnIntoRange()
{
    // The first END can come while the throw overshoots an end of the pages; dropping
    // the scroller then would leave them pulled past it.
    const qreal lowest = -qMax<qreal>(0, contentHeight() - scrollWindowHeight());
    const qreal y = qBound(lowest, _content->y(), qreal(0));
    if (y != _content->y()) {
        Tween::to(_content, "y", y, SNAP_SECONDS);
    }
}

// The member is cleared before the scroller is discarded, so a further call finds null and
// returns.
void PageSwipe::endVerticalScroll()
{
    if (!_scroller) {
        return;
    }
    // It may be sending the notification that ends it.
    std::exchange(_scroller, nullptr)->discard();
}

qreal PageSwipe::scrollWindowHeight() const
{
    const qreal height = AppConfig::BOUNDS_RECT.height();
    // The taller window shortens the scroll range by 40 units; visibleHeight, which decides
    // between sliding and scrolling, leaves the 40 out.
    return Device::instance().osName().contains(QLatin1String("iPhone OS 7")) ? height + 40 : height;
}

qreal PageSwipe::visibleHeight() const
{
    return AppConfig::BOUNDS_RECT.height();
}

qreal PageSwipe::contentHeight() const
{
    return _content->height();
}
