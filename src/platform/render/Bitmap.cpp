#include "platform/render/Bitmap.h"

#include <QPainter>

#include <utility>

Bitmap::Bitmap(const QImage& image, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setImage(image, size);
}

Bitmap::Bitmap(std::function<QImage()> source, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , _source(std::move(source))
    , _size(size)
{
}

const QImage& Bitmap::image() const
{
    if (_source) {
        _image = std::exchange(_source, nullptr)();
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
    if (!image().isNull()) {
        _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) {
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(boundingRect(), _image);
        });
    }
}
