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
        layer = QPixmap::fromImage(filter(source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        _layer.keep(layer, offset, world);
    }
    if (!layerBehind()) {
        drawSource(painter);
    }
    _layer.drawPixels(painter, layer);
    if (layerBehind()) {
        drawSource(painter);
    }
}

void FilterEffect::sourceChanged(ChangeFlags)
{
    _layer.invalidate();
}
