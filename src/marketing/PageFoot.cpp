/*
 * Paints a flat rectangle in a colour sampled from a page picture on the first paint and kept for
 * later ones.
 */
#include "marketing/PageFoot.h"

#include "platform/render/Bitmap.h"

#include <QPainter>

PageFoot::PageFoot(const Bitmap* page, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , _page(page)
    , _rect(rect)
{
}

void PageFoot::prepare()
{
    if (!_colour) {
        _colour = bottomColourOf(_page);
    }
}

QColor PageFoot::bottomColourOf(const Bitmap* picture)
{
    const QImage image = picture ? picture->image() : QImage();
    // For an image 640 wide and 900 high this reads the pixel at (320, 899).
    return image.isNull() ? QColor(Qt::transparent) : image.pixelColor(image.width() / 2, image.height() - 1);
}

void PageFoot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    prepare();
    painter->fillRect(_rect, *_colour);
}
