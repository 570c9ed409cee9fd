#include "platform/render/Bitmap.h"

#include "platform/render/DevicePixels.h"

#include <QPainter>

#include <cmath>

#include <utility>

Bitmap::Bitmap(const QImage& image, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setImage(image, size);
}

Bitmap::Bitmap(Source source, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , _source(std::move(source))
    , _size(size)
{
}

QImage Bitmap::image() const
{
    return _source ? _source(0) : _image;
}

void Bitmap::releasePixels()
{
    _pixels.invalidate();
}

void Bitmap::setImage(const QImage& image, const QSizeF& size)
{
    prepareGeometryChange();
    _source = nullptr;
    _image = image;
    _size = size.isEmpty() ? QSizeF(image.size()) : size;
    _pixels.invalidate();
    update();
}

QRectF Bitmap::boundingRect() const
{
    return _image.isNull() && !_source ? QRectF() : QRectF(QPointF(0, 0), _size);
}

void Bitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const auto drawSmoothed = [this](QPainter& canvas, const QImage& image) {
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        canvas.drawImage(boundingRect(), image);
    };
    if (!_source) {
        if (!_image.isNull()) {
            _pixels.draw(painter, boundingRect(), [&](QPainter& canvas) { drawSmoothed(canvas, _image); });
        }
        return;
    }
    // The device pixels one unit covers, in steps of a quarter, so a small change of scale
    // makes no new pixels.
    const QTransform world = DevicePixels::of(*painter);
    const qreal scale = std::sqrt(std::abs(world.determinant()));
    const qreal shownAt = std::ceil(scale * 4 - 1e-6) / 4;
    if (shownAt > _madeFor) {
        _madeFor = shownAt;
        _pixels.invalidate();
    }
    // The source's pixels are asked for only when device pixels are made, and not kept: the
    // device pixels are what shows.
    _pixels.draw(painter, boundingRect(), [&](QPainter& canvas) {
        const QImage image = _source(_madeFor);
        if (!image.isNull()) {
            drawSmoothed(canvas, image);
        }
    });
}
