#pragma once

#include "platform/render/PaintCache.h"

#include <QGraphicsObject>
#include <QImage>

#include <functional>

// Pixels shown as a display object, drawn with smoothing into a size in units. The
// smoothed pixels are kept at the device's scale (its pixel ratio included), so a moving
// picture is only copied.
class Bitmap : public QGraphicsObject
{
    Q_OBJECT
public:
    // size is the display size in units; an empty size shows the image 1:1.
    explicit Bitmap(const QImage& image, const QSizeF& size = QSizeF(), QGraphicsItem* parent = nullptr);
    // Pixels that source makes when they are first drawn or asked for, so a picture that
    // is not on screen yet costs nothing; size is the display size in units. source is given
    // the device pixels per unit the picture is shown at (0 when asked before it is drawn),
    // and asked again whenever the device pixels are made (when it is shown at another scale):
    // what it makes is not kept.
    using Source = std::function<QImage(qreal pixelsPerUnit)>;
    Bitmap(Source source, const QSizeF& size, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The image shown; from a source, what it makes now (not kept).
    QImage image() const;
    void setImage(const QImage& image, const QSizeF& size = QSizeF());

    // Gives up the device pixels (a picture from a source keeps nothing then); they are made
    // again when next drawn (see OffscreenPaint).
    void releasePixels();

private:
    Source _source;
    // The image shown (none from a source).
    QImage _image;
    // The most pixels per unit the source has been shown at.
    qreal _madeFor = 0;
    QSizeF _size;
    PaintCache _pixels;
};
