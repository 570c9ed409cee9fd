#pragma once

#include "platform/Tween.h"

#include <limits>

// An inertia tween: a value set moving at a velocity glides to a stop under a
// resistance and comes to rest within limits.
//
// The curve has two pieces, each continuous in position and speed with the next:
// - Glide: a strong (quintic) ease-out, value = from + D * (1 - (1 - t/T)^5), with
//   T = |velocity| / resistance kept within the duration bounds and D = velocity * T / 5,
//   so the glide starts at exactly the given velocity and slows smoothly to rest at from + D.
// - Settle: when the glide's resting place lies beyond a limit, the glide is cut where it
//   crosses that limit and a cubic Hermite curve takes over for the overshoot tolerance:
//   it starts at the crossing with the crossing speed, runs on past the limit, turns and
//   arrives back on the limit at rest. The time spent beyond the limit is at most the
//   tolerance and the overshoot at most 4/27 * tolerance * crossing speed. A value that
//   starts beyond a limit (pulled past it) settles back onto that limit the same way.
// The whole throw, glide and settle, lasts no longer than the largest duration.
class ThrowTween : public Tween
{
    Q_OBJECT
public:
    struct Throw
    {
        // Units per second at the start; positive moves towards larger values.
        double velocity = 0;
        // The smallest and the largest resting value.
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
        // How hard the glide is braked: it lasts |velocity| / resistance seconds.
        double resistance = 100;
        // Bounds of the glide's duration, in seconds.
        double minDuration = 0;
        double maxDuration = 5;
        // Seconds the value may spend beyond a limit before it rests on it.
        double overshootTolerance = 0.25;
    };

    // Throws a value from `from` through a setter on every frame; target owns the tween.
    static ThrowTween* run(QObject* target, double from, const Throw& settings, Setter setter,
                           std::function<void()> onComplete = {});

    // Where the throw comes to rest.
    double restingValue() const { return _rest; }

protected:
    double valueAt(double elapsedSeconds, bool& finished) const override;

private:
    ThrowTween(QObject* target, double from, const Throw& settings, Setter setter, std::function<void()> onComplete);
    void plan(const Throw& settings);

    double _from;
    double _glideDistance = 0;
    double _glideScale = 0;
    double _glideEnd = 0;
    double _settleFrom = 0;
    double _settleVelocity = 0;
    double _settleDuration = 0;
    double _rest = 0;
};
