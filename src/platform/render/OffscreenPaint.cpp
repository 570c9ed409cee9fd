#include "platform/render/OffscreenPaint.h"

#include "platform/render/DevicePixels.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
void paintTree(QGraphicsItem& item, QPainter& painter, const QGraphicsView& view)
{
    if (!item.flags().testFlag(QGraphicsItem::ItemHasNoContents)) {
        painter.setWorldTransform(item.deviceTransform(view.viewportTransform()));
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        item.paint(&painter, &option, nullptr);
    }
    for (QGraphicsItem* child : item.childItems()) {
        paintTree(*child, painter, view);
    }
}
}

void OffscreenPaint::paint(QGraphicsItem& item)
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
    paintTree(item, painter, *view);
}
