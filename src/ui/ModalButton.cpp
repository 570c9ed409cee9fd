/*
 * Builds a dialog button from a highlight fill, grey rules, a label and an invisible hit area, and
 * switches between its two looks. DelayedHighlight watches the presses and calls showLook() when
 * the look should change, while taps go straight from the stage to tapped(). The two paths are
 * separate, so disable() ends the watching but taps are still announced.
 */
#include "ui/ModalButton.h"

#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"
#include "ui/DelayedHighlight.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
const QColor RULE_GREY(0x99, 0x99, 0x99);
const QColor LABEL_BLUE(0x15, 0x7E, 0xFB);
constexpr qreal RULE = 2;
// The divider sits on the edge between two standard-width buttons.
constexpr qreal RIGHT_BORDER_X = 270;

// Decorations let input through, so the hit area is what receives a press across the whole button.
QGraphicsRectItem* decoration(const QRectF& rect, const QColor& color, QGraphicsItem* parent)
{
    auto* item = new QGraphicsRectItem(rect, parent);
    item->setPen(Qt::NoPen);
    item->setBrush(color);
    Stage::setMouseEnabled(item, false);
    return item;
}
}

ModalButton::ModalButton(qreal buttonWidth, bool boldText, QGraphicsItem* parent)
    : Sprite(parent)
    , _width(buttonWidth)
    , _highlight(new DelayedHighlight(this, HIGHLIGHT_DELAY_MS, [this](bool on) { showLook(on); }))
{
    // Siblings stack in the order they are made: the fill lies under the rule and the label, and
    // the hit area comes last, on top.
    _fill = decoration(QRectF(0, 0, _width, HEIGHT), Button::ACCENT_COLOR, this);
    _fill->setVisible(false);
    _topRule = decoration(QRectF(0, 0, _width, RULE), RULE_GREY, this);

    _label = new TextField(this);
    if (boldText) {
        _label->setFont(QStringLiteral("HelveticaNeueBold"), 34, true);
    } else {
        _label->setFont(QStringLiteral("HelveticaNeue"), 35);
    }
    _label->setColor(LABEL_BLUE);
    _label->setWidth(_width);
    _label->setAlign(TextField::Align::Center);
    Stage::setMouseEnabled(_label, false);

    auto* hitArea = new QGraphicsRectItem(0, 0, _width, HEIGHT, this);
    hitArea->setPen(Qt::NoPen);

    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
    }
    enable();
}

ModalButton::~ModalButton()
{
    disable();
}

void ModalButton::enable()
{
    _highlight->enable();
}

void ModalButton::disable()
{
    _highlight->disable();
}

bool ModalButton::selected() const
{
    return _highlight->selected();
}

void ModalButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    // Measured after the text is set: a label 40 high in the 90 high button sits at y 25.
    _label->setY((HEIGHT - _label->textHeight()) / 2);
}

QString ModalButton::text() const
{
    return _label->text();
}

void ModalButton::applyRightBorder()
{
    if (!_rightBorder) {
        // The rule is 2 wide and centred on x 270, so it covers 269 to 271, half of it past the
        // edge of a standard-width button. A second call adds nothing.
        _rightBorder = decoration(QRectF(RIGHT_BORDER_X - RULE / 2, 0, RULE, HEIGHT), RULE_GREY, this);
        // Made after the label, it would otherwise be drawn over it.
        _rightBorder->stackBefore(_label);
        // A divider added during a highlight starts hidden, as showLook() would have left it.
        _rightBorder->setVisible(!selected());
    }
}

void ModalButton::unselect()
{
    _highlight->unselect();
}

// The grey rules give way to the fill while highlighted, and the label turns white to stand out
// against the accent colour.
void ModalButton::showLook(bool highlighted)
{
    _fill->setVisible(highlighted);
    _topRule->setVisible(!highlighted);
    if (_rightBorder) {
        _rightBorder->setVisible(!highlighted);
    }
    _label->setColor(highlighted ? QColor(Qt::white) : LABEL_BLUE);
}
