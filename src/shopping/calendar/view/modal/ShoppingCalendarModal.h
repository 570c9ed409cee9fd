#pragma once

#include "shopping/calendar/event/ShoppingCalendarEvent.h"
#include "ui/ModalFrame.h"

#include <QList>
#include <QString>

class ModalButton;
class TextField;

// The shopping calendar's questions: a modal frame whose box, centred in the visible
// height, holds a title, a prompt and one full-width answer button per answer, stacked. A tapped answer
// sends its event; the modal never closes itself.
class ShoppingCalendarModal : public ModalFrame
{
    Q_OBJECT
public:
    static constexpr qreal BOX_WIDTH = 540;

    // One answer: its button text, whether the text is bold, the event it sends.
    struct Answer
    {
        QString text;
        bool bold;
        QString eventType;
    };

    ShoppingCalendarModal(const QString& title, const QString& prompt, const QList<Answer>& answers,
                          QGraphicsItem* parent = nullptr);

    // The question's title and prompt as shown.
    QString titleText() const;
    QString promptText() const;
    // The answer buttons, top to bottom.
    const QList<ModalButton*>& buttons() const { return _buttons; }

signals:
    // The answer tapped.
    void shoppingCalendarEvent(const ShoppingCalendarEvent& event);

private:
    void unselectAll();

    TextField* _title;
    TextField* _prompt;
    QList<ModalButton*> _buttons;
};
