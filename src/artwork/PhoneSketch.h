#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

// A phone drawn around a miniature of one of the app's screens: the screen
// painter works in canvas units (640 x 1136) and is scaled into the phone.
class PhoneSketch
{
public:
    using Screen = std::function<void(QPainter&)>;

    // Paints the phone as large as fits box, centred, with screen inside.
    static void paint(QPainter& painter, const QRectF& box, const Screen& screen);
    // A fingertip touching the screen at point (canvas units; call inside a screen painter).
    static void touch(QPainter& painter, const QPointF& point);
};
