#pragma once

#include "platform/render/Sprite.h"

#include <QColor>
#include <QList>
#include <QStringList>

class Bitmap;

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
    // Rasterises the next picture in page order that is not drawn yet, so swiping to its page
    // finds it ready; returns whether pictures are left.
    bool prepareNextPage();
    // The strip's x that shows the page.
    static qreal pageX(int page) { return -PAGE_WIDTH * page; }

private:
    void addPage(int index, const QString& bitmapName);

    int _pageCount;
    qreal _bodyShift = 0;
    // Each page's pictures, top to bottom.
    QList<Bitmap*> _pictures;
    // The lowest picture of the first page.
    Bitmap* _firstFoot = nullptr;
    int _prepared = 0;
};
