/*
 * Draws the shopping list's small icons as vector shapes and registers each under a name with its
 * size. Every paint function works from the origin within that size, in units rather than pixels.
 * Icons with two states share one size, so swapping them moves nothing, and shadows are painted
 * before the shapes that cast them.
 */
#include "artwork/ShoppingListArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/ShapeEffects.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The check mark sits 55 units from the row's left edge, its touch area 100 × 100 around it.
const QSizeF CHECK_SIZE(50, 50);
// The recommendation icon sits at x 570, right of a text column ending at 500.
const QSizeF RECOMMENDATION_SIZE(48, 46);
// In the 75-unit margin a row uncovers in edit mode, 35 units down a 122-unit row.
const QSizeF DELETE_SIZE(50, 50);
// Turned by the category title: pointing down while open, right while folded.
const QSizeF CATEGORY_ICON_SIZE(26, 26);

const QColor CHECK_RING(0xB9, 0xB4, 0xC0);
const QColor DELETE_RED(0xE0, 0x3E, 0x36);

// The points are fractions of the icon's side s: at 50 the tick runs from (14.5, 26) down to (22,
// 33.5) and up to (36, 18). The path stays open and is meant to be stroked, not filled.
QPainterPath tick(qreal s)
{
    QPainterPath path;
    path.moveTo(0.29 * s, 0.52 * s);
    path.lineTo(0.44 * s, 0.67 * s);
    path.lineTo(0.72 * s, 0.36 * s);
    return path;
}

void paintCheckOff(QPainter& painter)
{
    const qreal s = CHECK_SIZE.width();
    painter.setPen(QPen(CHECK_RING, 3));
    painter.setBrush(Qt::white);
    // The ring's pen straddles the circle of radius 21, so its outer edge is at 22.5, close to the
    // checked disc's 22.
    painter.drawEllipse(QPointF(s / 2, s / 2), s / 2 - 4, s / 2 - 4);
}

void paintCheckOn(QPainter& painter)
{
    const qreal s = CHECK_SIZE.width();
    QPainterPath disc;
    disc.addEllipse(QPointF(s / 2, s / 2), s / 2 - 3, s / 2 - 3);
    ShapeEffects::softShadow(painter, disc, QPointF(0, 1.5), ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 70), 2);
    // The disc has no outline; the pen is set again for the tick.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtPalette::PURPLE);
    painter.drawPath(disc);
    // The tick is an open path, so the purple brush has to go before it is drawn.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ShapeEffects::roundPen(Qt::white, 5));
    painter.drawPath(tick(s));
}

// A round speech bubble with its tail to the lower left.
QPainterPath speechBubble()
{
    QPainterPath body;
    body.addEllipse(QRectF(4, 2, 40, 36));
    QPainterPath tail;
    tail.moveTo(10, 28);
    tail.lineTo(5, 43);
    tail.lineTo(21, 35);
    tail.closeSubpath();
    // Uniting the two shapes gives a single outline. Drawn separately, their edges would cross
    // inside the bubble where the tail joins it.
    return body.united(tail);
}

// A plum leaf lying across the bubble.
QPainterPath leaf()
{
    QPainterPath path;
    path.moveTo(14, 27);
    path.cubicTo(14, 14, 24, 9, 35, 10);
    path.cubicTo(35, 21, 27, 28, 14, 27);
    path.closeSubpath();
    return path;
}

// Both states share this drawing and differ only in colours. The bubble, the leaf and the vein
// have to be painted in that order, each lying on the one before.
void paintRecommendation(QPainter& painter, const QColor& fill, const QColor& edge, const QColor& mark)
{
    const QPainterPath bubble = speechBubble();
    painter.setPen(ShapeEffects::roundPen(edge, 3));
    painter.setBrush(fill);
    painter.drawPath(bubble);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawPath(leaf());
    painter.setBrush(Qt::NoBrush);
    // The vein takes the bubble's fill colour, so it looks like a slit cut through the leaf in
    // either state.
    painter.setPen(QPen(fill, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 25.5), QPointF(29, 15));
}

void paintRecommendationOff(QPainter& painter)
{
    paintRecommendation(painter, Qt::white, ArtPalette::PURPLE, ArtPalette::LEAF);
}

void paintRecommendationOn(QPainter& painter)
{
    paintRecommendation(painter, ArtPalette::PURPLE, ArtPalette::PURPLE_DARK, Qt::white);
}

void paintDelete(QPainter& painter)
{
    const qreal s = DELETE_SIZE.width();
    QPainterPath disc;
    disc.addEllipse(QPointF(s / 2, s / 2), s / 2 - 4, s / 2 - 4);
    ShapeEffects::softShadow(painter, disc, QPointF(0, 1.5), QColor(0, 0, 0, 60), 2);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.setBrush(DELETE_RED);
    painter.drawPath(disc);
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    // The minus bar runs from x 15 to 35 at mid-height, and its round caps add 2.5 units at each
    // end.
    painter.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
}

void paintCategoryIcon(QPainter& painter)
{
    const qreal s = CATEGORY_ICON_SIZE.width();
    QPainterPath arrow;
    // At 26 units the corners are (3.12, 7.8), (22.88, 7.8) and (13, 19.76), a triangle pointing
    // down.
    arrow.moveTo(s * 0.12, s * 0.3);
    arrow.lineTo(s * 0.88, s * 0.3);
    arrow.lineTo(s * 0.5, s * 0.76);
    arrow.closeSubpath();
    // Stroking in the fill's colour rounds the corners and widens the triangle by 1.5 units all
    // round.
    painter.setPen(ShapeEffects::roundPen(ArtPalette::PURPLE, 3));
    painter.setBrush(ArtPalette::PURPLE);
    painter.drawPath(arrow);
}

}

void ShoppingListArtwork::registerAssets()
{
    // The names are lookup keys: ScreenSketch asks for both check marks and the category icon by
    // these exact strings, so a renamed asset must be changed there too.
    Artwork::add(QStringLiteral("ShoppingListCheckOff_spr"), CHECK_SIZE, paintCheckOff);
    Artwork::add(QStringLiteral("ShoppingListCheckOn_spr"), CHECK_SIZE, paintCheckOn);
    Artwork::add(QStringLiteral("RecommendationIconOff_spr"), RECOMMENDATION_SIZE, paintRecommendationOff);
    Artwork::add(QStringLiteral("RecommendationIconOn_spr"), RECOMMENDATION_SIZE, paintRecommendationOn);
    Artwork::add(QStringLiteral("DeleteIcon_spr"), DELETE_SIZE, paintDelete);
    Artwork::add(QStringLiteral("ShoppingCategoryIcon_spr"), CATEGORY_ICON_SIZE, paintCategoryIcon);
}
