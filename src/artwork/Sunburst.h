#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The radial burst behind the app's screens: alternating rays around a
// centre, a bright glow in the middle and a soft fade into the edge colour.
class Sunburst
{
public:
    struct Colours
    {
        QColor base;
        QColor ray;
        QColor glow;
        QColor edge;
    };

    // The app's fresh green burst.
    static Colours green();
    // A warmer, brighter burst for the first-run screens.
    static Colours sunny();
    // Fills area with a burst around centre.
    static void paint(QPainter& painter, const QRectF& area, const QPointF& centre, const Colours& colours,
                      int rays = 28);
    // Fills extent with the burst that area would show, faded into the edge colour beyond it:
    // the same picture inside area, drawn further down or across for taller screens.
    static void paint(QPainter& painter, const QRectF& area, const QRectF& extent, const QPointF& centre,
                      const Colours& colours, int rays = 28);
};
