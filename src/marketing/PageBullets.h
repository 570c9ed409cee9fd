#pragma once

#include <QGraphicsObject>

// One dot per page of a swipeable strip: the current page's dot white and
// opaque, the others black at 30 % opacity.
class PageBullets : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal RADIUS = 7;
    static constexpr qreal SPACING = 30;
    static constexpr qreal CENTRE_Y = 35;

    // Dots for pageCount pages, centred across width.
    PageBullets(int pageCount, qreal width, QGraphicsItem* parent = nullptr);

    // Highlights the dot of the page; a page outside the strip highlights none.
    void draw(int currentPage);
    // The highlighted page, or -1 when none is.
    int highlightedPage() const;
    // The centre of a page's dot, in own units.
    QPointF dotCentre(int page) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int _pageCount;
    qreal _width;
    int _currentPage = -1;
};
