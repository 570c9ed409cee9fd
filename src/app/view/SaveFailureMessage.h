#pragma once

#include "platform/Subscription.h"

#include <QPointer>

class AppView;
class MessageModal;

// Tells the user, over the screen on display, when changes of their data begin to fail to be
// saved (SaveFailureNotice): one message per streak of failures, closed by its one button.
class SaveFailureMessage
{
public:
    static inline const QString TITLE = QStringLiteral("Couldn't Save");
    static inline const QString TEXT = QStringLiteral(
        "Your change couldn't be saved on this device. It is kept for now and will be saved with your next change.");

    explicit SaveFailureMessage(AppView& view);
    ~SaveFailureMessage();

private:
    void show();
    void close();

    AppView& _view;
    QPointer<MessageModal> _modal;
    Subscription _failures;
};
