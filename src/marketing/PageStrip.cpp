#include "marketing/PageStrip.h"

#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"

PageStrip::PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent)
    : Sprite(parent)
    , _pageCount(int(bitmapNames.size()))
{
    for (int page = 0; page < _pageCount; ++page) {
        QGraphicsObject* picture = AssetLibrary::createBitmap(bitmapNames[page], this);
        picture->setX(PAGE_WIDTH * page);
        _pages << qobject_cast<Bitmap*>(picture);
    }
}

bool PageStrip::prepareNextPage()
{
    if (_prepared < _pages.size()) {
        _pages[_prepared++]->image();
    }
    return _prepared < _pages.size();
}
