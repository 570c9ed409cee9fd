#pragma once

#include <QRectF>

class QPainter;

// The app's name as a logo: the plum-and-leaf emblem over "Plumleaf" and a
// large "DIVA", in the purple-and-white lettering of the title bars.
class Wordmark
{
public:
    // Width to height of the logo.
    static constexpr qreal ASPECT = 520.0 / 430.0;

    // Paints the logo as large as fits box, centred in it.
    static void paint(QPainter& painter, const QRectF& box);
};
