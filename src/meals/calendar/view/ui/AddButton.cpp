/*
 * Builds the pill-shaped face of the button and hands it to FaceButton with its colours and sizes;
 * the pressing behaviour comes from that base class.
 */
#include "meals/calendar/view/ui/AddButton.h"

#include "platform/render/InnerBevelEffect.h"
#include "platform/render/TextField.h"

#include <QGraphicsPathItem>
#include <QPainterPath>

namespace mealcalendar {

namespace {
// The corner radius is half the height, 44 for 88, so both ends are full half circles.
QGraphicsPathItem* softPill()
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, AddButton::WIDTH, AddButton::HEIGHT), AddButton::HEIGHT / 2,
                         AddButton::HEIGHT / 2);
    auto* face = new QGraphicsPathItem(shape);
    const qreal k = Button::effectScale();
    // The bevel's lengths are multiplied by the effect scale; its opacities are not.
    face->setGraphicsEffect(new InnerBevelEffect(3 * k, 4 * k, Qt::white, 0.45, Qt::black, 0.35));
    return face;
}
}

AddButton::AddButton(QGraphicsItem* parent)
    : FaceButton(softPill(),
                 {.normalColor = FACE_COLOR,
                  .pressedColor = PRESSED_COLOR,
                  .shadowDistance = 0,
                  .faceHeight = HEIGHT,
                  .labelSize = TEXT_SIZE,
                  .labelWidth = WIDTH},
                 parent)
{
}

}
