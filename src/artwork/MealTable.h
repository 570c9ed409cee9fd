#pragma once

#include <QColor>
#include <QRectF>
#include <QStringList>

class QPainter;

// The table a meal's picture is laid on, in scene units of 1000 a side: a linen
// cloth and a napkin with a fork at the lower left, one family of colours per kind of meal.
class MealTable
{
public:
    struct Palette
    {
        QColor table;
        QColor napkin;
        // The coloured line on the plate's rim.
        QColor rim;
    };

    // The palette of a meal by its categories (any case): breakfast, snack, else lunch and dinner.
    static const Palette& of(const QStringList& categories);
    // The cloth over area, then the napkin and fork.
    static void paint(QPainter& painter, const QRectF& area, const Palette& palette);
};
