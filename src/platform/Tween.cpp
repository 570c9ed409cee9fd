/*
 * Drives tweens from the clock's frames: step() turns elapsed time into a value through the
 * virtual valueAt() and hands it to the setter. A shared list, kept by the constructor and
 * destructor, lets tweens be found by target. Derived constructors call start() last, once the
 * fields valueAt() reads are set. Finishing and kill() both set _done and defer deletion, so a
 * tween can end inside its own callbacks.
 */
#include "platform/Tween.h"

#include "platform/Clock.h"

#include <QVariant>

#include <algorithm>

#include <vector>

namespace {

std::vector<Tween*>& liveTweens()
{
    static std::vector<Tween*> tweens;
    return tweens;
}

class EasedTween : public Tween
{
public:
    EasedTween(QObject* target, double from, double to, double seconds, Setter setter, Ease ease,
               std::function<void()> onComplete)
        : Tween(target, seconds, std::move(setter), std::move(onComplete))
        , _from(from)
        , _to(to)
        , _ease(ease)
    {
        start();
    }

protected:
    double valueAt(double elapsedSeconds, bool& finished) const override
    {
        // A duration of 0 or less would break the division below, so such a tween lands on its end
        // value at its first step.
        if (duration() <= 0 || elapsedSeconds >= duration()) {
            finished = true;
            return _to;
        }
        return _from + (_to - _from) * applyEase(_ease, elapsedSeconds / duration());
    }

private:
    double _from;
    double _to;
    Ease _ease;
};

}

Tween* Tween::to(QObject* target, const QByteArray& property, double endValue, double seconds, Ease ease,
                 std::function<void()> onComplete)
{
    // The start value is read now, not on the first frame; a property that does not convert to a
    // number gives 0.
    const double from = target->property(property.constData()).toDouble();
    QPointer<QObject> guard(target);
    Setter setter = [guard, property](double value) {
        if (guard) {
            guard->setProperty(property.constData(), value);
        }
    };
    return new EasedTween(target, from, endValue, seconds, std::move(setter), ease, std::move(onComplete));
}

Tween* Tween::run(QObject* target, double from, double to, double seconds, Setter setter, Ease ease,
                  std::function<void()> onComplete)
{
    return new EasedTween(target, from, to, seconds, std::move(setter), ease, std::move(onComplete));
}

void Tween::killTweensOf(QObject* target)
{
    // Killed tweens are deleted later, so the pointers in this copy stay valid through the loop.
    const std::vector<Tween*> snapshot = liveTweens();
    for (Tween* tween : snapshot) {
        if (tween->_target == target) {
            tween->kill();
        }
    }
}

bool Tween::isTweening(QObject* target)
{
    for (Tween* tween : liveTweens()) {
        // An ended tween stays listed until its deferred deletion runs, so _done has to be checked
        // too.
        if (tween->_target == target && !tween->_done) {
            return true;
        }
    }
    return false;
}

Tween::Tween(QObject* target, double seconds, Setter setter, std::function<void()> onComplete)
    : QObject(target)
    , _target(target)
    , _seconds(seconds)
    , _setter(std::move(setter))
    , _onComplete(std::move(onComplete))
{
    liveTweens().push_back(this);
}

Tween::~Tween()
{
    // Still set when the target dies and takes a running tween with it; the clock would otherwise
    // call step() on a destroyed object.
    if (_frameListener) {
        Clock::instance().removeFrameListener(_frameListener);
    }
    auto& tweens = liveTweens();
    tweens.erase(std::remove(tweens.begin(), tweens.end(), this), tweens.end());
}

void Tween::start()
{
    _startMs = Clock::instance().now();
    _frameListener = Clock::instance().addFrameListener([this] { step(); });
}

void Tween::kill()
{
    if (_done) {
        return;
    }
    _done = true;
    Clock::instance().removeFrameListener(_frameListener);
    _frameListener = 0;
    deleteLater();
}

void Tween::step()
{
    if (_done) {
        return;
    }
    if (!_target) {
        kill();
        return;
    }
    bool finished = false;
    const double elapsed = double(Clock::instance().now() - _startMs) / 1000.0;
    const double value = valueAt(elapsed, finished);
    _setter(value);
    // The setter may have killed this tween, and then no completion may run.
    if (finished && !_done) {
        _done = true;
        Clock::instance().removeFrameListener(_frameListener);
        _frameListener = 0;
        // Held in a local so the callback outlives this tween if it deletes the target. It runs
        // last, when isTweening() no longer counts this tween and a follow-up can start.
        std::function<void()> complete = std::move(_onComplete);
        deleteLater();
        if (complete) {
            complete();
        }
    }
}
