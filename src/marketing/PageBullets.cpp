/*
 * Paints a row of dots centred across a given width and remembers which one is highlighted.
 * Painting and the bounding rectangle both place the dots through dotCentre, so they agree.
 */
#include "marketing/PageBullets.h"

#include <QPainter>

PageBullets::PageBullets(int pageCount, qreal width, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , _pageCount(pageCount)
    , _width(width)
{
}

void PageBullets::draw(int currentPage)
{
    _currentPage = currentPage >= 0 && currentPage < _pageCount ? currentPage : -1;
    update();
}

int PageBullets::highlightedPage() const
{
    return _currentPage;
}

QPointF PageBullets::dotCentre(int page) const
{
    // Four pages across 640 put the first centre at 320 - 45 = 275 and the last at 365.
    const qreal firstX = _width / 2 - SPACING * (_pageCount - 1) / 2;
    return QPointF(firstX + SPACING * page, CENTRE_Y);
}

QRectF PageBullets::boundingRect() const
{
    // With no pages the last index would be -1, left of dot 0, and the rectangle would be
    // reversed.
    if (_pageCount == 0) {
        return QRectF();
    }
    return QRectF(dotCentre(0), dotCentre(_pageCount - 1)).adjusted(-RADIUS, -RADIUS, RADIUS, RADIUS);
}

void PageBullets::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (int page = 0; page < _pageCount; ++page) {
        painter->setBrush(page == _currentPage ? QColor(255, 255, 255) : QColor(0, 0, 0, int(0.3 * 255)));
        painter->drawEllipse(dotCentre(page), RADIUS, RADIUS);
    }
}
