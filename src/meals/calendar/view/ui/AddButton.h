#pragma once

#include "ui/FaceButton.h"

namespace mealcalendar {

// The day plan's "Add Meal Here" pill (not the detail screen's button of the same
// name): purple with an inner bevel, darkened while the finger is on it and restored
// by a lift anywhere, also after sliding off the button.
class AddButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 566;
    static constexpr qreal HEIGHT = 88;
    static constexpr qreal TEXT_SIZE = 50;
    static inline const QColor FACE_COLOR{0x6B, 0x3E, 0x9B};

    explicit AddButton(QGraphicsItem* parent = nullptr);
};

}
