#pragma once

#include "platform/render/Sprite.h"

// The weekday letters over a calendar page, Sunday first, each centred in its column.
class MealsCalendarWeekHeading : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 40;
    static constexpr qreal TEXT_SIZE = 20;

    explicit MealsCalendarWeekHeading(QGraphicsItem* parent = nullptr);
};
