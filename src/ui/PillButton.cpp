/*
 * Sets up a FaceButton whose face is a pill-shaped path, with no shadow distance and a label as
 * wide as the face; everything the button does when used comes from the base class.
 */
#include "ui/PillButton.h"

#include <QGraphicsPathItem>
#include <QPainterPath>

namespace {
QPainterPath pill(qreal width, qreal height)
{
    QPainterPath shape;
    // A corner radius of half the height rounds the ends fully.
    shape.addRoundedRect(QRectF(0, 0, width, height), height / 2, height / 2);
    return shape;
}
}

PillButton::PillButton(qreal width, qreal height, qreal labelSize, QGraphicsItem* parent)
    : FaceButton(new QGraphicsPathItem(pill(width, height)),
                 {.normalColor = FACE_COLOR,
                  .pressedColor = PRESSED_COLOR,
                  .shadowDistance = 0,
                  .faceHeight = height,
                  .labelSize = labelSize,
                  .labelWidth = width},
                 parent)
{
}
