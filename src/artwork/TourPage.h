#pragma once

#include "platform/render/AssetLibrary.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The shared layout of the marketing and onboarding pages: a cream page
// under a green burst header with the headline (the page bullets sit on the
// header), body copy and a swipe hint at the foot.
class TourPage
{
public:
    // Every page fills the canvas.
    static inline const QSizeF SIZE{640, 1136};
    // Where the header ends and the page's own content begins.
    static constexpr qreal CONTENT_TOP = 240;
    // Where a page is cut into its head and its body, so that screens taller than the canvas
    // can set the body lower; the cut runs through plain page colour.
    static constexpr qreal HEAD_HEIGHT = 256;

    // Registers a page painted over SIZE as three bitmaps: the whole page as name, and its
    // parts above and below HEAD_HEIGHT as name with "Head" and "Body" before its "_bm".
    static void add(const QString& name, const AssetLibrary::Paint& paint);

    // The page background with its header and headline.
    static void paintBackground(QPainter& painter, const QString& headline);
    // Body copy centred in box.
    static void paintText(QPainter& painter, const QRectF& box, const QString& text, int pixelSize = 30);
    // A line of copy with a green check disc in front, starting at x, centred on y.
    static void paintCheckItem(QPainter& painter, qreal x, qreal y, qreal width, const QString& text);
    // The swipe hint with its arrows, centred on y.
    static void paintHint(QPainter& painter, qreal y, const QString& text);
};
