#include "shopping/calendar/view/ui/ViewShoppingListButton.h"

#include "platform/InnerBevelEffect.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal TEXT_SIZE = 50;
}

ViewShoppingListButton::ViewShoppingListButton(QGraphicsItem* parent)
    : Button(parent)
{
    QPainterPath pill;
    // A corner radius of half the height rounds the ends fully.
    pill.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), HEIGHT / 2, HEIGHT / 2);
    _face = new QGraphicsPathItem(pill, this);
    _face->setPen(Qt::NoPen);
    _face->setBrush(FACE_COLOR);
    const qreal k = effectScale();
    _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), TEXT_SIZE);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    Stage::setMouseEnabled(_label, false);
}

void ViewShoppingListButton::setText(const QString& text)
{
    _label->setText(text);
    _label->setY((HEIGHT - _label->textHeight()) / 2);
}

QString ViewShoppingListButton::text() const
{
    return _label->text();
}

QColor ViewShoppingListButton::faceColor() const
{
    return _face->brush().color();
}

void ViewShoppingListButton::handleMouseDown(PointerEvent*)
{
    _face->setBrush(PRESSED_COLOR);
}

void ViewShoppingListButton::handleMouseUp(PointerEvent*)
{
    _face->setBrush(FACE_COLOR);
}
