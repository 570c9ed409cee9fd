#pragma once

#include "platform/Subscription.h"

#include <QObject>
#include <QPointer>

#include <functional>

class OneShotTimer;
class QGraphicsObject;
class Stage;

// Highlights a control a short delay after a press on it and shows its normal look
// on a release over it; a press that turns into a drag (Cancel) unselects it before
// it shows. A pending delay outlives the release: a quick tap ends
// highlighted until unselect(). The control draws the look it is asked for.
class DelayedHighlight : public QObject
{
    Q_OBJECT
public:
    // showLook(on) draws the control highlighted (on) or normal.
    DelayedHighlight(QGraphicsObject* control, qint64 delayMs, std::function<void(bool)> showLook);

    // Starts watching presses and releases on the control.
    void enable();
    // Stops watching them; a pending delay still runs.
    void disable();
    // Cancels a pending highlight and shows the normal look.
    void unselect();
    // Whether the control is highlighted.
    bool selected() const { return _selected; }

private:
    void show(bool on);

    QGraphicsObject* _control;
    QPointer<Stage> _stage;
    OneShotTimer* _delay;
    std::function<void(bool)> _showLook;
    bool _selected = false;
    Subscription _pressListener;
    Subscription _releaseListener;
    Subscription _cancelListener;
};
