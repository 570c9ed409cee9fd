#pragma once

#include <QColor>
#include <QGraphicsEffect>

// An outer glow: the item's silhouette, blurred and coloured, drawn behind it.
// Blur is in device pixels, as the runtime applies filters after scaling.
class GlowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    // alpha 0..1; strength multiplies the blurred silhouette's opacity (the usual glow is 2).
    GlowEffect(const QColor& color, qreal alpha, qreal blur, qreal strength = 2, QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QColor _color;
    qreal _alpha;
    qreal _blur;
    qreal _strength;
};
