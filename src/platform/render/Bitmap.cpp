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

const QImage& Bitmap::image() const
{
    if (_source && _image.isNull()) {
        _image = _source(_madeFor);
    }
    return _image;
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
    const QTransform world = DevicePixels::of(*painter);
    if (_source) {
        // The device pixels one unit covers, in steps of a quarter, so a small change of scale
        // makes no new pixels.
        const qreal scale = std::sqrt(std::abs(world.determinant()));
        const qreal shownAt = std::ceil(scale * 4 - 1e-6) / 4;
        if (shownAt > _madeFor) {
            _image = _source(shownAt);
            _madeFor = shownAt;
            _pixels.invalidate();
        }
    }
    if (_pixels.find(world).isNull() && image().isNull()) {
        return;
    }
    _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) {
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        canvas.drawImage(boundingRect(), _image);
    });
    // Once its kept pixels show it, a picture from a source lets go of its image: the source
    // (and the bitmaps drawn lately) makes it again, the same, if other pixels are needed.
    if (_source && !_pixels.find(world).isNull()) {
        _image = QImage();
    }
}
