#pragma once

#include "platform/render/Sprite.h"

class QGraphicsEllipseItem;
class QGraphicsPathItem;

// The staple control of a shopping list row: a round badge with a jar, outlined
// while the ingredient is bought, filled green while it is a kitchen staple.
// Centred on its origin, with a touch area larger than the badge.
class StapleButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal RADIUS = 19;
    // Clear of the recommendation icon on its left.
    static inline const QRectF TOUCH_AREA{-18, -50, 44, 100};

    explicit StapleButton(QGraphicsItem* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return _on; }

signals:
    void tapped();

private:
    bool _on = false;
    QGraphicsEllipseItem* _badge;
    QGraphicsPathItem* _jar;
};
