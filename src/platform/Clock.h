#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

// The app's one clock. Every timer, tween and frame update runs from it.
// In the app it follows real time on the event loop; in tests it is manual and
// only advance() moves it, firing due timers and frames in time order.
class Clock : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 FRAME_MS = 16;

    static Clock& instance();

    // Milliseconds since the clock started.
    qint64 now() const;
    // Manual mode (tests): time stands still until advance().
    void setManual(bool manual);
    bool isManual() const { return _manual; }
    // Manual mode: moves time forward, firing due timers and frames in order.
    void advance(qint64 ms);

    // Runs fn once, delayMs from now. Returns an id for cancel().
    int callAfter(qint64 delayMs, std::function<void()> fn);
    void cancel(int id);
    bool isPending(int id) const;

    // Calls fn on every frame until removed. Returns an id for removeFrameListener().
    int addFrameListener(std::function<void()> fn);
    void removeFrameListener(int id);

    // Today's date on the device (a fixed date once a test has set one).
    QDate today() const;
    // Tests: fixes today's date; an invalid date follows the device again.
    void setToday(const QDate& date) { _today = date; }

    // Drops every timer and frame listener and restarts time at 0 (tests).
    void reset();

private:
    Clock();
    void schedule();
    void wake();
    void fireUntil(qint64 target);
    void runFrame();

    struct Pending
    {
        qint64 due;
        std::function<void()> fn;
    };

    bool _manual = false;
    qint64 _manualNow = 0;
    qint64 _offset = 0;
    qint64 _nextFrame = -1;
    int _nextId = 1;
    std::map<int, Pending> _timers;
    std::map<int, std::function<void()>> _frameListeners;
    QDate _today;
    QElapsedTimer _elapsed;
    QTimer _wakeTimer;
};
