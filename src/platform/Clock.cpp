/*
 * Runs one-shot timers and repeating frame listeners on one millisecond time line. In real time a
 * single QTimer is set for the earliest due moment and wake() fires what is due; in manual mode
 * advance() does the firing. Both go through fireUntil(), which takes the earliest event again and
 * again until none is due.
 */
#include "platform/Clock.h"

#include <limits>
#include <vector>

Clock& Clock::instance()
{
    // Never destroyed: timers may still be torn down after the application object.
    static Clock* clock = new Clock;
    return *clock;
}

Clock::Clock()
{
    _elapsed.start();
    _wakeTimer.setSingleShot(true);
    _wakeTimer.setTimerType(Qt::PreciseTimer);
    connect(&_wakeTimer, &QTimer::timeout, this, &Clock::wake);
}

qint64 Clock::now() const
{
    return _manual ? _manualNow : _elapsed.elapsed() - _offset;
}

QDate Clock::today() const
{
    return _today.isValid() ? _today : QDate::currentDate();
}

void Clock::setManual(bool manual)
{
    if (manual == _manual) {
        return;
    }
    const qint64 current = now();
    _manual = manual;
    if (manual) {
        _manualNow = current;
        _wakeTimer.stop();
    } else {
        // The offset lets time run on without a jump: with 5000 ms elapsed and a manual time of
        // 1200 it becomes 3800, so now() still gives 1200.
        _offset = _elapsed.elapsed() - current;
        schedule();
    }
}

void Clock::advance(qint64 ms)
{
    if (!_manual) {
        return;
    }
    fireUntil(_manualNow + ms);
}

int Clock::callAfter(qint64 delayMs, std::function<void()> fn)
{
    const int id = _nextId++;
    // The due time is absolute, and a negative delay counts as zero.
    _timers[id] = Pending{now() + qMax<qint64>(0, delayMs), std::move(fn)};
    schedule();
    return id;
}

void Clock::cancel(int id)
{
    _timers.erase(id);
}

bool Clock::isPending(int id) const
{
    return _timers.count(id) != 0;
}

int Clock::addFrameListener(std::function<void()> fn)
{
    const int id = _nextId++;
    _frameListeners[id] = std::move(fn);
    // Only the first listener starts the frame beat; later ones join it.
    if (_nextFrame < 0) {
        _nextFrame = now() + FRAME_MS;
    }
    schedule();
    return id;
}

void Clock::removeFrameListener(int id)
{
    _frameListeners.erase(id);
    if (_frameListeners.empty()) {
        _nextFrame = -1;
    }
}

// The mode and the id counter stay as they are, so an old id does not match a new timer.
void Clock::reset()
{
    _timers.clear();
    _frameListeners.clear();
    _today = QDate();
    _nextFrame = -1;
    _manualNow = 0;
    _offset = _elapsed.elapsed();
    _wakeTimer.stop();
}

void Clock::fireUntil(qint64 target)
{
    constexpr qint64 never = std::numeric_limits<qint64>::max();
    for (;;) {
        qint64 nextTimer = never;
        int nextTimerId = 0;
        for (const auto& [id, pending] : _timers) {
            // The map runs in id order and the test is strict, so of timers due together the one
            // added first fires first.
            if (pending.due < nextTimer) {
                nextTimer = pending.due;
                nextTimerId = id;
            }
        }
        const qint64 nextFrame = _nextFrame >= 0 ? _nextFrame : never;
        const qint64 next = qMin(nextTimer, nextFrame);
        if (next > target) {
            break;
        }
        if (_manual) {
            // Manual time steps to each event, so a callback sees its own due time in now().
            _manualNow = qMax(_manualNow, next);
        }
        // A timer due at the same moment as a frame fires before it.
        if (nextTimer <= nextFrame) {
            std::function<void()> fn = std::move(_timers[nextTimerId].fn);
            // Removed before the call, so the callback may add or cancel timers freely and its own
            // id is no longer pending.
            _timers.erase(nextTimerId);
            fn();
        } else {
            runFrame();
        }
    }
    if (_manual) {
        _manualNow = qMax(_manualNow, target);
    }
}

void Clock::runFrame()
{
    // Counted from now, so missed frames are not made up: a frame due at 16 but run at 50 puts the
    // next at 66.
    _nextFrame = now() + FRAME_MS;
    // Listeners may come and go during the frame, so it walks a copy of the ids; new ones wait for
    // the next frame.
    std::vector<int> ids;
    ids.reserve(_frameListeners.size());
    for (const auto& entry : _frameListeners) {
        ids.push_back(entry.first);
    }
    for (int id : ids) {
        auto found = _frameListeners.find(id);
        if (found != _frameListeners.end()) {
            // A copy, so a listener can remove itself while it runs.
            std::function<void()> fn = found->second;
            fn();
        }
    }
    if (_frameListeners.empty()) {
        _nextFrame = -1;
    }
}

void Clock::schedule()
{
    if (_manual) {
        return;
    }
    qint64 next = std::numeric_limits<qint64>::max();
    for (const auto& entry : _timers) {
        next = qMin(next, entry.second.due);
    }
    if (_nextFrame >= 0) {
        next = qMin(next, _nextFrame);
    }
    if (next == std::numeric_limits<qint64>::max()) {
        _wakeTimer.stop();
        return;
    }
    // Overdue events wake at once, and waits are capped at an hour, which fits an int; an early
    // wake fires nothing and schedules again.
    _wakeTimer.start(int(qBound<qint64>(qint64(0), next - now(), qint64(3600000))));
}

void Clock::wake()
{
    fireUntil(now());
    schedule();
}
