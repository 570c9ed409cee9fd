#include "utils/Fraction.h"

#include "platform/DebugLog.h"

#include <QLocale>

#include <cmath>

namespace {
// floor(x + 0.5): halves round up.
double roundHalfUp(double x)
{
    return std::floor(x + 0.5);
}
}

QList<double> Fraction::getFraction(double num) const
{
    QList<double> parts;
    if (!std::isfinite(num)) {
        return parts;
    }
    const double whole = std::floor(num);
    if (num >= 1) {
        parts.append(whole);
    }
    if (num - whole == 0) {
        return parts;
    }
    const double fraction = num >= 1 ? num - whole : num;

    // The smallest multiplier k for which k / fraction lies within accuracy
    // of a whole number gives the numerator k and that whole number.
    _iterations = 0;
    double candidate = fraction;
    double multiplier = 0;
    while (std::abs(candidate - roundHalfUp(candidate)) > accuracy) {
        ++_iterations;
        if (_iterations >= iterationLimit) {
            DebugLog::log(QStringLiteral("error : too many iterations"));
            break;
        }
        multiplier += 1;
        candidate = multiplier / fraction;
    }
    parts.append(roundHalfUp(candidate * fraction));
    parts.append(roundHalfUp(candidate));
    return parts;
}

QString Fraction::getFractionString(double num) const
{
    const QList<double> parts = getFraction(num);
    switch (parts.size()) {
    case 1:
        return decimalText(num);
    case 2:
        return decimalText(parts[0]) + QLatin1Char('/') + decimalText(parts[1]);
    case 3:
        return decimalText(parts[0]) + QLatin1Char(' ') + decimalText(parts[1]) + QLatin1Char('/')
            + decimalText(parts[2]);
    default:
        return QString();
    }
}

QString Fraction::decimalText(double value)
{
    // Whole values print as integers where the integer type holds them exactly;
    // QString's shortest form would switch to an exponent from 1e6 on.
    constexpr double exactIntegerLimit = 9007199254740992.0; // 2^53
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) <= exactIntegerLimit) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
