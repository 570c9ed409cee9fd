#include "platform/render/FilterEffect.h"

#include "platform/render/DevicePixels.h"

#include <QPainter>
#include <QRegion>

#include <utility>

namespace {
// What the filters whose canvases are being drawn add to the runtime's item transforms: the
// runtime draws a source into another painter under the item's own transform times the move
// from the effect's painter to that one, which leaves out the moves of enclosing canvases.
QTransform& enclosingMove()
{
    static QTransform move;
    return move;
}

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
    const QTransform world = DevicePixels::of(*painter);
    if (world.type() == QTransform::TxProject) {
        drawSource(painter);
        return;
    }
    bool keep = true;
    if (_source.find(world).isNull()) {
        if (!make(painter, world)) {
            return;
        }
        // The runtime leaves out of the source the children that lie outside the region the
        // window paints: made while only the margins reach into it, the pixels would miss them
        // (a button's face waiting off screen under its shadow), so they are not kept.
        const QRect sourceArea =
            DevicePixels::snapped(world).mapRect(sourceBoundingRect(Qt::LogicalCoordinates)).toAlignedRect();
        keep = DevicePixels::reaches(*painter, sourceArea);
    }
    drawKept(painter, world);
    if (!keep) {
        invalidate();
    }
}

void FilterEffect::drawKept(QPainter* painter, const QTransform& world)
{
    if (!layerBehind()) {
        _source.drawPixels(painter);
        _layer.drawPixels(painter);
        return;
    }
    // Under the item's opaque middle the layer would only be painted over again.
    const bool sourceCovers = !_sourceOpaque.isEmpty() && painter->opacity() >= 1
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (sourceCovers) {
        const QRect opaque = _sourceOpaque.translated(DevicePixels::snappedOrigin(world));
        _layer.drawPixels(painter, QRegion(_layer.placeFor(world)) - opaque);
    } else {
        _layer.drawPixels(painter);
    }
    _source.drawPixels(painter);
}

bool FilterEffect::make(QPainter* painter, const QTransform& world)
{
    const QTransform snapped = DevicePixels::snapped(world);
    const QRect area = snapped.mapRect(boundingRectFor(sourceBoundingRect(Qt::LogicalCoordinates))).toAlignedRect();
    if (area.isEmpty()) {
        return false;
    }
    const qreal ratio = DevicePixels::ratio(*painter);
    QImage source(area.size(), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::transparent);
    source.setDevicePixelRatio(ratio);
    {
        // The runtime draws the item under this painter's transform, moved on by what the
        // canvas's transform adds to the painter's: here, the snapped origin onto the image's
        // pixels. The canvas has the device's ratio, so filters inside the item see it too.
        QPainter canvas(&source);
        canvas.setRenderHints(painter->renderHints());
        const QPointF shift =
            (QPointF(snapped.dx() - world.dx(), snapped.dy() - world.dy()) - QPointF(area.topLeft())) / ratio;
        const QTransform moved = QTransform::fromTranslate(shift.x(), shift.y());
        // Inside another filter's canvas the runtime adds that canvas's move under the item
        // but not under this painter's transform: it is added here again.
        const QTransform enclosing = enclosingMove();
        canvas.setWorldTransform(painter->worldTransform() * enclosing * moved);
        enclosingMove() = enclosing * moved;
        drawSource(&canvas);
        enclosingMove() = enclosing;
    }
    source.setDevicePixelRatio(1);
    const QPoint origin = DevicePixels::snappedOrigin(world);
    const QRect opaque = opaqueRect(source);
    _sourceOpaque = opaque.isEmpty() ? QRect() : opaque.translated(area.topLeft() - origin);
    _layer.keep(QPixmap::fromImage(filter(source, ratio)), area.topLeft(), world);
    _source.keep(QPixmap::fromImage(std::move(source)), area.topLeft(), world);
    return true;
}

void FilterEffect::invalidate()
{
    _source.invalidate();
    _layer.invalidate();
}

void FilterEffect::sourceChanged(ChangeFlags)
{
    invalidate();
}
