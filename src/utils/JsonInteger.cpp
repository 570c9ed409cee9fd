/*
 * Numbers and numeric text both end in toInt32, which wraps an out-of-range value instead of
 * clamping it.
 */
#include "utils/JsonInteger.h"

#include <QString>

#include <cmath>

namespace {
// Truncation toward zero, then keeping the low 32 bits, as two's complement.
int toInt32(double number)
{
    if (!std::isfinite(number)) {
        return 0;
    }
    constexpr double twoTo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(number), twoTo32);
    if (wrapped < 0) {
        wrapped += twoTo32;
    }
    // The upper half of the range turns negative, 4294967295 into -1 and 2147483648 into
    // -2147483648, so the cast below stays in range.
    if (wrapped >= twoTo32 / 2) {
        wrapped -= twoTo32;
    }
    return int(wrapped);
}
}

int JsonInteger::read(const QJsonValue& value)
{
    if (value.isDouble()) {
        return toInt32(value.toDouble());
    }
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? toInt32(number) : 0;
    }
    return 0;
}
