#pragma once

#include "platform/ListenerList.h"
#include "platform/PointerEvent.h"
#include "platform/Subscription.h"

#include <QGraphicsScene>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

// The display root. Takes all pointer input itself and delivers it the way a
// touch runtime does: to the topmost object under the finger, bubbling up its
// ancestors and then to listeners on the stage. A tap is a press and a release
// on the same object.
class Stage : public QGraphicsScene
{
    Q_OBJECT
public:
    using Handler = std::function<void(PointerEvent&)>;

    // How far (scene units) a finger may move from its press before the press is a drag:
    // past it the press is cancelled, whether or not anything follows the finger.
    static constexpr qreal DRAG_DISTANCE = 10;

    explicit Stage(QObject* parent = nullptr);
    ~Stage() override;

    // The stage the app runs on (the most recently created one).
    static Stage* current();

    // Listens for one type of pointer event on an object (it and its descendants), or on
    // the whole stage when object is none. Returns an id for unlisten().
    int listen(QGraphicsObject* object, PointerEvent::Type type, Handler handler);
    void unlisten(int id);
    // Listens as listen() does, until the returned handle goes.
    [[nodiscard]] Subscription subscribe(QGraphicsObject* object, PointerEvent::Type type, Handler handler);
    // Removes every listener registered on the object.
    void unlistenAll(QGraphicsObject* object);

    // Whether the item itself can be the target of pointer events (default true).
    static void setMouseEnabled(QGraphicsItem* item, bool enabled);
    // Whether the item's descendants can be targets; when false the item is the target instead.
    static void setMouseChildren(QGraphicsItem* item, bool enabled);
    // Whether the item itself may be a target / lets its descendants be targets.
    static bool mouseEnabled(const QGraphicsItem* item);
    static bool mouseChildren(const QGraphicsItem* item);
    // The objects with at least one press, release or tap listener, in registration
    // order without repeats (for inspection, e.g. by tests that audit a screen).
    QList<QGraphicsObject*> listenedObjects() const;
    // The object that a press at this scene point would target, or none.
    QGraphicsObject* hitTest(const QPointF& scenePos) const;

    // Input as a finger gives it, in scene coordinates (mouse events and tests use these).
    void press(const QPointF& scenePos);
    // A move bubbles from its target only while some object listens for moves; otherwise
    // the stage's listeners hear it and its target is found only if one of them asks.
    void move(const QPointF& scenePos);
    void release(const QPointF& scenePos);
    bool isPressed() const { return _pressed; }
    // Makes the press under way a drag (once per press): the pressed object and its
    // ancestors hear Cancel, and the release reaches only listeners on the stage and taps nothing.
    void cancelPress();
    // Ends the press under way as a drag at its last point, as when the system takes a touch away.
    void abortPress();

    // Asks for the display to be redrawn right after the current input event.
    void requestRedraw();
    int redrawRequests() const { return _redrawRequests; }
    // Passes the items' changes on now (to their parents' filters too), as the scene does
    // when the event loop runs: a frame drawn before that shows every change.
    void passOnChanges();

signals:
    void redrawRequested();

protected:
    // Drawing the scene into a picture shows every change made so far.
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct Listener
    {
        QGraphicsObject* object;
        PointerEvent::Type type;
        Handler handler;
    };

    void dispatch(PointerEvent& event);
    void deliverTo(QGraphicsObject* object, PointerEvent& event);
    void forget(QObject* object);

    ListenerList<Listener> _listeners;
    std::map<QObject*, QMetaObject::Connection> _watched;
    QPointer<QGraphicsObject> _pressTarget;
    QPointF _pressPos;
    QPointF _lastPos;
    bool _pressed = false;
    bool _pressCancelled = false;
    int _redrawRequests = 0;
};
