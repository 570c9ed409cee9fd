#pragma once

#include "platform/render/FilterEffect.h"

#include <QColor>

// An inner bevel: a soft highlight along the inside edges facing the light and a
// soft shadow along those facing away, both kept inside the item's silhouette.
// Distance and blur are in logical pixels.
class InnerBevelEffect : public FilterEffect
{
    Q_OBJECT
public:
    // Light comes from angleDegrees + 180 (45 lights the top left); alphas 0..1.
    InnerBevelEffect(qreal distance, qreal blur, const QColor& highlight = Qt::white, qreal highlightAlpha = 0.5,
                     const QColor& shadow = Qt::black, qreal shadowAlpha = 0.5, qreal angleDegrees = 45,
                     QObject* parent = nullptr);

protected:
    QImage filter(const QImage& source, qreal ratio) const override;
    bool layerBehind() const override { return false; }

private:
    qreal _distance;
    qreal _blur;
    QColor _highlight;
    qreal _highlightAlpha;
    QColor _shadow;
    qreal _shadowAlpha;
    qreal _angle;
};
