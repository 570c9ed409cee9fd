#include "platform/render/OffscreenPaint.h"

#include "platform/render/DevicePixels.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <functional>

namespace {
using Takes = std::function<bool(const QGraphicsItem&)>;

void paintTree(QGraphicsItem& item, QPainter& painter, const QGraphicsView& view, const Takes& takes)
{
    if (!takes(item)) {
        return;
    }
    if (!item.flags().testFlag(QGraphicsItem::ItemHasNoContents)) {
        painter.setWorldTransform(item.deviceTransform(view.viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        item.paint(&painter, &option, nullptr);
    }
    for (QGraphicsItem* child : item.childItems()) {
        paintTree(*child, painter, view, takes);
    }
}

void paintTaken(QGraphicsItem& item, const Takes& takes)
{
    const QGraphicsScene* stage = item.scene();
    if (!stage || stage->views().isEmpty()) {
        return;
    }
    // A painter that puts each item where the view does, on a device of the view's ratio;
    // kept pixels depend only on the scale, so they are those the view makes.
    const QGraphicsView* view = stage->views().first();
    QImage sink(1, 1, QImage::Format_ARGB32_Premultiplied);
    sink.setDevicePixelRatio(DevicePixels::ratio(item));
    QPainter painter(&sink);
    // Exactly the view's hints, as its own painter has them.
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(view->renderHints());
    paintTree(item, painter, *view, takes);
}
}

void OffscreenPaint::paint(QGraphicsItem& item)
{
    paintTaken(item, [](const QGraphicsItem&) { return true; });
}

void OffscreenPaint::paintInSight(QGraphicsItem& item, const QRectF& sight)
{
    paintTaken(item, [&sight](const QGraphicsItem& step) {
        // A group's own bounds are empty: what it holds decides.
        const QRectF area = step.sceneBoundingRect() | step.mapRectToScene(step.childrenBoundingRect());
        return step.isVisible() && area.intersects(sight);
    });
}
