#pragma once

#include <QList>
#include <QString>

// Writes a positive real as a whole number, a proper fraction or a mixed
// number ("2", "3/4", "1 1/2"). The settings and the iteration counter are
// class-wide, shared by every instance; conversions run one at a time on the
// app's thread.
class Fraction
{
public:
    // How close k / fraction must come to a whole number to end the search.
    static inline double accuracy = 0.00001;
    // Iterations after which the search gives up and logs.
    static inline int iterationLimit = 10000;

    // The parts of num: empty (0), [whole], [numerator, denominator] or
    // [whole, numerator, denominator]. The parts are whole numbers held as
    // reals, so no amount can overflow them. Non-finite input gives no parts.
    QList<double> getFraction(double num) const;
    // The text of getFraction(num): "2", "3/4", "1 1/2"; "" for 0.
    QString getFractionString(double num) const;

    // Iterations spent by the last denominator search.
    static int iterations() { return _iterations; }
    // The shortest decimal text that reads back as the same value, without a
    // fraction part when whole ("2", "1.5", "0.6666666666666666").
    static QString decimalText(double value);

private:
    static inline int _iterations = 0;
};
