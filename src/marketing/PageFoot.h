#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <optional>

class Bitmap;

// Around a page's body on screens taller than the page: the body's bottom colour carried
// on down. The colour is read from the picture when the foot is first drawn, so a page
// that is not shown yet is not rasterised for it.
class PageFoot : public QGraphicsItem
{
public:
    PageFoot(const Bitmap* page, const QRectF& rect, QGraphicsItem* parent);

    // The colour at the middle of the picture's bottom row (clear for none).
    static QColor bottomColourOf(const Bitmap* picture);

    QRectF boundingRect() const override { return _rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Reads the colour now, if it is not read yet.
    void prepare();

    const Bitmap* _page;
    QRectF _rect;
    std::optional<QColor> _colour;
};
