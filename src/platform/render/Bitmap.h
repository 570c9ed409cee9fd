#pragma once

#include "platform/render/PaintCache.h"

#include <QGraphicsObject>
#include <QImage>

#include <functional>

// Pixels shown as a display object, drawn with smoothing into a size in units. The
// smoothed pixels are kept at the device's scale, so a moving picture is only copied.
class Bitmap : public QGraphicsObject
{
    Q_OBJECT
public:
    // size is the display size in units; an empty size shows the image 1:1.
    explicit Bitmap(const QImage& image, const QSizeF& size = QSizeF(), QGraphicsItem* parent = nullptr);
    // Pixels that source makes when they are first drawn or asked for, so a picture that
    // is not on screen yet costs nothing; size is the display size in units.
    Bitmap(std::function<QImage()> source, const QSizeF& size, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QImage& image() const;
    void setImage(const QImage& image, const QSizeF& size = QSizeF());

private:
    mutable std::function<QImage()> _source;
    mutable QImage _image;
    QSizeF _size;
    PaintCache _pixels;
};
