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
        _source = source;
        _sourceOffset = offset;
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
    // The runtime keeps the item's pixels too, and drops them as soon as the item changes:
    // when they are no longer shared with it, they are out of date.
    if (_source.isDetached()) {
        _source = QPixmap();
    }
    if (_source.isNull() || painter->worldTransform() != _sourceWorld) {
        drawSource(painter);
        return;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(_sourceOffset, _source);
    painter->restore();
}

void FilterEffect::invalidate()
{
    _layer.invalidate();
    _source = QPixmap();
}

void FilterEffect::sourceChanged(ChangeFlags)
{
    invalidate();
}
