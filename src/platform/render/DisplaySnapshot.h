#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QGraphicsItem;

// Draws a display object and everything inside it into an off-screen bitmap.
class DisplaySnapshot
{
public:
    // Renders the item's subtree: sourceRect (in the item's own units) is drawn into a
    // transparent image of the given pixel size.
    static QImage render(QGraphicsItem* item, const QRectF& sourceRect, const QSize& pixels);
};
