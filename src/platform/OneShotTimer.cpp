/*
 * Keeps at most one Clock callback pending; the destructor cancels it because the callback uses
 * this.
 */
#include "platform/OneShotTimer.h"

#include "platform/Clock.h"

OneShotTimer::OneShotTimer(qint64 delayMs, QObject* parent)
    : QObject(parent)
    , _delay(delayMs)
{
}

OneShotTimer::~OneShotTimer()
{
    stop();
}

void OneShotTimer::start()
{
    stop();
    _pending = Clock::instance().callAfter(_delay, [this] {
        // Cleared before the signal, so a slot that calls start() keeps its new countdown.
        _pending = 0;
        emit fired();
    });
}

void OneShotTimer::stop()
{
    if (_pending) {
        Clock::instance().cancel(_pending);
        _pending = 0;
    }
}

bool OneShotTimer::isRunning() const
{
    return _pending && Clock::instance().isPending(_pending);
}
