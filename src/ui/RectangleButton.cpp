/*
 * Configures FaceButton with a fixed-size rectangle, the accent colours and a shadow.
 */
#include "ui/RectangleButton.h"

#include "platform/render/GlowEffect.h"
#include "platform/render/TextField.h"

#include <QGraphicsRectItem>

RectangleButton::RectangleButton(QGraphicsItem* parent)
    : FaceButton(new QGraphicsRectItem(0, 0, WIDTH, HEIGHT),
                 {.normalColor = ACCENT_COLOR,
                  .pressedColor = PRESSED_COLOR,
                  .shadowDistance = 5,
                  .faceHeight = HEIGHT,
                  .labelSize = 45,
                  .labelWidth = WIDTH},
                 parent)
{
    // The label's glow is added here, its size scaled like the shadow and bevel; the rectangle
    // brings no effect, so it gets the standard bevel.
    label()->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11 * effectScale()));
}
