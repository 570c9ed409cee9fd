#include "platform/Stage.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>

#include <algorithm>

namespace {
constexpr int MOUSE_ENABLED_KEY = 0x5e01;
constexpr int MOUSE_CHILDREN_KEY = 0x5e02;

// A flag that was never set reads as true, so items take the mouse until told otherwise.
bool flag(const QGraphicsItem* item, int key)
{
    const QVariant value = item->data(key);
    return !value.isValid() || value.toBool();
}

// Reads as null once the stage it points to is destroyed.
QPointer<Stage>& currentStage()
{
    static QPointer<Stage> stage;
    return stage;
}

// Climbs to the nearest graphics object, since a hit may land on a plain item, which cannot be a
// target.
QGraphicsObject* objectOf(QGraphicsItem* item)
{
    while (item && !item->toGraphicsObject()) {
        item = item->parentItem();
    }
    return item ? item->toGraphicsObject() : nullptr;
}
}

Stage::Stage(QObject* parent)
    : QGraphicsScene(parent)
{
    // Everything on the stage moves all the time (slides, scrolls): a spatial index only
    // costs upkeep, and it goes stale when an effect changes an item's bounds unannounced.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    currentStage() = this;
}

Stage::~Stage()
{
    // Items may unlisten while they are destroyed: let them go while the stage is whole.
    clear();
    // Objects that outlive the stage must not reach forget() once its members are gone.
    for (auto& entry : _watched) {
        disconnect(entry.second);
    }
}

Stage* Stage::current()
{
    return currentStage();
}

int Stage::listen(QGraphicsObject* object, PointerEvent::Type type, Handler handler)
{
    const int id = _listeners.add(Listener{object, type, std::move(handler)});
    // One connection serves all listeners of an object. Stage listeners have no object to watch.
    if (object && !_watched.count(object)) {
        _watched[object] = connect(object, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
    }
    return id;
}

void Stage::unlisten(int id)
{
    _listeners.remove(id);
}

Subscription Stage::subscribe(QGraphicsObject* object, PointerEvent::Type type, Handler handler)
{
    const int id = listen(object, type, std::move(handler));
    // The guarded pointer lets a subscription outlive the stage: ending it then does nothing.
    return Subscription([stage = QPointer<Stage>(this), id] {
        if (stage) {
            stage->unlisten(id);
        }
    });
}

void Stage::unlistenAll(QGraphicsObject* object)
{
    // The object stays watched, so listening to it again makes no second connection.
    _listeners.removeIf([object](int, const Listener& listener) { return listener.object == object; });
}

void Stage::forget(QObject* object)
{
    // The object is already being destroyed, so its pointer serves only for comparing.
    _listeners.removeIf(
        [object](int, const Listener& listener) { return static_cast<QObject*>(listener.object) == object; });
    _watched.erase(object);
}

void Stage::setMouseEnabled(QGraphicsItem* item, bool enabled)
{
    item->setData(MOUSE_ENABLED_KEY, enabled);
}

void Stage::setMouseChildren(QGraphicsItem* item, bool enabled)
{
    item->setData(MOUSE_CHILDREN_KEY, enabled);
}

bool Stage::mouseEnabled(const QGraphicsItem* item)
{
    return flag(item, MOUSE_ENABLED_KEY);
}

bool Stage::mouseChildren(const QGraphicsItem* item)
{
    return flag(item, MOUSE_CHILDREN_KEY);
}

QList<QGraphicsObject*> Stage::listenedObjects() const
{
    QList<QGraphicsObject*> objects;
    _listeners.forEach([&objects](const Listener& listener) {
        const bool pointer = listener.type == PointerEvent::Press || listener.type == PointerEvent::Release
            || listener.type == PointerEvent::Tap;
        // Each object is listed once, however many listeners it has; those with only move or
        // cancel listeners are left out.
        if (listener.object && pointer && !objects.contains(listener.object)) {
            objects << listener.object;
        }
    });
    return objects;
}

QGraphicsObject* Stage::hitTest(const QPointF& scenePos) const
{
    const QList<QGraphicsItem*> under = items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* item : under) {
        if (!item->isVisible()) {
            continue;
        }
        // The outermost ancestor that keeps its children from being targets takes their place.
        QGraphicsItem* candidate = item;
        // Runs up to the root without stopping, so the last match wins: for an item inside A
        // inside B, both closed to children, the candidate is B.
        for (QGraphicsItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
            if (!flag(ancestor, MOUSE_CHILDREN_KEY)) {
                candidate = ancestor;
            }
        }
        // A disabled candidate does not block the point: the search goes on with the items beneath
        // it.
        if (!flag(candidate, MOUSE_ENABLED_KEY)) {
            continue;
        }
        if (QGraphicsObject* object = objectOf(candidate)) {
            return object;
        }
    }
    return nullptr;
}

void Stage::press(const QPointF& scenePos)
{
    _pressed = true;
    _pressCancelled = false;
    _pressPos = scenePos;
    _lastPos = scenePos;
    _pressTarget = hitTest(scenePos);
    PointerEvent event(PointerEvent::Press, scenePos, _pressTarget);
    dispatch(event);
}

void Stage::move(const QPointF& scenePos)
{
    // A drag moves on every frame: the object under the finger is looked for only when an
    // object listens for moves (the move bubbles up from it then) or a listener asks for it.
    PointerEvent event(PointerEvent::Move, scenePos, [this](const QPointF& at) { return hitTest(at); });
    const bool heardOnObjects = _listeners.any(
        [](const Listener& listener) { return listener.object && listener.type == PointerEvent::Move; });
    if (heardOnObjects) {
        dispatch(event);
    } else {
        deliverTo(nullptr, event);
    }
    _lastPos = scenePos;
    // Scrollers and pagers cancel the press as they take the gesture; past the drag distance
    // it is no tap even where nothing follows the finger.
    if (_pressed && QLineF(_pressPos, scenePos).length() > DRAG_DISTANCE) {
        cancelPress();
    }
}

void Stage::release(const QPointF& scenePos)
{
    // The press is over before listeners run, so cancelPress() called from one of them does
    // nothing.
    const bool wasPressed = _pressed;
    _pressed = false;
    // After a cancelled press the release has no target: only stage listeners hear it, and no tap
    // follows.
    QGraphicsObject* target = _pressCancelled ? nullptr : hitTest(scenePos);
    _pressCancelled = false;
    PointerEvent event(PointerEvent::Release, scenePos, target);
    dispatch(event);
    // Pressing on A and releasing on B sends B a release but makes no tap.
    if (wasPressed && target && target == _pressTarget) {
        PointerEvent tap(PointerEvent::Tap, scenePos, target);
        dispatch(tap);
    }
    _pressTarget = nullptr;
}

void Stage::cancelPress()
{
    if (!_pressed || _pressCancelled) {
        return;
    }
    // _pressed stays true, so the moves of the drag that follows are still sent.
    _pressCancelled = true;
    QGraphicsObject* pressed = _pressTarget;
    _pressTarget = nullptr;
    // A cancel has no finger position; listeners get the scene's origin.
    PointerEvent cancel(PointerEvent::Cancel, QPointF(), pressed);
    dispatch(cancel);
}

void Stage::abortPress()
{
    if (!_pressed) {
        return;
    }
    cancelPress();
    release(_lastPos);
}

void Stage::passOnChanges()
{
    // A whole-scene update still pending would have the scene set its items' changes aside
    // unprocessed: it goes out first.
    QMetaObject::invokeMethod(this, "_q_emitUpdated", Qt::DirectConnection);
    QMetaObject::invokeMethod(this, "_q_processDirtyItems", Qt::DirectConnection);
}

void Stage::drawBackground(QPainter* painter, const QRectF& rect)
{
    passOnChanges();
    QGraphicsScene::drawBackground(painter, rect);
}

void Stage::requestRedraw()
{
    ++_redrawRequests;
    emit redrawRequested();
}

void Stage::dispatch(PointerEvent& event)
{
    // Bubble: the target, its ancestors, then the stage itself.
    std::vector<QPointer<QGraphicsObject>> chain;
    // The whole chain is gathered before any listener runs, since a listener may move or delete
    // objects on it; the guarded pointers turn null for deleted ones, which are skipped.
    for (QGraphicsItem* item = event.target(); item; item = item->parentItem()) {
        if (QGraphicsObject* object = item->toGraphicsObject()) {
            chain.emplace_back(object);
        }
    }
    for (const QPointer<QGraphicsObject>& object : chain) {
        if (!object) {
            continue;
        }
        deliverTo(object, event);
        // stopImmediatePropagation() sets this flag too, so either call also keeps the event from
        // the stage's listeners.
        if (event.propagationStopped()) {
            return;
        }
    }
    deliverTo(nullptr, event);
}

void Stage::deliverTo(QGraphicsObject* object, PointerEvent& event)
{
    event.setCurrentTarget(object);
    _listeners.deliver(
        [object, &event](const Listener& listener) { return listener.object == object && listener.type == event.type(); },
        [&event](const Listener& listener) {
            listener.handler(event);
            return !event.immediatePropagationStopped();
        });
}

// The base class is not called, so items receive no mouse presses of their own and listeners are
// the way to hear them.
void Stage::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        press(event->scenePos());
    }
}

void Stage::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Movement without a left press under way is dropped.
    if (_pressed) {
        move(event->scenePos());
    }
}

void Stage::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        release(event->scenePos());
    }
}

void Stage::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A second quick press is just another press.
    mousePressEvent(event);
}
