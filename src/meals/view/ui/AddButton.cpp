/*
 * Draws a rounded bar with a centred label and changes its fill colour as the pointer goes down
 * and up. The constructor builds the face and label, then subscribes to press, release and cancel
 * on the current stage; each handler ends in paintFace(). Taps are not reported from here, and
 * dispose() ends the subscriptions.
 */
#include "meals/view/ui/AddButton.h"

#include "app/constants/AppConfig.h"
#include "meals/view/MealsPalette.h"
#include "platform/render/InnerBevelEffect.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal TEXT_SIZE = 50;
}

AddButton::AddButton(QGraphicsItem* parent)
    : Sprite(parent)
{
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), HEIGHT / 2, HEIGHT / 2);
    _face = new QGraphicsPathItem(pill, this);
    _face->setPen(Qt::NoPen);
    // Scales the bevel from app units to screen units: on a screen half as wide as the app width,
    // 3 becomes 1.5.
    const qreal k = AppConfig::SCREEN_RECT.width() / AppConfig::APP_WIDTH;
    _face->setGraphicsEffect(new InnerBevelEffect(3 * k, 4 * k, Qt::white, 0.45, Qt::black, 0.35));
    paintFace(false);

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), TEXT_SIZE);
    _label->setColor(Qt::white);
    _label->setAlign(TextField::Align::Center);
    _label->setWidth(WIDTH);

    // Without a current stage the button is drawn but does not react to presses, since this is the
    // only place that subscribes.
    if ((_stage = Stage::current())) {
        _pressListener = _stage->subscribe(this, PointerEvent::Press, [this](PointerEvent&) { paintFace(true); });
        _releaseListener = _stage->subscribe(this, PointerEvent::Release, [this](PointerEvent&) { paintFace(false); });
        _cancelListener = _stage->subscribe(this, PointerEvent::Cancel, [this](PointerEvent&) { paintFace(false); });
    }
}

AddButton::~AddButton()
{
    dispose();
}

void AddButton::setText(const QString& text)
{
    _label->setText(text);
    // Measured after the text is set, because the height depends on it: a text 60 high gets y =
    // (84 - 60) / 2 = 12.
    _label->setY((HEIGHT - _label->textHeight()) / 2);
}

QString AddButton::text() const
{
    return _label->text();
}

void AddButton::unselect()
{
    paintFace(false);
}

void AddButton::dispose()
{
    _pressListener.reset();
    _releaseListener.reset();
    _cancelListener.reset();
}

void AddButton::paintFace(bool pressed)
{
    _pressed = pressed;
    _face->setBrush(pressed ? Button::PRESSED_COLOR : Button::ACCENT_COLOR);
}
