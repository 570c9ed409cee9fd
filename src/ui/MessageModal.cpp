/*
 * Stacks a heading, a wrapped message and the choice buttons from top to bottom, each placed from
 * the measured height of what is above it, then sizes the box to the result. A tap on a button
 * comes out as chosen() with the position of its text in the choices.
 */
#include "ui/MessageModal.h"

#include "platform/access/AccessibleTag.h"
#include "platform/render/TextField.h"
#include "ui/ModalButton.h"

namespace {
constexpr qreal CONTENT_TOP = 35;
constexpr qreal TEXT_MARGIN = 30;
constexpr qreal MESSAGE_GAP = 10;
constexpr qreal BUTTON_GAP = 30;
const QColor TEXT_COLOR(0x22, 0x22, 0x22);
}

MessageModal::MessageModal(const QString& title, const QString& message, const QStringList& choices,
                           QGraphicsItem* parent)
    : ModalFrame(MODAL_WIDTH, parent)
{
    QGraphicsItem* content = box();
    auto* heading = new TextField(content);
    heading->setFont(QStringLiteral("HelveticaNeueBold"), 40, true);
    heading->setColor(TEXT_COLOR);
    heading->setAlign(TextField::Align::Center);
    heading->setWidth(MODAL_WIDTH);
    heading->setText(title);
    AccessibleTag::describe(this, QAccessible::Dialog, title);
    AccessibleTag::describe(heading, QAccessible::Heading);
    heading->setY(CONTENT_TOP);

    auto* text = new TextField(content);
    text->setFont(QStringLiteral("HelveticaNeue"), 34);
    text->setColor(TEXT_COLOR);
    text->setAlign(TextField::Align::Center);
    text->setWidth(MODAL_WIDTH - 2 * TEXT_MARGIN);
    text->setWordWrap(true);
    text->setText(message);
    text->setPos(TEXT_MARGIN, heading->y() + heading->textHeight() + MESSAGE_GAP);

    qreal y = text->y() + text->textHeight() + BUTTON_GAP;
    for (const QString& choice : choices) {
        // The list is still empty for the first choice, so that one alone gets the bold label.
        auto* button = new ModalButton(MODAL_WIDTH, _buttons.isEmpty(), content);
        button->setText(choice);
        button->setY(y);
        // Taken before the button is appended, so the count equals its own position: 0, 1 and so
        // on.
        const int index = static_cast<int>(_buttons.size());
        connect(button, &ModalButton::tapped, this, [this, button, index] {
            // A quick tap leaves the delayed highlight pending, so it is cancelled here. It comes
            // before the signal, so the button is not used again after the receivers have run.
            button->unselect();
            emit chosen(index);
        });
        _buttons << button;
        y += ModalButton::HEIGHT;
    }
    // By now y is the bottom of the last button, which is the full content height. Two choices add
    // 180 to it; an empty list leaves just the gap under the message.
    fitBox(y, Placement::Centred);
}
