#pragma once

#include "ui/FaceButton.h"

// The small green pill under the home screen's column that leads to the "more" screen.
class MoreButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 280;
    static constexpr qreal HEIGHT = 40;
    static inline const QColor NORMAL_COLOR{0x6F, 0x94, 0x1D};
    static inline const QColor PRESSED_COLOR{0x4C, 0x69, 0x0C};

    explicit MoreButton(QGraphicsItem* parent = nullptr);

    // The look of the small green pills (this one and the help button) for a face this wide.
    static Look pillLook(qreal width);
};
