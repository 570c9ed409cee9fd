#pragma once

#include <QPoint>
#include <QRect>
#include <QTransform>

class QGraphicsItem;
class QPainter;

// Where drawing lands in device pixels, whatever the device's pixel ratio: the painter's
// world transform is in the window's logical pixels, its device transform in the pixels the
// screen shows. Kept pixels are made and placed in device pixels.
class DevicePixels
{
public:
    // The painter's transform from its item's units to device pixels.
    static QTransform of(const QPainter& painter);
    // The painter's device pixels per logical pixel.
    static qreal ratio(const QPainter& painter);
    // The device pixel ratio of the first view showing the item's scene (1 without one).
    static qreal ratio(const QGraphicsItem& item);
    // The whole device pixel nearest to where transform puts the origin.
    static QPoint snappedOrigin(const QTransform& transform);
    // transform moved to put the origin on snappedOrigin: what an item's kept pixels are
    // made under, so they never depend on the fraction of a pixel it stood at when made.
    static QTransform snapped(const QTransform& transform);
    // Whether the painter paints any of area (device pixels): a window paints only the region it
    // updates; a painter on an image, everything.
    static bool reaches(const QPainter& painter, const QRect& area);
    // From here on the painter draws in device pixels: one unit is one device pixel from the
    // device's top left.
    static void drawInDevicePixels(QPainter& painter);
};
