/*
 * Draws food pictures with plain QPainter shapes, with all measures given as fractions of a
 * radius, length or box, so a motif scales without separate assets. The simple motifs (leaf, plum,
 * citrus slice, tomato, carrot, berries, egg, toast) are building blocks, and plate and basket
 * compose them into larger scenes. Nothing is kept between calls; the painter is the one thing
 * shared, and each public method saves and restores it, so motifs can be nested and called in a
 * row. Later shapes cover earlier ones, so the order of calls decides what lies in front.
 */
#include "artwork/FoodMotifs.h"

#include "artwork/ArtPalette.h"
#include "artwork/ShapeEffects.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace {

// Angles run clockwise on screen because y grows downwards: 0 is right, 90 is down and -90 is up.
// This matches QPainter::rotate but is the reverse of Qt's arc functions.
QPointF polar(const QPointF& origin, qreal length, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    return origin + QPointF(std::cos(radians), std::sin(radians)) * length;
}

// Leaves the pen off and the brush changed, so callers wrap it in their own save and restore.
void ball(QPainter& painter, const QPointF& centre, qreal r, const QColor& colour)
{
    // The gradient is centred up and to the left, where the light seems to come from. The far rim
    // is about 1.53 r from that point, beyond the gradient's 1.4 r, so the lower right edge gets
    // the full dark colour.
    QRadialGradient shading(centre - QPointF(r * 0.35, r * 0.4), r * 1.4);
    shading.setColorAt(0, colour.lighter(135));
    shading.setColorAt(0.55, colour);
    shading.setColorAt(1, colour.darker(150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawEllipse(centre, r, r);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(centre - QPointF(r * 0.38, r * 0.42), r * 0.22, r * 0.14);
}

}

// Draws the leaf along the x axis from the origin and lets translate and rotate put it in place.
// The inner save keeps that transform from the caller, which can then draw several leaves from the
// same base.
void FoodMotifs::leaf(QPainter& painter, const QPointF& base, qreal length, qreal angle, const QColor& colour)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath shape;
    // Two curves meet at the tip and return to the base. Halfway along, the upper edge stands 0.3
    // of the length off the axis and the lower one 0.285, so the leaf is slightly uneven.
    shape.moveTo(0, 0);
    shape.cubicTo(length * 0.25, -length * 0.42, length * 0.75, -length * 0.38, length, 0);
    shape.cubicTo(length * 0.72, length * 0.36, length * 0.25, length * 0.4, 0, 0);
    // Runs across the leaf rather than along it, and its ends at 0.35 lie just outside both edges.
    // It turns with the leaf, so the lighter side depends on the angle.
    QLinearGradient gradient(0, -length * 0.35, 0, length * 0.35);
    gradient.setColorAt(0, colour.lighter(125));
    gradient.setColorAt(1, colour.darker(125));
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape, gradient);
    QColor ribColour = colour.lighter(140);
    ribColour.setAlphaF(0.8);
    // Up to a length of about 35 the rib stays 1 unit wide, so that small leaves still show it.
    painter.setPen(QPen(ribColour, std::max<qreal>(1.0, length * 0.028), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath rib;
    rib.moveTo(length * 0.06, 0);
    rib.quadTo(length * 0.5, -length * 0.05, length * 0.88, 0);
    painter.drawPath(rib);
    painter.restore();
}

// The radius r measures the body alone; stem and leaves rise above it. The first leaf's tip ends
// near 0.94 r right of and 1.5 r above centre, so a plum of radius 40 needs about 60 units above
// its centre.
void FoodMotifs::plum(QPainter& painter, const QPointF& centre, qreal r, bool twoLeaves)
{
    painter.save();
    painter.setPen(Qt::NoPen);

    QPainterPath body;
    // Slightly flattened and lowered: the body spans from 0.9 r above centre to 0.98 r below it.
    // The crease and the stem both start inside that top edge, so no gap shows.
    body.addEllipse(centre + QPointF(0, r * 0.04), r * 1.0, r * 0.94);
    ShapeEffects::softShadow(painter, body, QPointF(r * 0.05, r * 0.1), QColor(40, 10, 60, 60), r * 0.1);
    QRadialGradient shading(centre - QPointF(r * 0.38, r * 0.36), r * 1.45);
    shading.setColorAt(0, ArtPalette::PLUM_HIGHLIGHT);
    shading.setColorAt(0.5, ArtPalette::PLUM);
    shading.setColorAt(1, ArtPalette::PLUM_SHADE);
    painter.fillPath(body, shading);

    // The plum's crease and its bloom highlight.
    QPainterPath crease;
    crease.moveTo(centre + QPointF(r * 0.05, -r * 0.86));
    crease.cubicTo(centre + QPointF(r * 0.42, -r * 0.35), centre + QPointF(r * 0.4, r * 0.35),
                   centre + QPointF(r * 0.12, r * 0.9));
    painter.setPen(QPen(QColor(0x2E, 0x0C, 0x4A, 110), r * 0.06, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(crease);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    // This inner save limits the tilt to the highlight. The stem below is placed from centre in
    // the caller's coordinates and would land elsewhere if the transform were still active.
    painter.save();
    painter.translate(centre + QPointF(-r * 0.45, -r * 0.38));
    painter.rotate(-35);
    painter.drawEllipse(QPointF(0, 0), r * 0.26, r * 0.13);
    painter.restore();

    const QPointF stemBase = centre + QPointF(r * 0.05, -r * 0.84);
    const QPointF stemTop = centre + QPointF(r * 0.22, -r * 1.22);
    painter.setPen(QPen(QColor(0x6B, 0x48, 0x2A), r * 0.1, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(stemBase);
    stem.quadTo(centre + QPointF(r * 0.04, -r * 1.08), stemTop);
    painter.drawPath(stem);
    painter.setPen(Qt::NoPen);
    const QPointF leafBase = centre + QPointF(r * 0.1, -r * 1.05);
    leaf(painter, leafBase, r * 0.95, -28, ArtPalette::LEAF);
    if (twoLeaves) {
        leaf(painter, leafBase, r * 0.72, -150, ArtPalette::LEAF_DARK.lighter(120));
    }
    painter.restore();
}

// Stacks a rind disc, a pale disc and eight segments; the pale disc shows through as the lines
// between the segments.
void FoodMotifs::citrusSlice(QPainter& painter, const QPointF& centre, qreal r, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(110));
    painter.drawEllipse(centre, r, r);
    painter.setBrush(QColor(0xFF, 0xF6, 0xDC));
    painter.drawEllipse(centre, r * 0.86, r * 0.86);
    painter.setBrush(colour.lighter(115));
    constexpr int SEGMENTS = 8;
    for (int i = 0; i < SEGMENTS; ++i) {
        // Each segment has 45 degrees and gives up 4 at either side. Segment 1 runs from 49 to 86
        // and segment 2 starts at 94, which leaves an 8 degree gap.
        const qreal from = i * 360.0 / SEGMENTS + 4;
        const qreal span = 360.0 / SEGMENTS - 8;
        QPainterPath segment;
        segment.moveTo(polar(centre, r * 0.1, from + span / 2));
        // QPainterPath counts arc angles anticlockwise while polar counts them clockwise, hence
        // the minus signs. Without them the arc would not match the inner point, which lies on the
        // segment's middle line. arcTo also adds the straight line from that point to the arc's
        // start.
        segment.arcTo(QRectF(centre - QPointF(r * 0.76, r * 0.76), QSizeF(r * 1.52, r * 1.52)), -from, -span);
        segment.closeSubpath();
        painter.drawPath(segment);
    }
    painter.restore();
}

void FoodMotifs::tomato(QPainter& painter, const QPointF& centre, qreal r)
{
    painter.save();
    ball(painter, centre, r, ArtPalette::TOMATO);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtPalette::LEAF_DARK);
    QPainterPath calyx;
    constexpr int POINTS = 5;
    for (int i = 0; i < POINTS * 2; ++i) {
        // Ten points 36 degrees apart alternate between the long and short radius and make a
        // five-pointed star. The first points straight up and ends 1.14 r above the tomato's
        // centre, so the calyx sticks out a little over the top.
        const QPointF point = polar(centre - QPointF(0, r * 0.72), (i % 2) ? r * 0.12 : r * 0.42, -90 + i * 36);
        i == 0 ? calyx.moveTo(point) : calyx.lineTo(point);
    }
    calyx.closeSubpath();
    painter.drawPath(calyx);
    painter.restore();
}

// Works along the x axis, with the root running from the origin to its tip at length. The leaves
// point the other way, around 180 degrees, and come first so that the root covers their bases.
void FoodMotifs::carrot(QPainter& painter, const QPointF& top, qreal length, qreal angle)
{
    painter.save();
    painter.translate(top);
    painter.rotate(angle);
    const qreal width = length * 0.26;
    leaf(painter, QPointF(0, 0), length * 0.4, 180 + 25, ArtPalette::LEAF);
    leaf(painter, QPointF(0, 0), length * 0.45, 180, ArtPalette::LEAF_DARK.lighter(125));
    leaf(painter, QPointF(0, 0), length * 0.38, 180 - 25, ArtPalette::LEAF);
    QPainterPath body;
    body.moveTo(0, -width / 2);
    body.cubicTo(length * 0.4, -width / 2, length * 0.8, -width * 0.2, length, 0);
    body.cubicTo(length * 0.8, width * 0.2, length * 0.4, width / 2, 0, width / 2);
    body.quadTo(-width * 0.25, 0, 0, -width / 2);
    ShapeEffects::fillVertical(painter, body, ArtPalette::ORANGE.lighter(115), ArtPalette::ORANGE.darker(115));
    painter.setPen(QPen(ArtPalette::ORANGE.darker(135), std::max<qreal>(1.0, length * 0.02), Qt::SolidLine,
                        Qt::RoundCap));
    for (qreal at : {0.25, 0.45, 0.65}) {
        // Shortens the marks as the root tapers: half is 0.4 of the width at the first mark and
        // 0.24 at the last, which keeps them inside the outline.
        const qreal half = width * 0.5 * (1 - at * 0.8);
        painter.drawLine(QPointF(length * at, -half * 0.6), QPointF(length * at + length * 0.05, -half * 0.1));
    }
    painter.restore();
}

// Here r is the radius of one berry, not of the cluster, which reaches 1.9 r to either side of
// centre. The upper berry comes last and overlaps the other two.
void FoodMotifs::berries(QPainter& painter, const QPointF& centre, qreal r)
{
    painter.save();
    const QColor blue(0x4A, 0x4F, 0x9E);
    ball(painter, centre + QPointF(-r * 0.9, r * 0.3), r, blue);
    ball(painter, centre + QPointF(r * 0.9, r * 0.35), r, blue.darker(110));
    ball(painter, centre + QPointF(0, -r * 0.5), r, blue.lighter(110));
    painter.restore();
}

void FoodMotifs::egg(QPainter& painter, const QPointF& centre, qreal r)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath white;
    // The outline is uneven on purpose of shape alone and closes where it began; on the right it
    // bulges slightly past r.
    white.moveTo(centre + QPointF(-r, 0));
    white.cubicTo(centre + QPointF(-r, -r * 0.9), centre + QPointF(r * 0.2, -r * 1.1), centre + QPointF(r, -r * 0.3));
    white.cubicTo(centre + QPointF(r * 1.2, r * 0.5), centre + QPointF(r * 0.2, r * 1.05), centre + QPointF(-r * 0.4, r * 0.8));
    white.cubicTo(centre + QPointF(-r * 0.9, r * 0.65), centre + QPointF(-r * 1.05, r * 0.3), centre + QPointF(-r, 0));
    painter.fillPath(white, QColor(0xFF, 0xFE, 0xF8));
    ball(painter, centre + QPointF(r * 0.05, -r * 0.05), r * 0.42, QColor(0xF7, 0xB5, 0x25));
    painter.restore();
}

// The size is the width between the straight sides. The domed top peaks at almost exactly half of
// it above centre, so the slice is about as tall as it is wide.
void FoodMotifs::toast(QPainter& painter, const QPointF& centre, qreal size)
{
    painter.save();
    const qreal half = size / 2;
    QPainterPath crust;
    crust.moveTo(centre + QPointF(-half, half));
    crust.lineTo(centre + QPointF(-half, -half * 0.35));
    crust.cubicTo(centre + QPointF(-half * 1.15, -half * 1.2), centre + QPointF(half * 1.15, -half * 1.2),
                  centre + QPointF(half, -half * 0.35));
    crust.lineTo(centre + QPointF(half, half));
    crust.closeSubpath();
    painter.fillPath(crust, ArtPalette::WHEAT.darker(125));
    // QTransform applies the last call to a point first: centre moves to the origin, the shape
    // shrinks to 80 %, then it moves back. Scaling alone would pull the crumb towards the
    // painter's origin. The extra half * 0.05 shifts it down a little, leaving a thicker crust at
    // the top than at the bottom.
    QTransform inset;
    inset.translate(centre.x(), centre.y());
    inset.scale(0.8, 0.8);
    inset.translate(-centre.x(), -centre.y() + half * 0.05);
    painter.fillPath(inset.map(crust), ArtPalette::WHEAT.lighter(118));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ArtPalette::WHEAT.darker(135));
    // Seed positions are fractions of half the size and fixed, so each repaint gives the same
    // slice.
    for (const QPointF& seed : {QPointF(-0.3, -0.1), QPointF(0.25, 0.05), QPointF(-0.05, 0.4), QPointF(0.3, -0.4),
                                QPointF(-0.35, 0.5)}) {
        painter.drawEllipse(centre + seed * half, size * 0.035, size * 0.022);
    }
    painter.restore();
}

void FoodMotifs::plate(QPainter& painter, const QPointF& centre, qreal r, int variant)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath rim;
    rim.addEllipse(centre, r, r);
    ShapeEffects::softShadow(painter, rim, QPointF(0, r * 0.06), QColor(30, 40, 10, 70), r * 0.08);
    painter.fillPath(rim, QColor(0xFF, 0xFF, 0xFF));
    QRadialGradient well(centre, r * 0.78);
    well.setColorAt(0, QColor(0xFB, 0xFA, 0xF6));
    well.setColorAt(0.9, QColor(0xF1, 0xEE, 0xE6));
    well.setColorAt(1, QColor(0xE6, 0xE2, 0xD8));
    painter.setBrush(well);
    painter.drawEllipse(centre, r * 0.78, r * 0.78);

    // The unit for everything on the plate. The well is 0.78 r wide from its centre, about 1.25 s,
    // so parts that should stay off the rim must end within that.
    const qreal s = r * 0.62;
    // The remainder of a negative number is negative in C++, so 6 is added before the second
    // remainder. Variant -1 becomes 5 and variant 7 becomes 1, and default is reached by 5 alone.
    switch (((variant % 6) + 6) % 6) {
    case 0: // Oats with berries and a plum.
        painter.setBrush(QColor(0xE9, 0xD3, 0xA8));
        painter.drawEllipse(centre, s, s * 0.92);
        berries(painter, centre + QPointF(-s * 0.3, -s * 0.15), s * 0.2);
        plum(painter, centre + QPointF(s * 0.35, s * 0.3), s * 0.32, false);
        break;
    case 1: // Green salad with tomatoes.
        // Seven steps of 51.4 degrees nearly close the circle. As seven is odd, the first and last
        // leaves are neighbours of the same colour.
        for (int i = 0; i < 7; ++i) {
            leaf(painter, centre, s * 0.95, i * 51.4 + 10, i % 2 ? ArtPalette::LEAF : ArtPalette::LEAF_DARK.lighter(130));
        }
        tomato(painter, centre + QPointF(-s * 0.35, -s * 0.2), s * 0.2);
        tomato(painter, centre + QPointF(s * 0.3, s * 0.25), s * 0.2);
        citrusSlice(painter, centre + QPointF(s * 0.25, -s * 0.38), s * 0.22, ArtPalette::LEMON);
        break;
    case 2: // Egg on toast.
        toast(painter, centre + QPointF(-s * 0.05, s * 0.05), s * 1.2);
        egg(painter, centre + QPointF(-s * 0.05, s * 0.05), s * 0.5);
        leaf(painter, centre + QPointF(s * 0.55, s * 0.45), s * 0.45, -70, ArtPalette::LEAF);
        break;
    case 3: // Fish with carrots and greens.
    {
        // The braces around this case give the path its own scope; without them the jump to a
        // later case would skip its initialisation, which does not compile.
        QPainterPath fish;
        fish.addRoundedRect(QRectF(centre + QPointF(-s * 0.75, -s * 0.5), QSizeF(s * 1.1, s * 0.55)), s * 0.25, s * 0.25);
        painter.fillPath(fish, QColor(0xF6, 0xA9, 0x83));
        painter.setPen(QPen(QColor(0xFF, 0xE0, 0xCF), s * 0.05, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            painter.drawLine(centre + QPointF(-s * 0.5 + i * s * 0.28, -s * 0.42), centre + QPointF(-s * 0.6 + i * s * 0.28, -s * 0.02));
        }
        painter.setPen(Qt::NoPen);
        carrot(painter, centre + QPointF(-s * 0.2, s * 0.35), s * 0.7, -10);
        leaf(painter, centre + QPointF(s * 0.5, s * 0.2), s * 0.5, -100, ArtPalette::LEAF);
        leaf(painter, centre + QPointF(s * 0.5, s * 0.2), s * 0.45, -30, ArtPalette::LEAF_DARK.lighter(130));
        break;
    }
    case 4: // Fruit bowl: citrus, plum and berries.
        citrusSlice(painter, centre + QPointF(-s * 0.35, -s * 0.25), s * 0.38, ArtPalette::ORANGE);
        plum(painter, centre + QPointF(s * 0.32, -s * 0.05), s * 0.35, false);
        berries(painter, centre + QPointF(-s * 0.15, s * 0.45), s * 0.18);
        break;
    default: // Wholegrain pasta with tomato sauce.
        painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A), s * 0.1, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            // drawArc takes sixteenths of a degree: each arc spans 250 degrees and starts 43.75
            // further round than the one before. The radii grow by 0.12 s under a pen of 0.1 s, so
            // thin gaps stay between the strands.
            painter.drawArc(QRectF(centre - QPointF(s * (0.3 + i * 0.12), s * (0.3 + i * 0.12)),
                                   QSizeF(s * (0.6 + i * 0.24), s * (0.6 + i * 0.24))),
                            i * 700, 4000);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(ArtPalette::TOMATO);
        painter.drawEllipse(centre, s * 0.38, s * 0.32);
        leaf(painter, centre + QPointF(-s * 0.05, -s * 0.05), s * 0.35, -40, ArtPalette::LEAF);
        leaf(painter, centre + QPointF(-s * 0.05, -s * 0.05), s * 0.3, -140, ArtPalette::LEAF);
        break;
    }
    painter.restore();
}

// The rect is a guide, not a limit: the carrot's leaves rise about 0.11 of the height above it,
// and the rim reaches 0.03 of the width past either side.
void FoodMotifs::basket(QPainter& painter, const QRectF& rect)
{
    painter.save();
    const qreal w = rect.width();
    const qreal h = rect.height();
    const QPointF c = rect.center();
    // Produce peeking over the rim, back to front.
    carrot(painter, QPointF(c.x() + w * 0.2, rect.top() + h * 0.12), h * 0.55, 110);
    leaf(painter, QPointF(c.x() - w * 0.05, rect.top() + h * 0.42), h * 0.42, -120, ArtPalette::LEAF_DARK.lighter(120));
    leaf(painter, QPointF(c.x() - w * 0.05, rect.top() + h * 0.42), h * 0.4, -75, ArtPalette::LEAF);
    citrusSlice(painter, QPointF(c.x() - w * 0.28, rect.top() + h * 0.4), h * 0.16, ArtPalette::ORANGE);
    plum(painter, QPointF(c.x() + w * 0.02, rect.top() + h * 0.42), h * 0.15);
    tomato(painter, QPointF(c.x() + w * 0.3, rect.top() + h * 0.45), h * 0.12);

    // Covers the lower 55 % of the rect and is painted after the produce, whose lower parts it
    // hides.
    const QRectF body(rect.left(), rect.top() + h * 0.45, w, h * 0.55);
    QPainterPath shape;
    shape.moveTo(body.topLeft());
    shape.lineTo(body.topRight());
    shape.lineTo(body.right() - w * 0.1, body.bottom());
    shape.lineTo(body.left() + w * 0.1, body.bottom());
    shape.closeSubpath();
    ShapeEffects::softShadow(painter, shape, QPointF(0, h * 0.03), QColor(40, 30, 10, 70), h * 0.03);
    ShapeEffects::fillVertical(painter, shape, ArtPalette::WHEAT, ArtPalette::WHEAT.darker(140));
    painter.setPen(QPen(ArtPalette::WHEAT.darker(160), std::max<qreal>(1.0, h * 0.012)));
    for (int i = 1; i < 4; ++i) {
        const qreal y = body.top() + body.height() * i / 4;
        // The sides lean in by 0.1 w over the full height, so a row's ends move in by its share of
        // that: 0.05 w for the middle row.
        const qreal inset = w * 0.1 * i / 4;
        painter.drawLine(QPointF(body.left() + inset, y), QPointF(body.right() - inset, y));
    }
    for (int i = 1; i < 8; ++i) {
        const qreal x = body.left() + w * i / 8;
        // The bottom edge is 0.8 of the top's width, so each upright's distance from the centre
        // shrinks by the same factor. The first goes from 0.375 w left of centre to 0.3 w.
        painter.drawLine(QPointF(x, body.top()), QPointF(c.x() + (x - c.x()) * 0.8, body.bottom()));
    }
    // Painted last to cover the upper ends of the uprights and the edge where the produce
    // disappears.
    QPainterPath rim;
    rim.addRoundedRect(QRectF(body.left() - w * 0.03, body.top() - h * 0.04, w * 1.06, h * 0.09), h * 0.04, h * 0.04);
    painter.setPen(Qt::NoPen);
    ShapeEffects::fillVertical(painter, rim, ArtPalette::WHEAT.lighter(115), ArtPalette::WHEAT.darker(120));
    painter.restore();
}
