/*
 * A press starts a one-shot timer whose firing shows the highlight, while a release or a cancel
 * shows the normal look at once. Each change goes through show(), which records the state before
 * it calls the drawing callback.
 */
#include "ui/DelayedHighlight.h"

#include "platform/OneShotTimer.h"
#include "platform/Stage.h"

#include <utility>

DelayedHighlight::DelayedHighlight(QGraphicsObject* control, qint64 delayMs, std::function<void(bool)> showLook)
    : QObject(control)
    , _control(control)
    , _stage(Stage::current())
    , _delay(new OneShotTimer(delayMs, this))
    , _showLook(std::move(showLook))
{
    connect(_delay, &OneShotTimer::fired, this, [this] { show(true); });
}

void DelayedHighlight::enable()
{
    if (!_stage) {
        _stage = Stage::current();
    }
    // The three listeners are set and reset together, so the press listener stands for all of them
    // and a second enable() adds none.
    if (!_stage || _pressListener.active()) {
        return;
    }
    _pressListener = _stage->subscribe(_control, PointerEvent::Press, [this](PointerEvent&) { _delay->start(); });
    // The timer keeps running: with a 100 ms delay, a release at 40 ms draws the normal look and
    // the highlight follows at 100.
    _releaseListener = _stage->subscribe(_control, PointerEvent::Release, [this](PointerEvent&) { show(false); });
    _cancelListener = _stage->subscribe(_control, PointerEvent::Cancel, [this](PointerEvent&) { unselect(); });
}

void DelayedHighlight::disable()
{
    _pressListener.reset();
    _releaseListener.reset();
    _cancelListener.reset();
}

void DelayedHighlight::unselect()
{
    _delay->stop();
    show(false);
}

void DelayedHighlight::show(bool on)
{
    _selected = on;
    _showLook(on);
}
