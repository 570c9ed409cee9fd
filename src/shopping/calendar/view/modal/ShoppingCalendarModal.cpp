/*
 * Lays out a question box from the top down: title, prompt, then one button per answer, each
 * placed by the height of what lies above it. A tapped button sends its answer's event type
 * through shoppingCalendarEvent, and the receiver decides what follows, closing included.
 */
#include "shopping/calendar/view/modal/ShoppingCalendarModal.h"

#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/ModalButton.h"

namespace {
constexpr qreal TOP_PADDING = 35;
constexpr qreal PROMPT_GAP = 10;
constexpr qreal BUTTON_GAP = 30;
constexpr qreal TEXT_SIZE = 35;

TextField* boxText(const QString& family, bool bold, const QString& text, QGraphicsItem* parent)
{
    auto* field = new TextField(parent);
    field->setFont(family, TEXT_SIZE, bold);
    field->setColor(Qt::black);
    field->setX(ModalFrame::TEXT_MARGIN);
    // The margin is taken off both sides: a margin of 20 would leave 540 - 40 = 500 to wrap in.
    // The constructor reads textHeight afterwards, so width and text must be set by then.
    field->setWidth(ShoppingCalendarModal::BOX_WIDTH - 2 * ModalFrame::TEXT_MARGIN);
    field->setAlign(TextField::Align::Center);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setText(text);
    return field;
}
}

ShoppingCalendarModal::ShoppingCalendarModal(const QString& title, const QString& prompt,
                                             const QList<Answer>& answers, QGraphicsItem* parent)
    : ModalFrame(BOX_WIDTH, parent)
{
    _title = boxText(QStringLiteral("HelveticaNeueBold"), true, title, box());
    _title->setY(TOP_PADDING);
    _prompt = boxText(QStringLiteral("HelveticaNeue"), false, prompt, box());
    _prompt->setY(_title->y() + _title->textHeight() + PROMPT_GAP);

    // Holds the next button's y and, after the loop, the height of the box. Starting at 200 with
    // buttons 80 high, two answers would sit at 200 and 280 and the box would end at 360.
    qreal bottom = _prompt->y() + _prompt->textHeight() + BUTTON_GAP;
    for (const Answer& answer : answers) {
        auto* button = new ModalButton(BOX_WIDTH, answer.bold, box());
        button->setText(answer.text);
        button->setY(bottom);
        bottom += ModalButton::HEIGHT;
        // Copied for the lambda, because answer refers into a list that may be gone once the
        // constructor returns.
        const QString eventType = answer.eventType;
        connect(button, &ModalButton::tapped, this, [this, button, eventType] {
            // Reset before the event goes out, since the receiver may take the modal down in
            // response.
            button->unselect();
            emit shoppingCalendarEvent(ShoppingCalendarEvent(eventType));
        });
        _buttons.append(button);
    }

    fitBox(bottom, Placement::Centred);

    // Clears the pressed look on a release anywhere on the stage. Without a current stage the
    // buttons still answer taps; only this reset is absent.
    if (Stage* stage = Stage::current()) {
        stage->listen(this, PointerEvent::Release, [this](PointerEvent&) { unselectAll(); });
    }
}

QString ShoppingCalendarModal::titleText() const
{
    return _title->text();
}

QString ShoppingCalendarModal::promptText() const
{
    return _prompt->text();
}

void ShoppingCalendarModal::unselectAll()
{
    for (ModalButton* button : _buttons) {
        button->unselect();
    }
}
