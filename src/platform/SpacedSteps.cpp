/*
 * Takes a step after each interval, scheduling the next for as long as the step returns true.
 */
#include "platform/SpacedSteps.h"

#include "platform/Clock.h"

#include <utility>

SpacedSteps::SpacedSteps(qint64 intervalMs)
    : _intervalMs(intervalMs)
{
}

SpacedSteps::~SpacedSteps()
{
    stop();
}

void SpacedSteps::start(Step step)
{
    if (running()) {
        return;
    }
    _step = std::move(step);
    schedule();
}

void SpacedSteps::stop()
{
    if (_timer) {
        // Zeroed as it is cancelled, so a second stop() does nothing.
        Clock::instance().cancel(std::exchange(_timer, 0));
    }
}

void SpacedSteps::schedule()
{
    _timer = Clock::instance().callAfter(_intervalMs, [this] {
        _timer = 0;
        if (_step()) {
            schedule();
        }
    });
}
