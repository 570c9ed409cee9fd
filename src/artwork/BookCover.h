#pragma once

#include <QRectF>

class QPainter;

// The diet book as a standing hardback: "The Plumleaf Diva" cover with the
// plum-and-leaf emblem and its "DIET" ribbon, pages and a soft shadow.
class BookCover
{
public:
    // Paints the book as large as fits box, centred in it.
    static void paint(QPainter& painter, const QRectF& box);
};
