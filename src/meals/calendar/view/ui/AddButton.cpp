#include "meals/calendar/view/ui/AddButton.h"

#include "app/model/SessionManager.h"
#include "platform/InnerBevelEffect.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "ui/Button.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

namespace mealcalendar {

AddButton::AddButton(QGraphicsItem* parent)
    : Sprite(parent)
    , _stage(SessionManager::stage())
{
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, WIDTH, HEIGHT), HEIGHT / 2, HEIGHT / 2);
    _face = new QGraphicsPathItem(pill, this);
    _face->setPen(Qt::NoPen);
    const qreal k = Button::effectScale();
    _face->setGraphicsEffect(new InnerBevelEffect(3 * k, 4 * k, Qt::white, 0.45, Qt::black, 0.35));
    paintFace(false);

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), TEXT_SIZE);
    _label->setColor(Qt::white);
    _label->setWidth(WIDTH);
    _label->setAlign(TextField::Align::Center);
    Stage::setMouseEnabled(_label, false);

    if (_stage) {
        _pressListener = _stage->listen(this, PointerEvent::Press, [this](PointerEvent&) { paintFace(true); });
        // A finger lifted anywhere, also after sliding off the button, restores it.
        _releaseListener = _stage->listen(nullptr, PointerEvent::Release, [this](PointerEvent&) { paintFace(false); });
    }
}

AddButton::~AddButton()
{
    if (_stage) {
        _stage->unlisten(_pressListener);
        _stage->unlisten(_releaseListener);
    }
}

void AddButton::setText(const QString& text)
{
    _label->setText(text);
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

void AddButton::paintFace(bool pressed)
{
    _pressed = pressed;
    _face->setBrush(pressed ? PRESSED_COLOR : FACE_COLOR);
}

}
