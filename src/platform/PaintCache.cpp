#include "platform/PaintCache.h"

#include <QPainter>

namespace {
// The transform without its translation: what decides how the item's pixels look.
QTransform shapeOf(const QTransform& world)
{
    return QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
}
}

PaintCache::~PaintCache()
{
    invalidate();
}

void PaintCache::draw(QPainter* painter, const QRectF& bounds, const Paint& paint)
{
    const QTransform world = painter->worldTransform();
    if (world.type() == QTransform::TxProject) {
        // Perspective changes the look with every move: nothing to keep.
        painter->save();
        paint(*painter);
        painter->restore();
        return;
    }
    QPixmap pixels = find(world);
    if (pixels.isNull()) {
        const QRect area = world.mapRect(bounds).toAlignedRect();
        if (area.isEmpty()) {
            return;
        }
        pixels = QPixmap(area.size());
        pixels.fill(Qt::transparent);
        QPainter cachePainter(&pixels);
        cachePainter.setRenderHints(painter->renderHints());
        cachePainter.setWorldTransform(world * QTransform::fromTranslate(-area.left(), -area.top()));
        paint(cachePainter);
        cachePainter.end();
        keep(pixels, area.topLeft(), world);
    }
    drawPixels(painter, pixels);
}

QPixmap PaintCache::find(const QTransform& world) const
{
    QPixmap pixels;
    if (shapeOf(world) == _shape) {
        QPixmapCache::find(_key, &pixels);
    }
    return pixels;
}

void PaintCache::keep(const QPixmap& pixels, const QPointF& deviceTopLeft, const QTransform& world)
{
    invalidate();
    _key = QPixmapCache::insert(pixels);
    _shape = shapeOf(world);
    _fromOrigin = deviceTopLeft - world.map(QPointF(0, 0));
}

void PaintCache::drawPixels(QPainter* painter, const QPixmap& pixels) const
{
    const QPointF at = painter->worldTransform().map(QPointF(0, 0)) + _fromOrigin;
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at.toPoint(), pixels);
    painter->restore();
}

void PaintCache::invalidate()
{
    if (_key.isValid()) {
        QPixmapCache::remove(_key);
    }
    _key = QPixmapCache::Key();
}
