#include "home/MenuButton.h"

#include "platform/DropShadow.h"
#include "platform/GlowEffect.h"
#include "platform/InnerBevelEffect.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

MenuButton::MenuButton(QGraphicsItem* parent)
    : Button(parent)
{
    const qreal k = effectScale();
    // One effect per item: the shadow falls from a holder around the bevelled face.
    auto* shadowed = new Sprite(this);
    shadowed->setGraphicsEffect(DropShadow::create(5 * k, 0.3));
    _face = new QGraphicsRectItem(0, 0, WIDTH, FACE_HEIGHT, shadowed);
    _face->setPen(Qt::NoPen);
    _face->setBrush(ACCENT_COLOR);
    _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), 56.22);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    _label->setGraphicsEffect(new GlowEffect(QColor(0x36, 0x0E, 0x60), 0.75, 11 * k));
}

void MenuButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    _label->setY((FACE_HEIGHT - _label->textHeight()) / 2);
}

QString MenuButton::text() const
{
    return _label->text();
}

void MenuButton::setLink(const QString& url)
{
    _url = url;
    _linkButton = true;
}

void MenuButton::unselect()
{
    _face->setBrush(ACCENT_COLOR);
}

bool MenuButton::isPressed() const
{
    return _face->brush().color() == PRESSED_COLOR;
}

void MenuButton::handleMouseDown(PointerEvent*)
{
    _face->setBrush(PRESSED_COLOR);
}

void MenuButton::handleMouseUp(PointerEvent*)
{
    _face->setBrush(ACCENT_COLOR);
}
