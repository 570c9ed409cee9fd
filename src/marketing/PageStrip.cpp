#include "marketing/PageStrip.h"

#include "platform/AssetLibrary.h"

PageStrip::PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent)
    : Sprite(parent)
    , _pageCount(int(bitmapNames.size()))
{
    for (int page = 0; page < _pageCount; ++page) {
        QGraphicsObject* picture = AssetLibrary::createBitmap(bitmapNames[page], this);
        picture->setX(PAGE_WIDTH * page);
    }
}
