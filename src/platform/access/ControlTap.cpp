#include "platform/access/ControlTap.h"

#include "platform/Stage.h"
#include "platform/access/SceneAccessTree.h"
#include "platform/access/ScrollAreas.h"

#include <QGraphicsObject>

namespace {
// The grid of points tried across a control, beyond its middle.
constexpr int GRID = 5;
// A swipe's travel (a share of the shown width) and its moves.
constexpr qreal SWIPE_SHARE = 0.4;
constexpr int SWIPE_STEPS = 8;

// Whether a press on the target reaches the control first: the target is the control or a
// part of it that is no control of its own.
bool reachesFirst(const QGraphicsObject* control, const QGraphicsItem* target, const QList<QGraphicsObject*>& controls)
{
    for (const QGraphicsItem* step = target; step; step = step->parentItem()) {
        if (step == control) {
            return true;
        }
        if (const QGraphicsObject* object = step->toGraphicsObject(); object && controls.contains(object)) {
            return false;
        }
    }
    return false;
}
}

bool ControlTap::tap(Stage* stage, QGraphicsObject* control, const QRectF& shown)
{
    if (!stage || !control) {
        return false;
    }
    reveal(control);
    const std::optional<QPointF> point = tapPoint(stage, control, shown);
    if (!point) {
        return false;
    }
    stage->press(*point);
    stage->release(*point);
    return true;
}

void ControlTap::swipe(Stage* stage, const QRectF& shown, bool toNext)
{
    if (!stage) {
        return;
    }
    const QPointF from = shown.center();
    const QPointF travel((toNext ? -1 : 1) * shown.width() * SWIPE_SHARE, 0);
    stage->press(from);
    for (int step = 1; step <= SWIPE_STEPS; ++step) {
        stage->move(from + travel * (qreal(step) / SWIPE_STEPS));
    }
    stage->release(from + travel);
}

void ControlTap::reveal(const QGraphicsItem* item)
{
    // Outer lists first, so an inner list's window is in place when it scrolls.
    QList<const ScrollAreas::Area*> areas;
    for (const ScrollAreas::Area* area = ScrollAreas::instance().holding(item); area;
         area = ScrollAreas::instance().holding(area->content)) {
        areas.prepend(area);
    }
    for (const ScrollAreas::Area* area : areas) {
        if (area->reveal) {
            area->reveal(SceneAccessTree::visibleRect(item));
        }
    }
}

std::optional<QPointF> ControlTap::tapPoint(const Stage* stage, const QGraphicsObject* control, const QRectF& shown)
{
    QRectF rect = SceneAccessTree::visibleRect(control) & shown;
    if (const ScrollAreas::Area* area = ScrollAreas::instance().holding(control); area && area->window) {
        rect &= area->window();
    }
    if (rect.isEmpty()) {
        return std::nullopt;
    }
    const QList<QGraphicsObject*> controls = stage->listenedObjects();
    auto reaches = [&](const QPointF& point) {
        const QGraphicsObject* target = stage->hitTest(point);
        return target && reachesFirst(control, target, controls);
    };
    if (reaches(rect.center())) {
        return rect.center();
    }
    for (int row = 0; row < GRID; ++row) {
        for (int column = 0; column < GRID; ++column) {
            const QPointF point(rect.left() + rect.width() * (column + 0.5) / GRID,
                                rect.top() + rect.height() * (row + 0.5) / GRID);
            if (reaches(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}
