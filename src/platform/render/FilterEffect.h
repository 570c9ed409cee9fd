#pragma once

#include "platform/render/PaintCache.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QMarginsF>

// A bitmap filter drawn with its item in device pixels, as the runtime applies filters
// after scaling. The filtered layer is computed once per look of the item and reused
// while the item only moves (slides and scrolls), so moving filtered items stays cheap.
class FilterEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    // margins: how far (in item units) the layer may reach beyond the item on each side.
    explicit FilterEffect(const QMarginsF& margins, QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;
    // The item's look changed: the layer is computed again at the next draw. The runtime
    // says so itself when it processes its updates; items that change between those (a
    // picture taken at once) say so directly.
    void invalidate();

protected:
    // The layer for the item's pixels (premultiplied ARGB, padded by the margins).
    virtual QImage filter(const QImage& source) const = 0;
    // Whether the layer goes behind the item (a glow) or over it (a bevel).
    virtual bool layerBehind() const = 0;

    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    // The item's pixels from when the layer was made, and where, while they are still its
    // look under world; else a null pixmap.
    QPixmap keptSource(const QTransform& world, QPoint* offset);
    // Draws the item: from source, its kept pixels, when there are any, else the runtime's way.
    void drawItem(QPainter* painter, const QPixmap& source, const QPoint& offset);

    QMarginsF _margins;
    PaintCache _layer;
    // The runtime's pixels of the item the layer was made from (0: none), and where.
    qint64 _sourceKey = 0;
    QTransform _sourceWorld;
    // Fully opaque pixels of the source, in its own pixel coordinates (may be empty).
    QRect _sourceOpaque;
};
