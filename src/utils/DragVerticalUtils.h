#pragma once

#include "event/DragEvent.h"
#include "platform/Subscription.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class BitmapCacheMask;
class PointerEvent;
class QGraphicsObject;
class Stage;
class ThrowTween;

// Scrolls one container vertically with the finger within bounds (stretching past
// them at half speed when overshoot is on), throws it on release with a decelerating
// tween that comes to rest inside the bounds, and tells its screen when a press
// begins (START), becomes a drag (INIT) and when the drag has ended (END, possibly
// several times for one gesture). A press that becomes a drag, or that catches a
// moving throw, is cancelled on the stage: the control under the finger neither highlights nor taps.
class DragVerticalUtils : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal OVERSHOOT_TOLERANCE = 0.25;
    // How far the content must have moved before a press counts as a drag.
    static constexpr qreal DRAG_THRESHOLD = 3;
    // A release this long after the press throws nothing.
    static constexpr qint64 THROW_WINDOW_MS = 500;

    // How enable() scrolls: through a bitmap cache mask (presses are then taken on the mask,
    // its caching and mode set from the two flags), and whether the content may be pulled
    // past its limits at half speed.
    struct Options
    {
        BitmapCacheMask* mask = nullptr;
        bool bitmapCaching = false;
        bool bitmapMode = false;
        bool overshoot = true;
    };

    explicit DragVerticalUtils(QObject* parent = nullptr);
    ~DragVerticalUtils() override;

    // Starts scrolling draggableClip within bounds (bounds.top is its resting y at the
    // start; bounds.height the window's height), taking presses on the content or the mask.
    void enable(QGraphicsObject* draggableClip, const QRectF& bounds, const Options& options);
    void enable(QGraphicsObject* draggableClip, const QRectF& bounds) { enable(draggableClip, bounds, Options()); }
    // Switches the mask's bitmap mode.
    void setBitmapMode(bool on);
    // Takes over a pointer event as a press on the content.
    void trigger(PointerEvent& event);
    // Ends the current press as a release does.
    void endDrag();
    // Stops any tween of the content and stops taking presses.
    void disable();
    // Replaces the bounds from the next press on.
    void resetBounds(const QRectF& bounds);
    // Disposes the mask, if any, and forgets it.
    void dispose();
    // Disables, disposes, drops every connection and deletes the scroller once control is back
    // in the event loop: an owner lets go of its scroller this way, even from one of its signals.
    void discard();
    // Whether the gesture is a drag (from INIT until the drag ends).
    bool isDragging() const { return _dragging; }
    // During a throw, the movement of the last step (previous y - y; positive upwards).
    qreal velocity() const { return _velocity; }
    // Stops any tween of the content where it is and ends the drag.
    void forceStop();

    // Inspection (e.g. by tests that audit a screen): every scroller taking presses now,
    // its content, its mask (or none), its bounds and the content's height in its parent's units.
    static QList<const DragVerticalUtils*> enabledScrollers();
    QGraphicsObject* content() const;
    BitmapCacheMask* mask() const;
    const QRectF& bounds() const { return _bounds; }
    bool isEnabled() const { return _enabled; }
    qreal contentHeight() const;

signals:
    void dragEvent(const DragEvent& event);

private:
    void handlePress(PointerEvent& event);
    void handleMove(PointerEvent& event);
    void release();
    void throwStep(qreal y);
    void finishDrag();
    void stopFollowing();
    void refreshMask();
    // The window the content shows through, in scene units.
    QRectF windowRect() const;
    // Scrolls the content, within its limits, so that the scene rectangle lies in the window.
    void reveal(const QRectF& sceneRect);

    QPointer<Stage> _stage;
    QPointer<QGraphicsObject> _content;
    QPointer<BitmapCacheMask> _mask;
    QPointer<ThrowTween> _throw;
    QRectF _bounds;
    QRectF _pressBounds;
    bool _overshoot = true;
    bool _enabled = false;
    bool _dragging = false;
    qreal _velocity = 0;
    QPointF _pressPoint;
    qreal _pointerOffset = 0;
    qreal _overlap = 0;
    qint64 _pressTime = 0;
    qreal _pressY = 0;
    qreal _lastThrowY = 0;
    Subscription _pressListener;
    Subscription _moveListener;
    Subscription _releaseListener;
};
