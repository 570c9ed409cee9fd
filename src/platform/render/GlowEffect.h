#pragma once

#include "platform/render/FilterEffect.h"

#include <QColor>

// An outer glow: the item's silhouette, blurred and coloured, drawn behind it.
// Blur is in logical pixels.
class GlowEffect : public FilterEffect
{
    Q_OBJECT
public:
    // alpha 0..1; strength multiplies the blurred silhouette's opacity (the usual glow is 2).
    GlowEffect(const QColor& color, qreal alpha, qreal blur, qreal strength = 2, QObject* parent = nullptr);

protected:
    QImage filter(const QImage& source, qreal ratio) const override;
    bool layerBehind() const override { return true; }

private:
    QColor _color;
    qreal _alpha;
    qreal _blur;
    qreal _strength;
};
