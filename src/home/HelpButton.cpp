#include "home/HelpButton.h"

#include "platform/DropShadow.h"
#include "platform/InnerBevelEffect.h"
#include "platform/TextField.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

HelpButton::HelpButton(QGraphicsItem* parent)
    : Button(parent)
{
    const qreal k = effectScale();
    auto* shadowed = new Sprite(this);
    shadowed->setGraphicsEffect(DropShadow::create(2 * k, 0.3));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), 25, 20);
    shape.addEllipse(QPointF(0, HEIGHT / 2), END_RADIUS, END_RADIUS);
    _face = new QGraphicsPathItem(shape.simplified(), shadowed);
    _face->setPen(Qt::NoPen);
    _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));

    auto* badge = new QGraphicsEllipseItem(-BADGE_RADIUS, HEIGHT / 2 - BADGE_RADIUS, 2 * BADGE_RADIUS,
                                           2 * BADGE_RADIUS, this);
    badge->setPen(Qt::NoPen);
    badge->setBrush(BADGE_COLOR);

    _mark = new TextField(this);
    _mark->setFont(QStringLiteral("HelveticaNeue"), 40);
    _mark->setText(QStringLiteral("?"));
    _mark->setPos(-_mark->width() / 2, (HEIGHT - _mark->textHeight()) / 2);

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), 20);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    _label->setY(10);

    draw(NORMAL_COLOR);
}

void HelpButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    draw(NORMAL_COLOR);
}

QString HelpButton::text() const
{
    return _label->text();
}

void HelpButton::draw(const QColor& faceColor)
{
    _face->setBrush(faceColor);
    _mark->setColor(faceColor);
}

void HelpButton::handleMouseDown(PointerEvent*)
{
    draw(PRESSED_COLOR);
}

void HelpButton::handleMouseUp(PointerEvent*)
{
    draw(NORMAL_COLOR);
}
