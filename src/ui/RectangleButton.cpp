#include "ui/RectangleButton.h"

#include "platform/DropShadow.h"
#include "platform/GlowEffect.h"
#include "platform/InnerBevelEffect.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

RectangleButton::RectangleButton(QGraphicsItem* parent)
    : Button(parent)
{
    const qreal k = effectScale();
    // One effect per item: the shadow falls from a holder around the bevelled face.
    auto* shadowed = new Sprite(this);
    shadowed->setGraphicsEffect(DropShadow::create(5 * k, 0.3));
    _face = new QGraphicsRectItem(0, 0, WIDTH, HEIGHT, shadowed);
    _face->setPen(Qt::NoPen);
    _face->setBrush(ACCENT_COLOR);
    _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), 45);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    _label->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11 * k));
}

void RectangleButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    _label->setY((HEIGHT - _label->textHeight()) / 2);
}

QString RectangleButton::text() const
{
    return _label->text();
}

void RectangleButton::handleMouseDown(PointerEvent*)
{
    _face->setBrush(PRESSED_COLOR);
}

void RectangleButton::handleMouseUp(PointerEvent*)
{
    _face->setBrush(ACCENT_COLOR);
}
