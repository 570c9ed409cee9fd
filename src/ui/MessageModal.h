#pragma once

#include "ui/ModalFrame.h"

#include <QList>
#include <QStringList>

class ModalButton;

// A modal with a title, a short message and one full-width button per choice,
// stacked under the message. Reports the tapped choice by its index.
class MessageModal : public ModalFrame
{
    Q_OBJECT
public:
    static constexpr qreal MODAL_WIDTH = 540;

    MessageModal(const QString& title, const QString& message, const QStringList& choices,
                 QGraphicsItem* parent = nullptr);

    const QList<ModalButton*>& buttons() const { return _buttons; }

signals:
    void chosen(int index);

private:
    QList<ModalButton*> _buttons;
};
