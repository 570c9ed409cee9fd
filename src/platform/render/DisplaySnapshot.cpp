/*
 * Renders an item and its children by moving them into a temporary scene, drawing that scene, then
 * restoring position, transform and parent or scene. A null item gives a fully transparent image.
 */
#include "platform/render/DisplaySnapshot.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>

QImage DisplaySnapshot::render(QGraphicsItem* item, const QRectF& sourceRect, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!item) {
        return image;
    }
    // Draw the subtree alone: lend it to a scene of its own, then put it back.
    QGraphicsScene* home = item->scene();
    QGraphicsItem* parent = item->parentItem();
    const QPointF position = item->pos();
    const QTransform transform = item->transform();
    if (home) {
        home->removeItem(item);
    }
    QGraphicsScene lent;
    lent.addItem(item);
    item->setPos(0, 0);
    item->setTransform(QTransform());
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        lent.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), sourceRect, Qt::IgnoreAspectRatio);
    }
    // A scene deletes the items it still holds when it is destroyed, so the item must leave before
    // lent goes out of scope.
    lent.removeItem(item);
    item->setPos(position);
    item->setTransform(transform);
    // Joining the parent also brings the item back into the parent's scene.
    if (parent) {
        item->setParentItem(parent);
    } else if (home) {
        home->addItem(item);
    }
    return image;
}
