/*
 * Draws an image scaled to its display size through a pixel cache, which setImage must invalidate
 * whenever the picture or size changes.
 */
#include "platform/Bitmap.h"

#include <QPainter>

Bitmap::Bitmap(const QImage& image, const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    setImage(image, size);
}

void Bitmap::setImage(const QImage& image, const QSizeF& size)
{
    // Qt needs this call before the bounds change, or its scene index goes stale.
    prepareGeometryChange();
    _image = image;
    // A size counts as empty when either side is zero or less.
    _size = size.isEmpty() ? QSizeF(image.size()) : size;
    _pixels.invalidate();
    update();
}

QRectF Bitmap::boundingRect() const
{
    return _image.isNull() ? QRectF() : QRectF(QPointF(0, 0), _size);
}

void Bitmap::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!_image.isNull()) {
        _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) {
            canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            canvas.drawImage(boundingRect(), _image);
        });
    }
}
