#include "platform/render/FilterEffect.h"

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
    if (_layer.find(world).isNull()) {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (source.isNull()) {
            return;
        }
        const QImage sourceImage = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        _layer.keep(QPixmap::fromImage(filter(sourceImage)), offset, world);
        _sourceKey = source.cacheKey();
        _sourceWorld = world;
        _sourceOpaque = opaqueRect(sourceImage);
    }
    QPoint sourceOffset;
    const QPixmap source = keptSource(world, &sourceOffset);
    if (!layerBehind()) {
        drawItem(painter, source, sourceOffset);
        _layer.drawPixels(painter);
        return;
    }
    // Under the item's opaque middle the layer would only be painted over again.
    const bool sourceCovers = !source.isNull() && !_sourceOpaque.isEmpty() && painter->opacity() >= 1
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!sourceCovers) {
        _layer.drawPixels(painter);
    } else {
        // The layer lies within the item's padded pixels, where they were made.
        const QRegion around =
            QRegion(QRect(sourceOffset, source.size())) - _sourceOpaque.translated(sourceOffset);
        for (const QRect& part : around) {
            painter->save();
            painter->setWorldTransform(QTransform());
            painter->setClipRect(part, Qt::IntersectClip);
            painter->setWorldTransform(world);
            _layer.drawPixels(painter);
            painter->restore();
        }
    }
    drawItem(painter, source, sourceOffset);
}

QPixmap FilterEffect::keptSource(const QTransform& world, QPoint* offset)
{
    // Where the layer was made, the item's pixels from then, while the runtime still keeps
    // them: it gives them up when the item changes, or for room.
    if (_sourceKey == 0 || world != _sourceWorld) {
        return QPixmap();
    }
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.cacheKey() != _sourceKey) {
        _sourceKey = 0;
        return QPixmap();
    }
    return source;
}

void FilterEffect::drawItem(QPainter* painter, const QPixmap& source, const QPoint& offset)
{
    if (source.isNull()) {
        drawSource(painter);
        return;
    }
    // Copied as the runtime would, but by the direct blend: the same pixels.
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(offset, source);
    painter->restore();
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
