#include "home/MoreButton.h"

#include "platform/DropShadow.h"
#include "platform/InnerBevelEffect.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

MoreButton::MoreButton(QGraphicsItem* parent)
    : Button(parent)
{
    const qreal k = effectScale();
    auto* shadowed = new Sprite(this);
    shadowed->setGraphicsEffect(DropShadow::create(2 * k, 0.3));
    QPainterPath pill;
    // A corner of 50 is the diameter of the rounding.
    pill.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), 25, 20);
    _face = new QGraphicsPathItem(pill, shadowed);
    _face->setPen(Qt::NoPen);
    _face->setBrush(NORMAL_COLOR);
    _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), 20);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    _label->setGraphicsEffect(DropShadow::create(2 * k, 0.5));
}

void MoreButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    _label->setY((HEIGHT - _label->textHeight()) / 2);
}

QString MoreButton::text() const
{
    return _label->text();
}

void MoreButton::handleMouseDown(PointerEvent*)
{
    _face->setBrush(PRESSED_COLOR);
}

void MoreButton::handleMouseUp(PointerEvent*)
{
    _face->setBrush(NORMAL_COLOR);
}
