/*
 * Clamps progress to 0..1 before shaping it; QuadOut breaks to the last return, where 0.5 gives
 * 0.75.
 */
#include "platform/Ease.h"

#include <algorithm>
#include <cmath>

double applyEase(Ease ease, double progress)
{
    const double t = std::clamp(progress, 0.0, 1.0);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuintOut:
        return 1.0 - std::pow(1.0 - t, 5.0);
    case Ease::QuadOut:
        break;
    }
    return 1.0 - (1.0 - t) * (1.0 - t);
}
