#include "platform/FilterEffect.h"

#include <QPainter>

namespace {
// The transform without its translation: what decides how the item's pixels look.
QTransform linearPart(const QTransform& transform)
{
    return QTransform(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
}
}

FilterEffect::FilterEffect(qreal margin, QObject* parent)
    : QGraphicsEffect(parent)
    , _margin(margin)
{
}

QRectF FilterEffect::boundingRectFor(const QRectF& rect) const
{
    return rect.adjusted(-_margin, -_margin, _margin, _margin);
}

void FilterEffect::draw(QPainter* painter)
{
    const QTransform world = painter->worldTransform();
    const QPointF origin = world.map(QPointF(0, 0));
    if (!_valid || linearPart(world) != _shape) {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) {
            return;
        }
        _layer = filter(source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        _layerFromOrigin = QPointF(offset) - origin;
        _shape = linearPart(world);
        _valid = true;
    }
    const QPoint at = (origin + _layerFromOrigin).toPoint();
    if (!layerBehind()) {
        drawSource(painter);
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(at, _layer);
    painter->restore();
    if (layerBehind()) {
        drawSource(painter);
    }
}

void FilterEffect::sourceChanged(ChangeFlags)
{
    _valid = false;
}
