#pragma once

#include "platform/render/Sprite.h"

#include <QList>
#include <QStringList>

class Bitmap;

// Page pictures laid side by side, page i starting at i page widths.
class PageStrip : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal PAGE_WIDTH = 640;

    // One smoothed library bitmap per page, in the given order.
    explicit PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent = nullptr);

    int pageCount() const { return _pageCount; }
    // Rasterises the next page in order that is not drawn yet, so swiping to it finds it
    // ready; returns whether pages are left.
    bool prepareNextPage();
    // The strip's x that shows the page.
    static qreal pageX(int page) { return -PAGE_WIDTH * page; }

private:
    int _pageCount;
    QList<Bitmap*> _pages;
    int _prepared = 0;
};
