#include "platform/render/OffscreenPaint.h"

#include "platform/render/DevicePixels.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <optional>

namespace {
// Paints the item's tree; with a sight (scene units), only what is shown and lies in it, as
// far as the items that clip their children let it.
void paintTree(QGraphicsItem& item, QPainter& painter, const QGraphicsView& view, std::optional<QRectF> sight)
{
    if (sight) {
        // A group's own bounds are empty: what it holds decides.
        const QRectF area = item.sceneBoundingRect() | item.mapRectToScene(item.childrenBoundingRect());
        if (!item.isVisible() || !area.intersects(*sight)) {
            return;
        }
    }
    if (!item.flags().testFlag(QGraphicsItem::ItemHasNoContents)) {
        painter.setWorldTransform(item.deviceTransform(view.viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        item.paint(&painter, &option, nullptr);
    }
    if (sight && item.flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape)) {
        sight = *sight & item.sceneBoundingRect();
    }
    for (QGraphicsItem* child : item.childItems()) {
        paintTree(*child, painter, view, sight);
    }
}

void paintFrom(QGraphicsItem& item, const std::optional<QRectF>& sight)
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
    paintTree(item, painter, *view, sight);
}
}

void OffscreenPaint::paint(QGraphicsItem& item)
{
    paintFrom(item, std::nullopt);
}

void OffscreenPaint::paintInSight(QGraphicsItem& item, const QRectF& sight)
{
    paintFrom(item, sight);
}
