#pragma once

#include "platform/PaintCache.h"

#include <QGraphicsObject>
#include <QImage>

// Pixels shown as a display object, drawn with smoothing into a size in units. The
// smoothed pixels are kept at the device's scale, so a moving picture is only copied.
class Bitmap : public QGraphicsObject
{
    Q_OBJECT
public:
    // size is the display size in units; an empty size shows the image 1:1.
    explicit Bitmap(const QImage& image, const QSizeF& size = QSizeF(), QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QImage& image() const { return _image; }
    void setImage(const QImage& image, const QSizeF& size = QSizeF());

private:
    QImage _image;
    QSizeF _size;
    PaintCache _pixels;
};
