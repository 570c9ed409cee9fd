/*
 * Scrolls one container by finger and keeps it within limits fixed at each press. enable()
 * subscribes to presses; a press then adds stage-wide move and release listeners, which live until
 * the release or the next press. Moves set the content's y directly, and the release hands it to a
 * ThrowTween whose steps come back through throwStep() and whose completion calls finishDrag().
 * Listeners of dragEvent may disable or delete the scroller, so code that continues after emitting
 * checks that it still exists. Enabled scrollers are also registered with ScrollAreas, which can
 * ask for a rectangle to be scrolled into view.
 */
#include "utils/DragVerticalUtils.h"

#include "platform/access/ScrollAreas.h"
#include "platform/render/BitmapCacheMask.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "platform/ThrowTween.h"

#include <QGraphicsObject>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal IPHONE_RESISTANCE = 1000;
constexpr qreal RESISTANCE = 300;
constexpr double MAX_THROW_SECONDS = 5;
// A throw step shorter than this (but not still) ends the drag.
constexpr qreal SLOW_STEP = 2;

// Created on first use and shared by every scroller. It holds bare pointers, so both disable() and
// the destructor must take the scroller out.
QList<const DragVerticalUtils*>& enabledList()
{
    static QList<const DragVerticalUtils*> scrollers;
    return scrollers;
}
}

QList<const DragVerticalUtils*> DragVerticalUtils::enabledScrollers()
{
    return enabledList();
}

QGraphicsObject* DragVerticalUtils::content() const
{
    return _content;
}

BitmapCacheMask* DragVerticalUtils::mask() const
{
    return _mask;
}

DragVerticalUtils::DragVerticalUtils(QObject* parent)
    : QObject(parent)
{
}

DragVerticalUtils::~DragVerticalUtils()
{
    enabledList().removeAll(this);
    ScrollAreas::instance().remove(this);
    // The tween's callbacks capture this scroller, so it must not outlive it.
    if (_throw) {
        _throw->kill();
    }
}

// Enabling again first undoes the previous set-up. Without a current stage or a content the new
// values are stored, but the scroller stays disabled and takes no presses.
void DragVerticalUtils::enable(QGraphicsObject* draggableClip, const QRectF& bounds, const Options& options)
{
    if (_enabled) {
        disable();
    }
    _stage = Stage::current();
    _content = draggableClip;
    _bounds = bounds;
    _mask = options.mask;
    _overshoot = options.overshoot;
    if (!_stage || !_content) {
        return;
    }
    QGraphicsObject* pressTarget = _content;
    if (_mask) {
        _mask->setBitmapCaching(options.bitmapCaching);
        _mask->setBitmapMode(options.bitmapMode);
        pressTarget = _mask;
    }
    _pressListener = _stage->subscribe(pressTarget, PointerEvent::Press, [this](PointerEvent& event) { handlePress(event); });
    _enabled = true;
    enabledList() << this;
    ScrollAreas::instance().add({this, _content, pressTarget, [this] { return windowRect(); },
                                 [this](const QRectF& sceneRect) { reveal(sceneRect); }});
}

void DragVerticalUtils::setBitmapMode(bool on)
{
    if (_mask) {
        _mask->setBitmapMode(on);
    }
}

void DragVerticalUtils::trigger(PointerEvent& event)
{
    handlePress(event);
}

void DragVerticalUtils::endDrag()
{
    // This listener is active only between a press and its release, so a call outside a gesture
    // does nothing.
    if (_releaseListener.active()) {
        release();
    }
}

void DragVerticalUtils::disable()
{
    if (!_enabled) {
        return;
    }
    _enabled = false;
    enabledList().removeAll(this);
    ScrollAreas::instance().remove(this);
    if (_content) {
        Tween::killTweensOf(_content);
    }
    stopFollowing();
    _pressListener.reset();
}

void DragVerticalUtils::resetBounds(const QRectF& bounds)
{
    // A press copies the bounds, so a gesture in progress and the throw that follows it keep their
    // old limits, while reveal() uses the new ones at once.
    _bounds = bounds;
}

void DragVerticalUtils::dispose()
{
    if (_mask) {
        _mask->dispose();
    }
    _mask = nullptr;
}

void DragVerticalUtils::discard()
{
    // Connections go first, so that no listener hears from a scroller being torn down. Deletion is
    // deferred because the caller may be inside one of this object's own signals.
    disconnect();
    disable();
    dispose();
    deleteLater();
}

void DragVerticalUtils::forceStop()
{
    if (_content) {
        Tween::killTweensOf(_content);
    }
    // END is emitted even when no drag was under way.
    finishDrag();
}

void DragVerticalUtils::handlePress(PointerEvent& event)
{
    if (!_content || !_stage) {
        return;
    }
    _pressPoint = _content->pos();
    // A throw in progress stops where it is.
    Tween::killTweensOf(_content);
    // From here to the end of the throw the gesture works with this copy. The overlap is how far
    // the content may travel up: 1000 of content in a 600 window gives 400, so y runs from the top
    // down to top - 400. Content that fits gets 0 and has a single resting place.
    _pressBounds = _bounds;
    _pressY = _content->y();
    // Keeps the grabbed point under the finger: later moves subtract this offset from the
    // pointer's y, measured in the same parent coordinates.
    _pointerOffset = event.posIn(_content->parentItem()).y() - _content->y();
    _overlap = std::max<qreal>(0, contentHeight() - _pressBounds.height());
    _pressTime = Clock::instance().now();

    // Drops the listeners of an earlier press that never saw its release, so that one gesture is
    // followed at a time.
    stopFollowing();
    _moveListener = _stage->subscribe(nullptr, PointerEvent::Move, [this](PointerEvent& move) { handleMove(move); });
    _releaseListener = _stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent& up) {
        // The release ends the scroll; nothing else on the stage acts on it.
        up.stopImmediatePropagation();
        release();
    });

    if (!_dragging) {
        emit dragEvent(DragEvent(DragEvent::START, _pressPoint.x(), _pressPoint.y()));
    } else {
        // The press caught a throw before it had slowed down: the drag goes on, and while
        // the content was still moving the control under the finger is not pressed.
        if (_velocity != 0) {
            _stage->cancelPress();
        }
        emit dragEvent(DragEvent(DragEvent::INIT, -1, -1));
    }
}

void DragVerticalUtils::handleMove(PointerEvent& event)
{
    if (!_content) {
        return;
    }
    // Measures the content's travel, not the finger's, and before this move is applied, so INIT
    // comes with the move after the one that crossed the threshold. Beyond a limit the content
    // goes at half speed, so the finger must travel over 6 units there; without overshoot the
    // content stays put and no drag begins.
    if (!_dragging && std::abs(_pressPoint.y() - _content->y()) > DRAG_THRESHOLD) {
        _dragging = true;
        if (_stage) {
            _stage->cancelPress();
        }
        QPointer<DragVerticalUtils> self(this);
        emit dragEvent(DragEvent(DragEvent::INIT, -1, -1));
        // A listener may have disabled or deleted the scroller.
        if (!self || !_moveListener.active() || !_content) {
            return;
        }
    }
    // With top 100 and overlap 400 the limits are 100 and -300. A wanted y of 140 becomes 120 with
    // overshoot and 100 without.
    const qreal top = _pressBounds.top();
    const qreal bottom = top - _overlap;
    const qreal wanted = event.posIn(_content->parentItem()).y() - _pointerOffset;
    qreal y = wanted;
    if (wanted > top) {
        y = _overshoot ? (wanted + top) / 2 : top;
    } else if (wanted < bottom) {
        y = _overshoot ? (wanted + bottom) / 2 : bottom;
    }
    _content->setY(y);
    refreshMask();
    if (_stage) {
        _stage->requestRedraw();
    }
}

void DragVerticalUtils::release()
{
    stopFollowing();
    if (!_content) {
        return;
    }
    // The speed is the average over the whole press, in units per second: a content moved by -60
    // in 200 ms is thrown at -300. A zero elapsed time gives no speed, which also avoids dividing
    // by zero.
    const qint64 elapsed = Clock::instance().now() - _pressTime;
    const qreal throwVelocity =
        elapsed <= 0 || elapsed > THROW_WINDOW_MS ? 0 : (_content->y() - _pressY) / (qreal(elapsed) / 1000.0);

    ThrowTween::Throw settings;
    settings.velocity = throwVelocity;
    settings.max = _pressBounds.top();
    settings.min = _pressBounds.top() - _overlap;
    settings.resistance = Device::instance().osName().contains(QStringLiteral("iPhone")) ? IPHONE_RESISTANCE : RESISTANCE;
    settings.minDuration = 0;
    settings.maxDuration = MAX_THROW_SECONDS;
    settings.overshootTolerance = OVERSHOOT_TOLERANCE;

    // The content may be destroyed while the throw runs, so each step checks it through a guarded
    // pointer before moving it.
    QPointer<QGraphicsObject> content = _content;
    _throw = ThrowTween::run(
        _content, _content->y(), settings,
        [this, content](double y) {
            if (content) {
                content->setY(y);
                throwStep(y);
            }
        },
        [this] { finishDrag(); });
}

void DragVerticalUtils::throwStep(qreal y)
{
    // Going from 120 to 117 gives 3 and the drag goes on; from 117 to 115.5 gives 1.5, which ends
    // it. The tween is not stopped by that, so each further slow step, and the completion, emits
    // END again.
    _velocity = _lastThrowY - y;
    _lastThrowY = y;
    if (_velocity != 0 && std::abs(_velocity) < SLOW_STEP) {
        QPointer<DragVerticalUtils> self(this);
        finishDrag();
        if (!self) {
            return;
        }
    }
    refreshMask();
}

void DragVerticalUtils::finishDrag()
{
    // The state is final before listeners hear of it, so they may disable or delete the scroller.
    _dragging = false;
    _velocity = 0;
    emit dragEvent(DragEvent(DragEvent::END, -1, -1));
}

void DragVerticalUtils::stopFollowing()
{
    _moveListener.reset();
    _releaseListener.reset();
}

// Needs a live content. The height is mapped to the parent's units, so the content's own scale
// counts, as it must to compare with the bounds.
qreal DragVerticalUtils::contentHeight() const
{
    // A content that clips itself (its own mask) is as tall as its clip.
    const QRectF own = _content->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape)
        ? _content->shape().boundingRect()
        : _content->boundingRect() | _content->childrenBoundingRect();
    return _content->mapRectToParent(own).height();
}

void DragVerticalUtils::refreshMask()
{
    if (_mask) {
        _mask->refresh();
    }
}

QRectF DragVerticalUtils::windowRect() const
{
    if (!_content) {
        return QRectF();
    }
    // The bounds give only the vertical extent; the width is taken from the content. An item
    // without a parent already has its position in scene units, so nothing is mapped then.
    const QRectF content = _content->mapRectToParent(_content->childrenBoundingRect());
    const QRectF window(content.left(), _bounds.top(), content.width(), _bounds.height());
    QGraphicsItem* parent = _content->parentItem();
    return parent ? parent->mapRectToScene(window) : window;
}

// Works in the parent's units. With a window from 100 to 700, a rectangle from 720 to 760 shifts
// the content by -60. One taller than the window is aligned by its top, so its beginning shows.
void DragVerticalUtils::reveal(const QRectF& sceneRect)
{
    if (!_content || !_enabled) {
        return;
    }
    QGraphicsItem* parent = _content->parentItem();
    const QRectF rect = parent ? parent->mapRectFromScene(sceneRect) : sceneRect;
    const qreal top = _bounds.top();
    const qreal bottom = top + _bounds.height();
    qreal shift = 0;
    if (rect.top() < top || rect.height() > _bounds.height()) {
        shift = top - rect.top();
    } else if (rect.bottom() > bottom) {
        shift = bottom - rect.bottom();
    }
    // The max keeps the lower limit from rising above top when the content is short; std::clamp
    // requires its limits in that order.
    const qreal lowest = top - std::max<qreal>(0, contentHeight() - _bounds.height());
    const qreal y = std::clamp(_content->y() + shift, lowest, top);
    if (y == _content->y()) {
        return;
    }
    // A running throw would overwrite the new position with its next step.
    Tween::killTweensOf(_content);
    _content->setY(y);
    refreshMask();
    if (_stage) {
        _stage->requestRedraw();
    }
}
