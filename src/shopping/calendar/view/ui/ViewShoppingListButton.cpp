#include "shopping/calendar/view/ui/ViewShoppingListButton.h"

#include "platform/TextField.h"

#include <QGraphicsPathItem>
#include <QPainterPath>

namespace {
constexpr qreal TEXT_SIZE = 50;

QPainterPath pill()
{
    QPainterPath shape;
    // A corner radius of half the height rounds the ends fully.
    const qreal radius = ViewShoppingListButton::HEIGHT / 2;
    shape.addRoundedRect(QRectF(0, 0, ViewShoppingListButton::WIDTH, ViewShoppingListButton::HEIGHT), radius, radius);
    return shape;
}
}

ViewShoppingListButton::ViewShoppingListButton(QGraphicsItem* parent)
    : FaceButton(new QGraphicsPathItem(pill()),
                 {.normalColor = FACE_COLOR,
                  .pressedColor = PRESSED_COLOR,
                  .shadowDistance = 0,
                  .faceHeight = HEIGHT,
                  .labelSize = TEXT_SIZE,
                  .labelWidth = WIDTH},
                 parent)
{
}
