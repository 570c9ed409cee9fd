#pragma once

#include <QRectF>

class QPainter;

// The app's name as a logo: the plum-and-leaf emblem over "Plumleaf" and a
// large "DIVA", in the purple-and-white lettering of the title bars.
class Wordmark
{
public:
    // Paints the logo as large as fits box, centred in it.
    static void paint(QPainter& painter, const QRectF& box);
};
