#pragma once

#include "platform/Ease.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

// Animates one numeric value of an object over time on the app's clock.
// Tweens own themselves: they delete themselves when they finish or are killed,
// and die with their target.
class Tween : public QObject
{
    Q_OBJECT
public:
    using Setter = std::function<void(double)>;

    // Tweens a Qt property (e.g. "x", "y", "opacity") from its current value to endValue.
    static Tween* to(QObject* target, const QByteArray& property, double endValue, double seconds,
                     Ease ease = Ease::QuadOut, std::function<void()> onComplete = {});
    // Tweens from one value to another through a setter; target owns the tween.
    static Tween* run(QObject* target, double from, double to, double seconds, Setter setter,
                      Ease ease = Ease::QuadOut, std::function<void()> onComplete = {});
    // Stops every tween of target where it is; no completion runs.
    static void killTweensOf(QObject* target);
    // Whether target has a running tween.
    static bool isTweening(QObject* target);

    // Stops this tween where it is; no completion runs.
    void kill();
    QObject* target() const { return _target; }

    ~Tween() override;

protected:
    Tween(QObject* target, double seconds, Setter setter, std::function<void()> onComplete);
    // Starts stepping on frames.
    void start();
    // The value after elapsedSeconds, and whether the tween is over then.
    virtual double valueAt(double elapsedSeconds, bool& finished) const = 0;
    double duration() const { return _seconds; }
    void setDuration(double seconds) { _seconds = seconds; }

private:
    void step();

    QPointer<QObject> _target;
    double _seconds;
    Setter _setter;
    std::function<void()> _onComplete;
    qint64 _startMs = 0;
    int _frameListener = 0;
    bool _done = false;
};
