#pragma once

#include "platform/render/FilterEffect.h"

#include <QColor>
#include <QPointF>

// A drop shadow given the way artwork tools give it: a distance along an angle, an
// opacity and a blur, all in logical pixels. The item's silhouette, blurred, darkened
// and offset, drawn behind it; kept while the item only moves, like every filter.
class DropShadow : public FilterEffect
{
    Q_OBJECT
public:
    // A black shadow; 45 degrees falls to the lower right.
    static DropShadow* create(qreal distance, qreal alpha, qreal blur = 4, qreal angleDegrees = 45);

    // A shadow of the colour (its alpha the opacity), moved by offset and blurred by blur.
    DropShadow(const QPointF& offset, const QColor& color, qreal blur, QObject* parent = nullptr);

protected:
    QImage filter(const QImage& source, qreal ratio) const override;
    bool layerBehind() const override { return true; }

private:
    QPointF _offset;
    QColor _color;
    qreal _blur;
};
