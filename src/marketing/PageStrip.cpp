#include "marketing/PageStrip.h"

#include "marketing/PageFoot.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/render/OffscreenPaint.h"
#include "platform/Tween.h"
#include "utils/ResizeUtils.h"

#include <algorithm>

namespace {
constexpr qreal FOOT_OVERLAP = 1;

QString piece(const QString& bitmapName, QLatin1String part)
{
    return bitmapName.chopped(3) + part + QLatin1String("_bm");
}
}

PageStrip::PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent)
    : Sprite(parent)
    , _pageCount(int(bitmapNames.size()))
{
    AccessibleTag* tag = AccessibleTag::describe(this, QAccessible::PageTabList);
    tag->setNameSource([this] {
        return QStringLiteral("Page %1 of %2").arg(shownPage() + 1).arg(_pageCount);
    });
    tag->setSwipes(true);
    for (int index = 0; index < _pageCount; ++index) {
        addPage(index, bitmapNames[index]);
    }
    showPagesInSight();
    connect(this, &QGraphicsObject::xChanged, this, &PageStrip::showPagesInSight);
}

qreal PageStrip::insetX()
{
    // The visible width is a unit short of a page on 9:16.
    return (ResizeUtils::visibleWidth() - PAGE_WIDTH) / 2;
}

void PageStrip::showPagesInSight()
{
    const qreal left = -insetX() - x();
    const qreal right = left + ResizeUtils::visibleWidth();
    for (int index = 0; index < _pageCount; ++index) {
        const bool inSight = meets(index, left, right);
        for (Bitmap* picture : std::as_const(_pages[index].pictures)) {
            picture->setVisible(inSight);
        }
        if (_pages[index].foot) {
            _pages[index].foot->setVisible(inSight);
        }
    }
}

QStringList PageStrip::picturesOf(const QString& bitmapName)
{
    // A page that fits is shown whole: its pieces are drawn apart and would not give exactly its pixels.
    if (ResizeUtils::canvasRect().bottom() <= AssetLibrary::size(bitmapName).height()) {
        return {bitmapName};
    }
    return {piece(bitmapName, QLatin1String("Head")), piece(bitmapName, QLatin1String("Body"))};
}

void PageStrip::addPage(int index, const QString& bitmapName)
{
    const qreal x = PAGE_WIDTH * index;
    const QStringList pictures = picturesOf(bitmapName);
    Page& page = _pages.emplace_back();
    // The whole page, or its head above its body.
    for (const QString& picture : pictures) {
        Bitmap* bitmap = AssetLibrary::createBitmap(picture, this);
        bitmap->setX(x);
        page.pictures << bitmap;
    }
    if (index == 0 && !page.pictures.isEmpty()) {
        _firstFoot = page.pictures.last();
    }
    if (page.pictures.size() < 2) {
        return;
    }
    Bitmap* top = page.pictures.first();
    Bitmap* body = page.pictures.last();
    const qreal canvasBottom = ResizeUtils::canvasRect().bottom();
    const qreal headHeight = top->boundingRect().height();
    _bodyShift = std::max<qreal>(0, (canvasBottom - headHeight - body->boundingRect().height()) / 2);
    body->setY(headHeight + _bodyShift);
    // The body's bottom colour fills the page around it, from a unit above the head's edge, so
    // that no pixel row between them is left half covered.
    const qreal footTop = headHeight - FOOT_OVERLAP;
    page.foot = new PageFoot(body, QRectF(0, footTop, PAGE_WIDTH, canvasBottom - footTop), this);
    page.foot->setX(x);
    page.foot->stackBefore(top);
}

QColor PageStrip::pageColour() const
{
    return PageFoot::bottomColourOf(_firstFoot);
}

bool PageStrip::prepareNextPage()
{
    if (Tween::isTweening(this)) {
        return true;
    }
    settleOn(shownPage());
    for (const int near : {_atRest, _atRest + _direction}) {
        if (!isNear(near) || _pages[near].ready) {
            continue;
        }
        // The page's pictures and whatever else stands on it (the retailer buttons).
        for (QGraphicsItem* item : childItems()) {
            const QRectF area = item->mapRectToParent(item->boundingRect() | item->childrenBoundingRect());
            if (meets(near, area.left(), area.right())) {
                OffscreenPaint::paint(*item);
            }
        }
        _pages[near].ready = true;
        return true;
    }
    // Then the pictures of the other pages are drawn into the library, in page order, so that
    // making a page's pixels when it comes near only scales them.
    for (; _drawn < _pageCount; ++_drawn) {
        if (!isNear(_drawn)) {
            for (const Bitmap* picture : std::as_const(_pages[_drawn].pictures)) {
                picture->image();
            }
            ++_drawn;
            return true;
        }
    }
    return false;
}

void PageStrip::settleOn(int page)
{
    if (page != _atRest) {
        _direction = page > _atRest ? 1 : -1;
        _atRest = page;
    }
    // A far page may have been drawn while the strip moved over it, ready or not.
    for (int index = 0; index < _pageCount; ++index) {
        if (!isNear(index)) {
            for (Bitmap* picture : std::as_const(_pages[index].pictures)) {
                picture->releasePixels();
            }
            _pages[index].ready = false;
        }
    }
}

int PageStrip::shownPage() const
{
    return qBound(0, qRound(-x() / PAGE_WIDTH), _pageCount - 1);
}

bool PageStrip::isNear(int page) const
{
    return page >= 0 && page < _pageCount && (page == _atRest || page == _atRest + _direction);
}
