/*
 * Works out a throw once, up front, and then evaluates it as a pure function of time. plan()
 * reduces the settings to a glide, an optional settle and a resting value, and valueAt() picks the
 * piece that the elapsed time falls in.
 */
#include "platform/ThrowTween.h"

#include <algorithm>
#include <cmath>

namespace {
// The slope of the quintic ease-out at its start: D * 5 / T is the glide's first speed.
constexpr double QUINT_START_SLOPE = 5.0;
}

ThrowTween* ThrowTween::run(QObject* target, double from, const Throw& settings, Setter setter,
                            std::function<void()> onComplete)
{
    return new ThrowTween(target, from, settings, std::move(setter), std::move(onComplete));
}

ThrowTween::ThrowTween(QObject* target, double from, const Throw& settings, Setter setter,
                       std::function<void()> onComplete)
    : Tween(target, 0, std::move(setter), std::move(onComplete))
    , _from(from)
{
    // The base class was given a duration of 0, so plan() must set the real one before frames
    // start.
    plan(settings);
    start();
}

void ThrowTween::plan(const Throw& settings)
{
    const double low = std::min(settings.min, settings.max);
    const double high = std::max(settings.min, settings.max);
    const double longest = std::max(0.0, settings.maxDuration);
    const double shortest = std::clamp(settings.minDuration, 0.0, longest);
    const double tolerance = std::max(0.0, settings.overshootTolerance);
    const double velocity = std::isfinite(settings.velocity) ? settings.velocity : 0.0;

    // At velocity 1000 and resistance 500 the glide lasts 2 s and covers 1000 * 2 / 5 = 400.
    // Without a positive resistance it takes the longest time allowed.
    const double glideTime = settings.resistance > 0
        ? std::clamp(std::abs(velocity) / settings.resistance, shortest, longest)
        : longest;
    // Keeps the full glide time even when the glide is cut short below, so the curve up to the cut
    // is unchanged.
    _glideScale = glideTime;
    _glideDistance = velocity * glideTime / QUINT_START_SLOPE;
    const double natural = _from + _glideDistance;

    const bool startsAbove = _from > high;
    const bool startsBelow = _from < low;
    // With a maximum of 100, a start at 120 and a 1 s glide, velocity -50 would stop at 110 and
    // settles here, while -200 would stop at 80 and glides inside.
    if ((startsAbove && natural >= high) || (startsBelow && natural <= low)) {
        // Pulled past a limit and not thrown back inside: settle onto that limit from here.
        _glideEnd = 0;
        _settleFrom = _from;
        _settleVelocity = velocity;
        _settleDuration = std::min(tolerance, longest);
        _rest = startsAbove ? high : low;
    } else if (natural > high || natural < low) {
        // The glide would come to rest beyond a limit: cut it where it crosses the limit.
        const double limit = natural > high ? high : low;
        // Inverts the ease-out to find when the limit is reached. For a glide of 400 in 2 s from 0
        // and a limit of 387.5, the fraction is 0.96875 and the progress 0.5, so the cut comes at
        // 1 s with a speed of 62.5.
        const double fraction = std::clamp((limit - _from) / _glideDistance, 0.0, 1.0);
        const double progress = 1.0 - std::pow(1.0 - fraction, 1.0 / 5.0);
        _glideEnd = progress * glideTime;
        _settleFrom = limit;
        _settleVelocity = _glideDistance / glideTime * QUINT_START_SLOPE * std::pow(1.0 - progress, 4.0);
        _settleDuration = std::min(tolerance, longest - _glideEnd);
        _rest = limit;
    } else {
        _glideEnd = glideTime;
        _rest = natural;
    }
    setDuration(_glideEnd + _settleDuration);
}

double ThrowTween::valueAt(double elapsedSeconds, bool& finished) const
{
    // Also catches a settle of no length, which would divide by zero below.
    if (elapsedSeconds >= duration()) {
        finished = true;
        return _rest;
    }
    if (elapsedSeconds < _glideEnd) {
        const double remaining = 1.0 - elapsedSeconds / _glideScale;
        return _from + _glideDistance * (1.0 - std::pow(remaining, 5.0));
    }
    // Cubic Hermite from (settle start, settle velocity) to (rest, 0).
    const double s = (elapsedSeconds - _glideEnd) / _settleDuration;
    const double startWeight = 2 * s * s * s - 3 * s * s + 1;
    const double slopeWeight = s * s * s - 2 * s * s + s;
    const double endWeight = -2 * s * s * s + 3 * s * s;
    // The speed is per second but s runs from 0 to 1, hence the factor _settleDuration.
    return startWeight * _settleFrom + slopeWeight * _settleDuration * _settleVelocity + endWeight * _rest;
}
