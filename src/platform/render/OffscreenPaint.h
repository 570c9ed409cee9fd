#pragma once

class QGraphicsItem;

// Paints items as the scene's first view would, into nothing: what they keep (their device
// pixels) is made now, though they are off screen or hidden, so that showing them only
// copies pixels.
class OffscreenPaint
{
public:
    // The item and everything it holds.
    static void paint(QGraphicsItem& item);
};
