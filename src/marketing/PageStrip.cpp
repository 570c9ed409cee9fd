#include "marketing/PageStrip.h"

#include "platform/AssetLibrary.h"
#include "platform/Bitmap.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
// On screens taller than a page, the page's bottom colour carries on down to the visible bottom.
void addFoot(const Bitmap* picture, QGraphicsItem* strip)
{
    const QImage& image = picture->image();
    const qreal bottom = picture->boundingRect().bottom();
    const qreal canvasBottom = ResizeUtils::canvasRect().bottom();
    if (image.isNull() || canvasBottom <= bottom) {
        return;
    }
    auto* foot = new QGraphicsRectItem(0, bottom, picture->boundingRect().width(), canvasBottom - bottom, strip);
    foot->setPos(picture->pos());
    foot->setPen(Qt::NoPen);
    foot->setBrush(image.pixelColor(image.width() / 2, image.height() - 1));
}
}

PageStrip::PageStrip(const QStringList& bitmapNames, QGraphicsItem* parent)
    : Sprite(parent)
    , _pageCount(int(bitmapNames.size()))
{
    for (int page = 0; page < _pageCount; ++page) {
        QGraphicsObject* picture = AssetLibrary::createBitmap(bitmapNames[page], this);
        picture->setX(PAGE_WIDTH * page);
        if (const auto* bitmap = qobject_cast<const Bitmap*>(picture)) {
            addFoot(bitmap, this);
        }
    }
}
