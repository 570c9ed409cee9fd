#pragma once

#include <QtGlobal>

#include <functional>

// Runs a piece of work one step at a time, a few frames apart on the app's clock, so that
// frames keep coming in between; stops by itself once the step reports nothing left.
class SpacedSteps
{
public:
    // Takes one step; returns whether steps are left.
    using Step = std::function<bool()>;

    explicit SpacedSteps(qint64 intervalMs);
    ~SpacedSteps();
    SpacedSteps(const SpacedSteps&) = delete;
    SpacedSteps& operator=(const SpacedSteps&) = delete;

    // Takes steps from now on, unless steps are already being taken.
    void start(Step step);
    // Takes no further step.
    void stop();
    bool running() const { return _timer != 0; }

private:
    void schedule();

    qint64 _intervalMs;
    Step _step;
    int _timer = 0;
};
