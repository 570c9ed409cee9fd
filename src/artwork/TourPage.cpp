/*
 * Paints the common parts of a tour page and registers the page whole and in two pieces. One
 * callback serves all three bitmaps, drawing in full-page coordinates each time. Within it,
 * paintBackground has to run before the copy, check items and hint, because it fills the entire
 * page.
 */
#include "artwork/TourPage.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// The header's wavy lower edge, shared by its fill and its rim.
QPainterPath headerEdge(bool closed)
{
    QPainterPath edge;
    edge.moveTo(0, 212);
    edge.cubicTo(180, 246, 430, 186, 640, 214);
    // Going round by the top corners makes an area to fill and clip to. The rim stays open, or its
    // line would also run along the page's sides and top.
    if (closed) {
        edge.lineTo(640, 0);
        edge.lineTo(0, 0);
        edge.closeSubpath();
    }
    return edge;
}

}

void TourPage::add(const QString& name, const AssetLibrary::Paint& paint)
{
    // Drops the "_bm" ending, which the name must therefore have: "Sample_bm" gives
    // "SampleHead_bm" and "SampleBody_bm".
    const QString stem = name.chopped(3);
    Artwork::add(name, SIZE, paint);
    Artwork::add(stem + QStringLiteral("Head_bm"), QSizeF(SIZE.width(), HEAD_HEIGHT), paint);
    // The body is 880 units high, and the shift brings page y 256 to its top. The lambda holds its
    // own copy of paint, as the reference may not outlive this call.
    Artwork::add(stem + QStringLiteral("Body_bm"), QSizeF(SIZE.width(), SIZE.height() - HEAD_HEIGHT), [paint](QPainter& painter) {
        painter.translate(0, -HEAD_HEIGHT);
        paint(painter);
    });
}

void TourPage::paintBackground(QPainter& painter, const QString& headline)
{
    const QRectF page(QPointF(0, 0), SIZE);
    painter.fillRect(page, ArtPalette::CREAM);

    const QPainterPath header = headerEdge(true);
    ShapeEffects::softShadow(painter, header, QPointF(0, 5), QColor(0x4C, 0x69, 0x0C, 70), 8);
    painter.save();
    // Sunburst intersects its area with this clip, so the burst ends at the wave. Its 250 units
    // reach below the curve's lowest point, and the restore frees the rim and leaves to cross the
    // edge.
    painter.setClipPath(header);
    // A deeper green than the screens' burst, so the white page bullets show.
    Sunburst::paint(painter, QRectF(0, 0, 640, 250), QPointF(320, 250),
                    {QColor(0x8F, 0xBB, 0x3C), QColor(0x82, 0xB0, 0x31), QColor(0xC9, 0xE5, 0x8A),
                     QColor(0x6F, 0x94, 0x1D)});
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::GREEN_LIGHT, 4));
    painter.drawPath(headerEdge(false));
    painter.setPen(Qt::NoPen);
    FoodMotifs::leaf(painter, QPointF(-8, 224), 64, -30, ArtPalette::LEAF_DARK.lighter(115));
    FoodMotifs::leaf(painter, QPointF(648, 220), 64, -150, ArtPalette::LEAF_DARK.lighter(115));

    Lettering::Style title;
    title.fill = Qt::white;
    title.outline = ArtPalette::PURPLE;
    title.outlineWidth = 5;
    title.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 110);
    title.glowWidth = 6;
    title.shadow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 140);
    title.shadowOffset = QPointF(0, 5);
    title.lineGap = -6;
    // Fitted to the middle of the page.
    const QFont font = Lettering::fitted(Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 64), headline, 490);
    // The box ends at y 200, just above the wave's highest point near 206, and the fitted width of
    // 490 leaves 75 units on either side.
    Lettering::display(painter, QRectF(0, 72, 640, 128), Qt::AlignCenter, headline, font, title);
}

void TourPage::paintText(QPainter& painter, const QRectF& box, const QString& text, int pixelSize)
{
    Lettering::paragraph(painter, box, Qt::AlignHCenter | Qt::AlignVCenter, text,
                         Lettering::font(ArtPalette::TEXT_FONT, pixelSize), ArtPalette::INK);
}

void TourPage::paintCheckItem(QPainter& painter, qreal x, qreal y, qreal width, const QString& text)
{
    // The width includes the disc and must exceed 58: the disc covers x to x + 40, then the text
    // starts after a gap of 18. Its box reaches 40 units above and below y, which keeps the copy
    // level with the disc.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtPalette::GREEN);
    painter.drawEllipse(QPointF(x + 20, y), 20, 20);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ShapeEffects::roundPen(Qt::white, 5));
    QPainterPath tick;
    tick.moveTo(x + 10, y + 1);
    tick.lineTo(x + 17, y + 8);
    tick.lineTo(x + 30, y - 7);
    painter.drawPath(tick);
    painter.restore();
    Lettering::paragraph(painter, QRectF(x + 58, y - 40, width - 58, 80), Qt::AlignLeft | Qt::AlignVCenter, text,
                         Lettering::font(ArtPalette::TEXT_FONT, 29), ArtPalette::INK);
}

void TourPage::paintHint(QPainter& painter, qreal y, const QString& text)
{
    const QFont font = Lettering::font(ArtPalette::DISPLAY_FONT, 28);
    // Measured in the font that is drawn, since the arrows are placed from the centred text's left
    // edge.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    Lettering::Style style;
    style.fill = ArtPalette::PURPLE;
    Lettering::display(painter, QRectF(0, y - 20, 640, 40), Qt::AlignCenter, text, font, style);
    // Arrows point the way the finger moves.
    const qreal left = 320 - width / 2 - 22;
    for (int i = 0; i < 2; ++i) {
        // The second arrow sits 14 units further left. For text 300 wide, left is 148, so the
        // arrows open at x 148 and 134 with tips at 140 and 126.
        const qreal x = left - i * 14;
        ShapeEffects::strokeChevron(painter, QPointF(x, y - 9), QPointF(x - 8, y), QPointF(x, y + 9),
                                    ShapeEffects::roundPen(ArtPalette::GREEN, 4));
    }
}
