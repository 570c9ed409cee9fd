#pragma once

#include "ui/FaceButton.h"

// The purple pill under the shopping calendar's month pages that builds the list.
// It darkens while pressed and returns to purple on a release anywhere.
class ViewShoppingListButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 575;
    static constexpr qreal HEIGHT = 84;
    static inline const QColor FACE_COLOR{0x6B, 0x3E, 0x9B};

    explicit ViewShoppingListButton(QGraphicsItem* parent = nullptr);
};
