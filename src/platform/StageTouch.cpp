/*
 * Feeds touches on a view's viewport to a stage as presses, moves and releases. The event filter
 * sorts by type: touches go to touch(), mouse events that Qt made itself are swallowed, and the
 * rest pass on. _finger links one event to the next: a press sets it, and a release or cancel
 * returns it to -1.
 */
#include "platform/StageTouch.h"

#include "platform/Stage.h"

#include <QGraphicsView>
#include <QMouseEvent>
#include <QTouchEvent>

StageTouch::StageTouch(Stage* stage, QGraphicsView* view)
    : QObject(view)
    , _stage(stage)
    , _view(view)
{
    // Qt sends touch events to a widget that has this attribute, and here that is the viewport, so
    // the filter sits there too.
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    view->viewport()->installEventFilter(this);
}

bool StageTouch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // What a touch already did must not come again as the mouse.
        if (static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventSynthesizedByQt) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QPointF StageTouch::scenePos(const QEventPoint& point) const
{
    // The point is in viewport pixels, so the inverse view transform is needed: in an unscrolled
    // view scaled by 2, (100, 40) becomes (50, 20).
    return _view->viewportTransform().inverted().map(point.position());
}

bool StageTouch::touch(QEvent* event)
{
    auto* touchEvent = static_cast<QTouchEvent*>(event);
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        _finger = -1;
        _stage->abortPress();
        return true;
    }
    for (const QEventPoint& point : touchEvent->points()) {
        // Further fingers are ignored while the first is down, as a second mouse button would be.
        if (_finger == -1 && point.state() == QEventPoint::Pressed && !_stage->isPressed()) {
            _finger = point.id();
            _stage->press(scenePos(point));
        } else if (point.id() != _finger) {
            continue;
        } else if (point.state() == QEventPoint::Released) {
            // Cleared before the call, so code that release() runs already finds no finger held.
            _finger = -1;
            _stage->release(scenePos(point));
        } else if (point.state() == QEventPoint::Updated) {
            _stage->move(scenePos(point));
        }
    }
    return true;
}
