#pragma once

#include "platform/render/Sprite.h"

#include <QColor>
#include <QList>
#include <QStringList>

class Bitmap;
class PageFoot;

// Page pictures laid side by side, page i starting at i page widths. Where the screen is
// taller than a page, each page shows in two pieces: its head (the header with the headline)
// stays at the top, and its body sits in the middle of the room between the head and the
// visible bottom, with the page colour carried on around it.
class PageStrip : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal PAGE_WIDTH = 640;

    // One smoothed library bitmap per page, in the given order; its pieces are the bitmaps
    // named with "Head" and "Body" before the "_bm".
    explicit PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent = nullptr);

    // The bitmaps that show the page on this screen.
    static QStringList picturesOf(const QString& bitmapName);

    int pageCount() const { return _pageCount; }
    // How far the page bodies sit below where the canvas has them (0 where a page fits).
    qreal bodyShift() const { return _bodyShift; }
    // The colour at the foot of the first page.
    QColor pageColour() const;
    // One step of keeping the pixels of the pages near the one at rest: once the strip is at
    // rest, the pages other than that page and the next one in the direction last swiped give
    // up their pixels, and the near pages not ready yet have theirs made (with what stands on
    // them), one a step; then the other pages' pictures are drawn ahead into the library, one
    // page a step. Returns whether steps are left (while the strip moves, it waits).
    bool prepareNextPage();
    // The strip's x that shows the page.
    static qreal pageX(int page) { return -PAGE_WIDTH * page; }
    // Where the strip's parent stands in the screen: the pages centred on the visible width.
    static qreal insetX();

private:
    struct Page
    {
        // Its pictures, top to bottom.
        QList<Bitmap*> pictures;
        PageFoot* foot = nullptr;
        bool ready = false;
    };

    void addPage(int index, const QString& bitmapName);
    // Shows only the pages in sight: one a hair beyond the edge would still be drawn, and
    // its pixels made, for nothing.
    void showPagesInSight();
    // Follows the page at rest, and lets the pages far from it give up their pixels.
    void settleOn(int page);
    // The page nearest to where the strip stands.
    int shownPage() const;
    bool isNear(int page) const;
    // Whether the page meets the span from left to right (strip units).
    static bool meets(int page, qreal left, qreal right)
    {
        return PAGE_WIDTH * page < right && PAGE_WIDTH * (page + 1) > left;
    }

    int _pageCount;
    qreal _bodyShift = 0;
    QList<Page> _pages;
    // The lowest picture of the first page.
    Bitmap* _firstFoot = nullptr;
    // The page last at rest, and the way the strip was last swiped (1: on, -1: back).
    int _atRest = 0;
    int _direction = 1;
    // The pages before this one have been drawn into the library.
    int _drawn = 0;
};
