#pragma once

#include "platform/render/Sprite.h"

// The home screen's scrolling content: a container that can clip itself to a mask
// rectangle, which then also counts as its height for scrolling.
class DragContainer : public Sprite
{
    Q_OBJECT
public:
    explicit DragContainer(QGraphicsItem* parent = nullptr);

    // Shows the content only inside the rectangle (own units).
    void setMask(const QRectF& mask);
    void removeMask();
    bool hasMask() const { return !_mask.isNull(); }
    // Tests: the mask is a rectangle, no item of the scene.
    QRectF mask() const { return _mask; }

    QRectF boundingRect() const override { return _mask; }
    QPainterPath shape() const override;

private:
    QRectF _mask;
};
