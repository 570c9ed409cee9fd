#pragma once

#include <QColor>
#include <QGraphicsEffect>

// An inner bevel: a soft highlight along the inside edges facing the light and a
// soft shadow along those facing away, both kept inside the item's silhouette.
// Distance and blur are in device pixels, as the runtime applies filters after scaling.
class InnerBevelEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    // Light comes from angleDegrees + 180 (45 lights the top left); alphas 0..1.
    InnerBevelEffect(qreal distance, qreal blur, const QColor& highlight = Qt::white, qreal highlightAlpha = 0.5,
                     const QColor& shadow = Qt::black, qreal shadowAlpha = 0.5, qreal angleDegrees = 45,
                     QObject* parent = nullptr);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    qreal _distance;
    qreal _blur;
    QColor _highlight;
    qreal _highlightAlpha;
    QColor _shadow;
    qreal _shadowAlpha;
    qreal _angle;
};
