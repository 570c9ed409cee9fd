#pragma once

#include "ui/FaceButton.h"

// A wide bevelled purple button with a glowing label.
class RectangleButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 521;
    static constexpr qreal HEIGHT = 88;

    explicit RectangleButton(QGraphicsItem* parent = nullptr);
};
