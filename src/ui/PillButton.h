#pragma once

#include "ui/FaceButton.h"

// A FaceButton with fully rounded ends in the accent colour and a centred label.
class PillButton : public FaceButton
{
    Q_OBJECT
public:
    // A touch bluer than the accent colour, as the purple pills have always been.
    static inline const QColor FACE_COLOR{0x6B, 0x3E, 0x9B};

    PillButton(qreal width, qreal height, qreal labelSize, QGraphicsItem* parent = nullptr);
};
