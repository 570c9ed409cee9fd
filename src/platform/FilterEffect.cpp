#include "platform/FilterEffect.h"

#include <QPainter>

FilterEffect::FilterEffect(const QMarginsF& margins, QObject* parent)
    : QGraphicsEffect(parent)
    , _margins(margins)
{
}

QRectF FilterEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.marginsAdded(_margins);
}

void FilterEffect::draw(QPainter* painter)
{
    const QTransform world = painter->worldTransform();
    QPixmap layer = _layer.find(world);
    if (layer.isNull()) {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) {
            return;
        }
        layer = _layer.keep(QPixmap::fromImage(filter(source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))),
                            offset, world);
        _sourceKey = source.cacheKey();
        _sourceWorld = world;
    }
    if (!layerBehind()) {
        drawItem(painter);
    }
    _layer.drawPixels(painter, layer);
    if (layerBehind()) {
        drawItem(painter);
    }
}

void FilterEffect::drawItem(QPainter* painter)
{
    // Where the layer was made, the item's pixels from then are copied (by the direct blend,
    // the same pixels) while the runtime still keeps them: it gives them up when the item
    // changes, or for room.
    if (_sourceKey != 0 && painter->worldTransform() == _sourceWorld) {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.cacheKey() == _sourceKey) {
            painter->save();
            painter->setWorldTransform(QTransform());
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter->drawPixmap(offset, source);
            painter->restore();
            return;
        }
        _sourceKey = 0;
    }
    drawSource(painter);
}

void FilterEffect::invalidate()
{
    _layer.invalidate();
    _sourceKey = 0;
}

void FilterEffect::sourceChanged(ChangeFlags)
{
    invalidate();
}
