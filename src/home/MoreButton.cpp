/*
 * Draws a small pill and hands out its look, so that the pills built on it can differ in width and
 * outline but share colours and label size.
 */
#include "home/MoreButton.h"

#include "platform/render/DropShadow.h"
#include "platform/render/TextField.h"

#include <QGraphicsPathItem>
#include <QPainterPath>

namespace {
QPainterPath pill()
{
    QPainterPath shape;
    // A corner of 50 is the diameter of the rounding.
    shape.addRoundedRect(QRectF(0, 0, MoreButton::WIDTH, MoreButton::HEIGHT), 25, 20);
    return shape;
}
}

MoreButton::MoreButton(QGraphicsItem* parent)
    : FaceButton(new QGraphicsPathItem(pill()), pillLook(WIDTH), parent)
{
    label()->setGraphicsEffect(DropShadow::create(2 * effectScale(), 0.5));
}

FaceButton::Look MoreButton::pillLook(qreal width)
{
    // Needs no object: a constructor can call it while its base class is still being set up.
    return {.normalColor = NORMAL_COLOR,
            .pressedColor = PRESSED_COLOR,
            .shadowDistance = 2,
            .faceHeight = HEIGHT,
            .labelSize = 20,
            .labelWidth = width};
}
