#pragma once

#include "platform/render/PaintCache.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QMarginsF>

// A bitmap filter drawn with its item in device pixels, as the runtime applies filters
// after scaling. The item's pixels and the filtered layer are made once per look of the
// item, with its origin on a whole device pixel, and copied while the item only moves
// (slides and scrolls), so moving filtered items stays cheap.
class FilterEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    // margins: how far (in item units) the layer may reach beyond the item on each side.
    explicit FilterEffect(const QMarginsF& margins, QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;
    // The item's look changed: its pixels and layer are made again at the next draw. The
    // runtime says so itself when it processes its updates, which the view has it do before
    // it draws a frame.
    void invalidate();

protected:
    // The layer for the item's pixels (premultiplied ARGB, padded by the margins), the same
    // size. Distances given in logical pixels are ratio device pixels each.
    virtual QImage filter(const QImage& source, qreal ratio) const = 0;
    // Whether the layer goes behind the item (a glow) or over it (a bevel).
    virtual bool layerBehind() const = 0;

    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    // Draws the kept source and layer where world puts them.
    void drawKept(QPainter* painter, const QTransform& world);
    // Makes the item's pixels and its layer for world (the painter's device transform);
    // false when there is nothing to draw.
    bool make(QPainter* painter, const QTransform& world);

    QMarginsF _margins;
    PaintCache _source;
    PaintCache _layer;
    // Fully opaque pixels of the item, in device pixels from its snapped origin (may be empty).
    QRect _sourceOpaque;
};
