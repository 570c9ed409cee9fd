#pragma once

#include <QRectF>

#include <optional>

class QGraphicsItem;

// Fits the design canvas to the device's screen.
class ResizeUtils
{
public:
    // How far full-screen artwork reaches down: the visible canvas of the tallest phones
    // (1:2.56, 640 x 1640 units).
    static constexpr qreal TALLEST_CANVAS_HEIGHT = 1640;

    // Scales the item uniformly so that it covers rect, centred. doRect gives the
    // item's unscaled size instead of measuring it.
    static void cover(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect = std::nullopt);
    // Scales the item uniformly so that it fits inside rect, from rect's top-left.
    static void contain(QGraphicsItem* item, const QRectF& rect, std::optional<QRectF> doRect = std::nullopt);
    // The centred part of appRect with screenRect's proportions: what stays visible
    // when appRect is scaled to cover screenRect.
    static QRectF coverRectBounds(const QRectF& appRect, const QRectF& screenRect);
    // The part of appRect a screen shows: coverRectBounds for screens at least as wide as
    // 9:16; narrower screens show the whole width and a visible area taller than appRect,
    // (0, 0, appRect.width, appRect.width * screen height / screen width).
    static QRectF layoutBounds(const QRectF& appRect, const QRectF& screenRect);
    // How much of the canvas width a screen shows: all of it, less the slivers that screens
    // between 9:16 and the canvas's proportions crop (the whole width until the layout
    // rectangles are set).
    static qreal visibleWidth();
    // The area screens lay out on: the canvas, grown to the taller visible area of phones
    // narrower than 9:16. Full-screen backgrounds and veils cover it.
    static QRectF canvasRect();
    // How much taller than the canvas that area is (0 on 9:16 and wider screens).
    static qreal extraHeight();
};
