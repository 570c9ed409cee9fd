#pragma once

#include <QRectF>

#include <optional>

class QGraphicsItem;

// Fits the design canvas to the device's screen.
class ResizeUtils
{
public:
    // Scales the item uniformly so that it covers rect, centred. doRect gives the
    // item's unscaled size instead of measuring it.
    static void cover(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect = std::nullopt);
    // Scales the item uniformly so that it fits inside rect, from rect's top-left.
    static void contain(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect = std::nullopt);
    // The centred part of appRect with screenRect's proportions: what stays visible
    // when appRect is scaled to cover screenRect.
    static QRectF coverRectBounds(const QRectF& appRect, const QRectF& screenRect);
    // How much of the canvas width a screen shows: all of it, or less on phones narrower
    // than 9:16 (the whole width until the layout rectangles are set).
    static qreal visibleWidth();
};
