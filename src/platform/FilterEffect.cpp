#include "platform/FilterEffect.h"

#include <QPainter>
#include <QRegion>

namespace {
// A large rectangle of fully opaque pixels in the image: the run of them through the middle
// row, grown up and down while every pixel over the run stays opaque (none: empty).
QRect opaqueRect(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        return QRect();
    }
    const auto opaqueAt = [&image](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) == 255;
    };
    const int middle = image.height() / 2;
    int left = image.width() / 2;
    if (!opaqueAt(left, middle)) {
        return QRect();
    }
    int right = left;
    while (left > 0 && opaqueAt(left - 1, middle)) {
        --left;
    }
    while (right + 1 < image.width() && opaqueAt(right + 1, middle)) {
        ++right;
    }
    const auto rowOpaque = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (!opaqueAt(x, y)) {
                return false;
            }
        }
        return true;
    };
    int top = middle;
    int bottom = middle;
    while (top > 0 && rowOpaque(top - 1)) {
        --top;
    }
    while (bottom + 1 < image.height() && rowOpaque(bottom + 1)) {
        ++bottom;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}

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
        const QImage sourceImage = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        layer = QPixmap::fromImage(filter(sourceImage));
        _layer.keep(layer, offset, world);
        _source = source;
        _sourceOffset = offset;
        _sourceWorld = world;
        _sourceOpaque = opaqueRect(sourceImage);
    }
    if (!layerBehind()) {
        drawItem(painter);
        _layer.drawPixels(painter, layer);
        return;
    }
    // Under the item's opaque middle the layer would only be painted over again.
    const bool sourceCovers = sourceKept(world) && !_sourceOpaque.isEmpty() && painter->opacity() >= 1
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!sourceCovers) {
        _layer.drawPixels(painter, layer);
    } else {
        // Where the source is kept, the layer lies where it was made, with the source.
        const QRegion around = QRegion(QRect(_sourceOffset, layer.size())) - _sourceOpaque.translated(_sourceOffset);
        for (const QRect& part : around) {
            painter->save();
            painter->setWorldTransform(QTransform());
            painter->setClipRect(part, Qt::IntersectClip);
            painter->setWorldTransform(world);
            _layer.drawPixels(painter, layer);
            painter->restore();
        }
    }
    drawItem(painter);
}

bool FilterEffect::sourceKept(const QTransform& world)
{
    // The runtime keeps the item's pixels too, and drops them as soon as the item changes:
    // when they are no longer shared with it, they are out of date.
    if (_source.isDetached()) {
        _source = QPixmap();
    }
    return !_source.isNull() && world == _sourceWorld;
}

void FilterEffect::drawItem(QPainter* painter)
{
    if (!sourceKept(painter->worldTransform())) {
        // Pixels still shared with the runtime mean it keeps them and the item only moved:
        // it copies them at whole pixels, which without smoothing takes the direct blend.
        const bool copied = !_source.isNull();
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth && !copied);
        drawSource(painter);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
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
