#pragma once

class QGraphicsItem;
class QRectF;

// Paints items as the scene's first view would, into nothing: what they keep (their device
// pixels) is made now, though they are off screen or hidden, so that showing them only
// copies pixels.
class OffscreenPaint
{
public:
    // The item and everything it holds, shown or hidden.
    static void paint(QGraphicsItem& item);
    // What of the item and its tree is shown and lies in sight (scene units, where the item
    // stands now).
    static void paintInSight(QGraphicsItem& item, const QRectF& sight);
};
