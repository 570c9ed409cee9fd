#include "marketing/PageStrip.h"

#include "marketing/PageFoot.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "utils/ResizeUtils.h"

namespace {
constexpr qreal FOOT_OVERLAP = 1;
}

PageStrip::PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent)
    : Sprite(parent)
    , _pageCount(int(bitmapNames.size()))
{
    AccessibleTag* tag = AccessibleTag::describe(this, QAccessible::PageTabList);
    tag->setNameSource([this] {
        const int page = qBound(0, qRound(-x() / PAGE_WIDTH), _pageCount - 1);
        return QStringLiteral("Page %1 of %2").arg(page + 1).arg(_pageCount);
    });
    tag->setSwipes(true);
    for (int index = 0; index < _pageCount; ++index) {
        QGraphicsObject* picture = AssetLibrary::createBitmap(bitmapNames[index], this);
        picture->setX(PAGE_WIDTH * index);
        auto* page = qobject_cast<Bitmap*>(picture);
        _pages << page;
        // On screens taller than a page, its bottom colour carries on down to the visible bottom,
        // from a unit under the page's edge, so that no pixel row between them is left half covered.
        const QRectF bounds = picture->boundingRect();
        const qreal canvasBottom = ResizeUtils::canvasRect().bottom();
        if (page && canvasBottom > bounds.bottom()) {
            const qreal top = bounds.bottom() - FOOT_OVERLAP;
            auto* foot = new PageFoot(page, QRectF(0, top, bounds.width(), canvasBottom - top), this);
            foot->setPos(picture->pos());
            foot->stackBefore(picture);
        }
    }
}

bool PageStrip::prepareNextPage()
{
    if (_prepared < _pages.size()) {
        _pages[_prepared++]->image();
    }
    return _prepared < _pages.size();
}
