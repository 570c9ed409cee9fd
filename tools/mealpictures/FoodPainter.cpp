/*
 * Draws pictures of food with QPainter, composing them from gradients, curves and many small
 * pieces laid out around a centre and scaled by a radius. paint() saves the painter, picks one
 * recipe from the style's shape and restores the painter afterwards, so a recipe may move, rotate
 * or clip without undoing it. shadow() and sprinkle() are separate steps that leave their pen and
 * brush set. Random numbers come from one generator, so a repeated seed repeats the picture only
 * while the number and order of draws stay the same. Some recipes add details by comparing the
 * style's colours with exact values, so changing a colour can change the drawing.
 */
#include "FoodPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace {
// The light comes from the top left.
const QPointF LIGHT(-0.35, -0.4);

// Positive percentages brighten, negative ones darken. The two are not mirror images: 25
// multiplies the HSV value by 1.25, while -25 divides it by 1.25 and so leaves 80 percent.
QColor shade(const QColor& color, int percent)
{
    // Subtracting the negative percentage gives darker() a factor above 100, such as 125 for -25;
    // a factor below 100 would brighten instead.
    return percent >= 0 ? color.lighter(100 + percent) : color.darker(100 - percent);
}

// Works on its own copy of the colour, so the caller's colour keeps its alpha. The alpha runs from
// 0, invisible, to 255, opaque.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// A lit sphere or dome.
QBrush dome(QPointF centre, double radius, const QColor& color)
{
    // The focal point is where the highlight sits. With a radius of 100 it lies 35 left of and 40
    // above the centre, about 53 away, so it stays inside the circle. The points are in the
    // painter's current coordinates: recipes that translate first pass QPointF() as the centre.
    QRadialGradient gradient(centre, radius, centre + LIGHT * radius);
    gradient.setColorAt(0, shade(color, 45));
    gradient.setColorAt(0.55, color);
    // Beyond the last stop the gradient keeps this dark colour, so a wobbly outline that pokes
    // outside the radius is still filled.
    gradient.setColorAt(1, shade(color, -25));
    return gradient;
}

// A closed wobbly outline around a centre, for heaps and dollops.
QPainterPath blob(QPointF centre, double radius, QRandomGenerator& random, double wobble = 0.12,
                  int points = 14)
{
    QPainterPath path;
    QList<QPointF> ring;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * M_PI * i / points;
        // The distance varies evenly around the radius: with radius 100 and wobble 0.12 it falls
        // between 88 and 112. One random number is used per point, so changing the point count
        // shifts all later draws.
        const double r = radius * (1 - wobble + 2 * wobble * random.generateDouble());
        ring.append(centre + QPointF(std::cos(angle), std::sin(angle)) * r);
    }
    // The path runs through the midpoints between neighbouring ring points, and the ring points
    // themselves only pull the curve. Neighbouring curves share a tangent at a midpoint, which
    // keeps the outline free of corners. At least two points are needed, as ring[1] is read here.
    path.moveTo((ring[0] + ring[1]) / 2);
    for (int i = 1; i <= points; ++i) {
        // The modulo wraps the last steps: with 14 points, i = 14 uses ring[0] as control and ends
        // at the midpoint of ring[0] and ring[1], exactly where the path started.
        const QPointF control = ring[i % points];
        const QPointF next = (ring[i % points] + ring[(i + 1) % points]) / 2;
        path.quadTo(control, next);
    }
    path.closeSubpath();
    return path;
}
}

// A QPainter cannot be copied, so the object works on the caller's painter, which must outlive it
// and be active while drawing.
FoodPainter::FoodPainter(QPainter& painter, QRandomGenerator& random)
    : _painter(painter)
    , _random(random)
{
}

// Returns an evenly spread offset from -range up to, but not including, range. With range 10, a
// draw of 0.75 gives 5. Callers that cast to int cut towards zero, so int(jitter(10)) normally
// gives -9 to 9.
double FoodPainter::jitter(double range)
{
    return (2 * _random.generateDouble() - 1) * range;
}

// Picks a random point in a disc and uses two random numbers. The square root offsets the small
// area near the centre: a draw of 0.25 gives half the radius, and the disc of half the radius does
// hold a quarter of the area. Without it the points would crowd in the middle.
QPointF FoodPainter::spot(QPointF centre, double radius)
{
    // Uniform over the disc.
    const double r = radius * std::sqrt(_random.generateDouble());
    const double angle = 2 * M_PI * _random.generateDouble();
    return centre + QPointF(std::cos(angle), std::sin(angle)) * r;
}

// Moves the shadow down and to the right, away from the light. It has to be painted before the
// thing that casts it, or it would darken that thing.
void FoodPainter::shadow(QPointF centre, double radius)
{
    const QPointF offset(radius * 0.06, radius * 0.1);
    QRadialGradient gradient(centre + offset, radius * 1.12);
    gradient.setColorAt(0, QColor(60, 40, 20, 70));
    gradient.setColorAt(0.75, QColor(60, 40, 20, 35));
    // Alpha reaches 0 exactly at the edge of the ellipse, which has the same radius as the
    // gradient, so the shadow fades out without a visible rim.
    gradient.setColorAt(1, QColor(60, 40, 20, 0));
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(gradient);
    _painter.drawEllipse(centre + offset, radius * 1.12, radius * 1.12);
}

// Scatters small toppings over a disc. Sizes are in plain painter units and do not grow with the
// radius, so a larger area needs a higher count rather than larger bits. A count of 0 or less
// draws nothing.
void FoodPainter::sprinkle(const FoodStyle& style, QPointF centre, double radius, int count)
{
    _painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at = spot(centre, radius);
        if (style.shape() == FoodStyle::Seeds) {
            const double size = 5 + jitter(1.5);
            // The save and restore for each piece keep its translation and rotation from adding to
            // the next one's.
            _painter.save();
            _painter.translate(at);
            _painter.rotate(_random.bounded(360));
            // The piece has been moved to the origin, so the gradient is centred there too. Sizes
            // run from 3.5 to 6.5 and the brightness shifts by up to about 12 percent either way.
            _painter.setBrush(dome(QPointF(), size, shade(style.color(), int(jitter(12)))));
            _painter.drawEllipse(QPointF(), size, size * 0.62);
            _painter.restore();
        } else if (style.shape() == FoodStyle::Herbs) {
            const double size = 7 + jitter(3);
            _painter.save();
            _painter.translate(at);
            _painter.rotate(_random.bounded(360));
            // bounded(2) gives 0 or 1, so the two colours are equally likely.
            _painter.setBrush(_random.bounded(2) ? style.color() : style.accent());
            _painter.drawEllipse(QPointF(), size, size * 0.55);
            _painter.restore();
        } else {
            // bounded(3) is zero one time in three, so about two thirds of the dots take the main
            // colour and the rest the accent.
            _painter.setBrush(withAlpha(_random.bounded(3) ? style.color() : style.accent(), 220));
            const double size = 1.6 + _random.generateDouble() * 1.8;
            _painter.drawEllipse(at, size, size);
        }
    }
}

// Only eggs, flatbreads and whole fruit use pieces; the other recipes fill the area the same way
// whatever the number is.
void FoodPainter::paint(const FoodStyle& style, QPointF centre, double radius, int pieces)
{
    // Several recipes translate and rotate the painter without a save of their own, and some
    // replace the clip and then switch clipping off. This save and the restore after the switch
    // are what give the caller back its transform, clip, pen and brush.
    _painter.save();
    switch (style.shape()) {
    case FoodStyle::Leaves: leaves(style, centre, radius); break;
    case FoodStyle::Shreds: shreds(style, centre, radius); break;
    // Berries and beans share one recipe; the last argument is the size of a piece as a fraction
    // of the radius.
    case FoodStyle::Berries: spheres(style, centre, radius, 0.2); break;
    case FoodStyle::Beans: spheres(style, centre, radius, 0.1); break;
    case FoodStyle::Cubes: cubes(style, centre, radius); break;
    case FoodStyle::Slices: slices(style, centre, radius); break;
    case FoodStyle::Sticks: sticks(style, centre, radius); break;
    case FoodStyle::Florets: florets(style, centre, radius); break;
    // Grains and mounds differ only in the speck size, and the smaller value also yields more
    // specks.
    case FoodStyle::Grains: heap(style, centre, radius, 0.035); break;
    case FoodStyle::Mound: heap(style, centre, radius, 0.06); break;
    case FoodStyle::Pasta: pasta(style, centre, radius); break;
    case FoodStyle::Strands: strands(style, centre, radius); break;
    case FoodStyle::Crumbles: crumbles(style, centre, radius); break;
    case FoodStyle::Slab: slab(style, centre, radius); break;
    case FoodStyle::Fillet: fillet(style, centre, radius); break;
    case FoodStyle::Shrimp: shrimp(style, centre, radius); break;
    case FoodStyle::Patty: patty(style, centre, radius); break;
    case FoodStyle::Egg: eggs(style, centre, radius, pieces); break;
    case FoodStyle::Dollop: dollop(style, centre, radius); break;
    case FoodStyle::BreadSlice: breadSlice(style, centre, radius); break;
    case FoodStyle::Flatbread:
    case FoodStyle::OpenFlatbread: flatbread(style, centre, radius, pieces); break;
    case FoodStyle::Wrap: wrap(style, centre, radius); break;
    case FoodStyle::Waffle: waffle(style, centre, radius); break;
    case FoodStyle::Crackers: crackers(style, centre, radius); break;
    case FoodStyle::Chips: chips(style, centre, radius); break;
    case FoodStyle::Popcorn: popcorn(style, centre, radius); break;
    case FoodStyle::Bar: bar(style, centre, radius); break;
    case FoodStyle::Nuts: nuts(style, centre, radius); break;
    case FoodStyle::Chocolate: chocolate(style, centre, radius); break;
    case FoodStyle::WholeFruit: wholeFruit(style, centre, radius, pieces); break;
    case FoodStyle::Wedges: wedges(style, centre, radius); break;
    case FoodStyle::Avocado: avocado(style, centre, radius); break;
    case FoodStyle::Potato: potato(style, centre, radius); break;
    case FoodStyle::CheeseSlice: cheeseSlice(style, centre, radius); break;
    case FoodStyle::CheeseWedge: cheeseWedge(style, centre, radius); break;
    // A shape with no case, such as Seeds or Herbs, draws nothing here; sprinkle() handles those
    // two.
    default: break;
    }
    _painter.restore();
}

// Piles up eleven leaves at random angles, later ones on top. Centres stay within 0.55 of the
// radius and the longest leaf is 0.8 of it, so a tip reaches at most 0.55 + 0.4 = 0.95 of the
// radius.
void FoodPainter::leaves(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 11; ++i) {
        const QPointF at = spot(centre, radius * 0.55);
        const double length = radius * (0.55 + 0.25 * _random.generateDouble());
        _painter.save();
        _painter.translate(at);
        _painter.rotate(_random.bounded(360));
        QPainterPath leaf;
        // The leaf lies along the x axis around the origin, so the rotation turns it about its
        // middle. Its two curves meet in the pointed tips, and slightly different control heights
        // make the ends uneven.
        leaf.moveTo(-length / 2, 0);
        leaf.cubicTo(-length / 4, -length * 0.38, length / 4, -length * 0.34, length / 2, 0);
        leaf.cubicTo(length / 4, length * 0.34, -length / 4, length * 0.38, -length / 2, 0);
        // Leaves 2, 5 and 8 take the accent colour, so the mix is fixed although the places are
        // random.
        const QColor base = i % 3 == 2 ? style.accent() : shade(style.color(), int(jitter(14)));
        QLinearGradient fill(0, -length * 0.35, 0, length * 0.35);
        fill.setColorAt(0, shade(base, 25));
        fill.setColorAt(1, shade(base, -15));
        _painter.setPen(QPen(shade(base, -30), 1.2));
        _painter.setBrush(fill);
        _painter.drawPath(leaf);
        // The midrib is drawn last and stops short of both tips, at 0.42 instead of 0.5 of the
        // length.
        _painter.setPen(QPen(withAlpha(shade(base, 55), 170), 1.6));
        _painter.drawLine(QPointF(-length * 0.42, 0), QPointF(length * 0.42, 0));
        _painter.restore();
    }
}

void FoodPainter::shreds(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 70; ++i) {
        const QPointF at = spot(centre, radius * 0.8);
        // Half a turn covers the directions a line can lie in.
        const double angle = _random.generateDouble() * M_PI;
        const double length = radius * (0.18 + 0.14 * _random.generateDouble());
        const QPointF half(std::cos(angle) * length / 2, std::sin(angle) * length / 2);
        QPainterPath curl;
        curl.moveTo(at - half);
        // The control point is half the shred turned by 90 degrees and scaled by 0.4, which is 0.2
        // of the length off the line. A quadratic curve reaches half of that, so the shred bows by
        // a tenth of its length.
        curl.quadTo(at + QPointF(-half.y(), half.x()) * 0.4, at + half);
        _painter.setPen(QPen(i % 3 ? style.color() : style.accent(), radius * 0.045, Qt::SolidLine,
                             Qt::RoundCap));
        // The curl is an open path; with a brush set, drawPath() would fill the area between the
        // curve and its chord.
        _painter.setBrush(Qt::NoBrush);
        _painter.drawPath(curl);
    }
}

void FoodPainter::spheres(const FoodStyle& style, QPointF centre, double radius, double size)
{
    // A sunflower pattern packs round pieces evenly; the heap rises in the middle.
    const double piece = radius * size;
    // The pieces together cover about 0.8 of the disc's area. The radius cancels out, so a size of
    // 0.2 gives about 20 pieces and 0.1 about 80, at least 3 in any case. The radius and size must
    // not be zero, as piece is a divisor.
    const int count = qMax(3, int(0.8 * (radius * radius) / (piece * piece)));
    const double golden = M_PI * (3 - std::sqrt(5.0));
    QList<QPointF> spots;
    // Counts down so that the outermost spots come first in the list and the middle pieces are
    // painted over them. The square root gives equal areas to equal steps of i: with 20 pieces the
    // distance runs from about 0.14 to 0.89 of the radius.
    for (int i = count - 1; i >= 0; --i) {
        const double r = radius * 0.9 * std::sqrt((i + 0.5) / count);
        spots.append(centre + QPointF(std::cos(i * golden), std::sin(i * golden)) * r
                     + QPointF(jitter(piece * 0.2), jitter(piece * 0.2)));
    }
    _painter.setPen(Qt::NoPen);
    for (const QPointF& at : spots) {
        const double r = piece * (0.85 + 0.3 * _random.generateDouble());
        // An accent that is not valid ends the test before a random number is drawn, so styles
        // with and without an accent use the generator differently. Otherwise one piece in five is
        // marked.
        const bool second = style.accent().isValid() && _random.bounded(5) == 0;
        // Berries ignore the mark and keep the main colour here; their mixing is decided by the
        // colour test below.
        QColor color = shade(second && style.shape() != FoodStyle::Berries ? style.accent() : style.color(),
                             int(jitter(10)));
        // Only a style with exactly this main colour mixes in its accent, for about one piece in
        // three. The accent replaces the shaded colour unchanged.
        if (style.color() == QColor("#6a1b9a") && _random.bounded(3) == 0) {
            color = style.accent(); // mixed berries
        }
        // The outline must be set again for each piece, because the seed dots further down switch
        // the pen off.
        _painter.setPen(QPen(shade(color, -35), 0.8));
        _painter.setBrush(dome(at, r, color));
        _painter.drawEllipse(at, r, r);
        // Both colours have to match, so another food with the same main colour gets no dots. Dots
        // lie within 0.7 of the piece's radius, clear of its edge.
        if (style.color() == QColor("#e53935") && style.accent() == QColor("#ffe082")) {
            // strawberry seeds
            _painter.setPen(Qt::NoPen);
            _painter.setBrush(style.accent());
            for (int s = 0; s < 6; ++s) {
                _painter.drawEllipse(spot(at, r * 0.7), r * 0.06, r * 0.09);
            }
        }
    }
}

void FoodPainter::cubes(const FoodStyle& style, QPointF centre, double radius)
{
    const double side = radius * 0.34;
    // The radius cancels out here as well: 2.2 / (0.34 * 0.34) is about 19.03, so 19 cubes are
    // drawn. Their total area is about twice that of a square on the radius, so many of them
    // overlap.
    const int count = qMax(4, int(2.2 * (radius * radius) / (side * side)));
    for (int i = 0; i < count; ++i) {
        const QPointF at = spot(centre, radius * 0.72);
        _painter.save();
        _painter.translate(at);
        // A square repeats after a quarter turn, so angles below 90 are enough. They also keep the
        // lit corner, at the top left before turning, on the upper side.
        _painter.rotate(_random.bounded(90));
        // The largest cube is 0.39 of the radius wide, so half its diagonal is about 0.28. Added
        // to the farthest centre at 0.72 this just stays within the radius.
        const double s = side * (0.85 + 0.3 * _random.generateDouble());
        const QColor color = _random.bounded(4) == 0 ? style.accent() : shade(style.color(), int(jitter(10)));
        QLinearGradient fill(-s / 2, -s / 2, s / 2, s / 2);
        fill.setColorAt(0, shade(color, 30));
        fill.setColorAt(1, shade(color, -18));
        _painter.setPen(QPen(shade(color, -35), 1));
        _painter.setBrush(fill);
        _painter.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.22, s * 0.22);
        // The accent colour doubles as a marker here: only a style with exactly this accent gets a
        // dark dot on its cubes.
        if (style.accent() == QColor("#2b2b2b")) {
            // watermelon seeds
            _painter.setPen(Qt::NoPen);
            _painter.setBrush(style.accent());
            _painter.drawEllipse(QPointF(s * 0.12, -s * 0.1), s * 0.05, s * 0.09);
        }
        _painter.restore();
    }
}

void FoodPainter::slices(const FoodStyle& style, QPointF centre, double radius)
{
    // Overlapping rounds in a loose spiral, like slices fanned out on a plate.
    const double r = radius * 0.36;
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Six rounds stand at sevenths of a turn, each off by up to 0.2 radians. The seventh, i =
        // 6, goes to the centre and, being painted last, lies on top of the others.
        const double angle = 2 * M_PI * i / count + jitter(0.2);
        const QPointF at = i == count - 1 ? centre : centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.5;
        const double size = r * (0.9 + 0.2 * _random.generateDouble());
        _painter.setPen(QPen(shade(style.accent(), -20), size * 0.1));
        _painter.setBrush(dome(at, size, style.color()));
        _painter.drawEllipse(at, size, size);
        // inner ring or seed pattern
        _painter.setPen(Qt::NoPen);
        // The half transparent accent tints the middle and lets the lit fill show through.
        _painter.setBrush(withAlpha(style.accent(), 150));
        _painter.drawEllipse(at, size * 0.35, size * 0.35);
        _painter.setBrush(withAlpha(shade(style.accent(), -30), 200));
        for (int s = 0; s < 7; ++s) {
            const double seedAngle = 2 * M_PI * s / 7;
            // Seven dots at 0.55 of the size sit between the inner disc, which ends at 0.35, and
            // the rim.
            _painter.drawEllipse(at + QPointF(std::cos(seedAngle), std::sin(seedAngle)) * size * 0.55,
                                 size * 0.05, size * 0.05);
        }
    }
}

void FoodPainter::sticks(const FoodStyle& style, QPointF centre, double radius)
{
    const int count = 8;
    // One base angle for the whole bundle keeps the sticks roughly parallel. Half a turn is enough
    // because a stick looks the same from either end.
    const double baseAngle = _random.bounded(180);
    for (int i = 0; i < count; ++i) {
        _painter.save();
        _painter.translate(centre + QPointF(jitter(radius * 0.25), jitter(radius * 0.25)));
        // With eight sticks, i - count / 2 runs from -4 to 3, so they fan out from -36 to 27
        // degrees around the base angle, plus up to 4 degrees of jitter.
        _painter.rotate(baseAngle + (i - count / 2) * 9 + jitter(4));
        const double length = radius * (1.3 + 0.3 * _random.generateDouble());
        const double width = radius * 0.16;
        const QColor color = shade(style.color(), int(jitter(10)));
        QLinearGradient fill(0, -width / 2, 0, width / 2);
        fill.setColorAt(0, shade(color, 35));
        fill.setColorAt(1, shade(color, -20));
        _painter.setPen(QPen(shade(color, -35), 1));
        _painter.setBrush(fill);
        // The sideways step is applied after the rotation, so it runs across the stick itself. It
        // is 0.55 of the width, less than a full width, so neighbours overlap like a pile.
        const QRectF stick(-length / 2, -width / 2 + (i - count / 2) * width * 0.55, length, width);
        _painter.drawRoundedRect(stick, width / 2, width / 2);
        _painter.setPen(QPen(withAlpha(style.accent(), 180), width * 0.12));
        // The line starts and ends one full width inside the stick, which keeps it off the rounded
        // ends.
        _painter.drawLine(QPointF(stick.left() + width, stick.center().y() - width * 0.15),
                          QPointF(stick.right() - width, stick.center().y() - width * 0.15));
        _painter.restore();
    }
}

void FoodPainter::florets(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 5; ++i) {
        // The first floret is fixed in the centre so that the middle is never left bare.
        const QPointF at = i == 0 ? centre : spot(centre, radius * 0.5);
        const double size = radius * (0.32 + 0.1 * _random.generateDouble());
        // stem
        _painter.setPen(QPen(shade(style.accent(), -5), size * 0.35, Qt::SolidLine, Qt::RoundCap));
        // The stem is drawn before the buds, which then hide its upper end and leave the rest
        // showing at the lower right.
        _painter.drawLine(at, at + QPointF(size * 0.5, size * 0.7));
        _painter.setPen(Qt::NoPen);
        for (int b = 0; b < 9; ++b) {
            const QPointF bud = spot(at, size * 0.6);
            const double r = size * (0.32 + 0.1 * _random.generateDouble());
            _painter.setBrush(dome(bud, r, shade(style.color(), int(jitter(12)))));
            _painter.drawEllipse(bud, r, r);
        }
    }
}

// Paints one lit mass and covers it with specks. The parameter grain is the speck size as a
// fraction of the radius and must not be zero.
void FoodPainter::heap(const FoodStyle& style, QPointF centre, double radius, double grain)
{
    const QPainterPath outline = blob(centre, radius * 0.85, _random, 0.08);
    _painter.setPen(QPen(shade(style.color(), -25), 1.5));
    _painter.setBrush(dome(centre, radius * 0.9, style.color()));
    _painter.drawPath(outline);
    // Specks are centred up to the nominal edge, so some would stick out where the outline dips
    // inwards. The clip cuts them off.
    _painter.setClipPath(outline);
    _painter.setPen(Qt::NoPen);
    // Specks scale with the radius, so their number depends on the grain alone: 0.035 gives 408
    // and 0.06 gives 138.
    const int count = int(0.5 / (grain * grain));
    for (int i = 0; i < count; ++i) {
        const QPointF at = spot(centre, radius * 0.85);
        _painter.save();
        _painter.translate(at);
        // An ellipse looks the same after half a turn, so 180 degrees cover all its positions.
        _painter.rotate(_random.bounded(180));
        _painter.setBrush(withAlpha(_random.bounded(2) ? style.accent() : shade(style.color(), 30), 160));
        _painter.drawEllipse(QPointF(), radius * grain, radius * grain * 0.6);
        _painter.restore();
    }
    _painter.setClipping(false);
}

void FoodPainter::pasta(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 22; ++i) {
        _painter.save();
        _painter.translate(spot(centre, radius * 0.7));
        _painter.rotate(_random.bounded(180));
        const double length = radius * 0.42;
        const double width = radius * 0.14;
        const QColor color = shade(style.color(), int(jitter(10)));
        QLinearGradient fill(0, -width / 2, 0, width / 2);
        fill.setColorAt(0, shade(color, 30));
        fill.setColorAt(1, shade(color, -20));
        _painter.setPen(QPen(shade(color, -30), 1));
        _painter.setBrush(fill);
        QPainterPath tube;
        // The top edge starts at the left end and the bottom edge 0.4 of a width further in, with
        // the reverse on the right. Both cut ends therefore slant the same way and the tube is a
        // parallelogram.
        tube.moveTo(-length / 2, -width / 2);
        tube.lineTo(length / 2 - width * 0.4, -width / 2);
        tube.lineTo(length / 2, width / 2);
        tube.lineTo(-length / 2 + width * 0.4, width / 2);
        tube.closeSubpath();
        _painter.drawPath(tube);
        _painter.setPen(QPen(withAlpha(style.accent(), 140), 1));
        for (int r = 1; r < 5; ++r) {
            // The four ridges stand at fifths of the length, lean the same way as the cut ends and
            // stop one unit short of the outline.
            const double x = -length / 2 + r * length / 5;
            _painter.drawLine(QPointF(x, -width / 2 + 1), QPointF(x + width * 0.3, width / 2 - 1));
        }
        _painter.restore();
    }
}

void FoodPainter::strands(const FoodStyle& style, QPointF centre, double radius)
{
    // The strands are open curves, and a brush left from earlier drawing would fill them.
    _painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 60; ++i) {
        const QPointF start = spot(centre, radius * 0.75);
        const QPointF end = spot(centre, radius * 0.75);
        QPainterPath strand;
        strand.moveTo(start);
        // A cubic curve stays inside the hull of its four points. They all lie in the disc, so no
        // strand's centre line leaves the radius however it bends.
        strand.cubicTo(spot(centre, radius), spot(centre, radius), end);
        // Every fourth strand, 15 of the 60, takes the accent colour.
        _painter.setPen(QPen(i % 4 ? style.color() : style.accent(), radius * 0.03, Qt::SolidLine, Qt::RoundCap));
        _painter.drawPath(strand);
    }
}

void FoodPainter::crumbles(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 45; ++i) {
        const QPointF at = spot(centre, radius * 0.78);
        const double size = radius * (0.1 + 0.08 * _random.generateDouble());
        const QColor color = _random.bounded(4) == 0 ? style.accent() : shade(style.color(), int(jitter(12)));
        _painter.setPen(QPen(shade(color, -30), 0.8));
        _painter.setBrush(dome(at, size, color));
        // Seven points and a wobble of 0.3 make lumpy crumbs, rougher than the near-round outlines
        // blob() gives the larger shapes.
        _painter.drawPath(blob(at, size, _random, 0.3, 7));
    }
}

// Moves the painter's origin to the centre and tilts it by -35 to -5 degrees, relying on paint()
// to undo both. All later coordinates are relative to the tilted slab.
void FoodPainter::slab(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-20 + jitter(15));
    const QRectF body(-radius * 0.85, -radius * 0.55, radius * 1.7, radius * 1.1);
    QPainterPath outline;
    outline.addRoundedRect(body, radius * 0.45, radius * 0.4);
    _painter.setPen(QPen(shade(style.color(), -35), 2));
    _painter.setBrush(dome(QPointF(), radius, style.color()));
    _painter.drawPath(outline);
    // The marks run from -0.6 to 0.6 of the radius while the slab ends at 0.55, so they cross it
    // completely and the clip trims the excess.
    _painter.setClipPath(outline);
    // grill marks
    _painter.setPen(QPen(withAlpha(style.accent(), 190), radius * 0.08, Qt::SolidLine, Qt::RoundCap));
    for (int i = -3; i <= 3; ++i) {
        const double x = i * radius * 0.32;
        _painter.drawLine(QPointF(x - radius * 0.4, -radius * 0.6), QPointF(x + radius * 0.4, radius * 0.6));
    }
    _painter.setClipping(false);
    // sheen
    _painter.setPen(QPen(withAlpha(Qt::white, 80), radius * 0.06, Qt::SolidLine, Qt::RoundCap));
    // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. The sheen
    // starts at 100 degrees and spans 60, which puts it at the upper left, towards the light.
    _painter.drawArc(QRectF(-radius * 0.65, -radius * 0.42, radius * 0.9, radius * 0.6), 100 * 16, 60 * 16);
}

// Works in a moved and tilted frame that paint() undoes. Two curves form the outline, from the
// left tip to the right one and back to the exact start, so the path closes itself.
void FoodPainter::fillet(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-25 + jitter(10));
    QPainterPath outline;
    outline.moveTo(-radius * 0.95, 0);
    outline.cubicTo(-radius * 0.7, -radius * 0.6, radius * 0.6, -radius * 0.55, radius * 0.95, -radius * 0.1);
    outline.cubicTo(radius * 0.8, radius * 0.45, -radius * 0.6, radius * 0.6, -radius * 0.95, 0);
    _painter.setPen(QPen(shade(style.color(), -30), 2));
    _painter.setBrush(dome(QPointF(-radius * 0.1, 0), radius, style.color()));
    _painter.drawPath(outline);
    _painter.setClipPath(outline);
    _painter.setPen(QPen(withAlpha(style.accent(), 200), radius * 0.035));
    // Thirteen stripes at steps of 0.16 run from -0.96 to 0.96 of the radius and so cover the
    // whole length; the clip removes what falls outside the body.
    for (int i = -6; i <= 6; ++i) {
        const double x = i * radius * 0.16;
        QPainterPath stripe;
        stripe.moveTo(x - radius * 0.15, -radius * 0.6);
        stripe.quadTo(x + radius * 0.12, 0, x - radius * 0.1, radius * 0.6);
        // The body's gradient is still the brush, so the sliver between a stripe and its chord is
        // filled with the same colours that lie there already.
        _painter.drawPath(stripe);
    }
    _painter.setClipping(false);
    // a lemon-butter sheen
    _painter.setPen(QPen(withAlpha(Qt::white, 90), radius * 0.05, Qt::SolidLine, Qt::RoundCap));
    _painter.drawArc(QRectF(-radius * 0.7, -radius * 0.42, radius * 1.1, radius * 0.5), 110 * 16, 50 * 16);
}

// Sets five curled bodies in a ring, 72 degrees apart. No random numbers are used, so the result
// depends only on the style, centre and radius.
void FoodPainter::shrimp(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 5; ++i) {
        const double angle = 2 * M_PI * i / 5 + 0.3;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.42;
        _painter.save();
        _painter.translate(at);
        // Turning by the position angle plus 90 degrees gives the five bodies the same attitude
        // towards the centre, so the ring looks regular.
        _painter.rotate(qRadiansToDegrees(angle) + 90);
        const double size = radius * 0.36;
        QPainterPath body;
        body.arcMoveTo(QRectF(-size, -size, 2 * size, 2 * size), 200);
        // The arc starts at 200 degrees and sweeps 230 anticlockwise, ending at 430, which is the
        // same as 70 degrees.
        body.arcTo(QRectF(-size, -size, 2 * size, 2 * size), 200, 230);
        _painter.setBrush(Qt::NoBrush);
        // The same arc is stroked twice. The darker pass is wider by 0.12 of the size, so 0.06
        // remains visible on either side as an outline once the lighter pass covers it.
        _painter.setPen(QPen(shade(style.color(), -30), size * 0.62, Qt::SolidLine, Qt::RoundCap));
        _painter.drawPath(body);
        _painter.setPen(QPen(style.color(), size * 0.5, Qt::SolidLine, Qt::RoundCap));
        _painter.drawPath(body);
        _painter.setPen(QPen(withAlpha(style.accent(), 200), size * 0.12, Qt::SolidLine, Qt::RoundCap));
        _painter.drawArc(QRectF(-size * 1.1, -size * 1.1, 2.2 * size, 2.2 * size), 220 * 16, 190 * 16);
        // tail
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(shade(style.color(), -18));
        // The tail sits at 70 degrees, where the body arc ends, so the two must be changed
        // together. The sine is negated because y grows downwards on the painter.
        const QPointF tail = QPointF(std::cos(qDegreesToRadians(70.0)), -std::sin(qDegreesToRadians(70.0))) * size;
        _painter.drawEllipse(tail, size * 0.28, size * 0.18);
        _painter.restore();
    }
}

void FoodPainter::patty(const FoodStyle& style, QPointF centre, double radius)
{
    const double r = radius * 0.8;
    _painter.setPen(QPen(shade(style.color(), -30), 2));
    _painter.setBrush(dome(centre, r, style.color()));
    // A wobble of 0.04 keeps the edge close to round, between 0.96 and 1.04 of r at its control
    // points.
    _painter.drawPath(blob(centre, r, _random, 0.04, 18));
    _painter.setPen(QPen(withAlpha(style.accent(), 200), r * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = -2; i <= 2; ++i) {
        _painter.drawLine(centre + QPointF(i * r * 0.3 - r * 0.3, -r * 0.6), centre + QPointF(i * r * 0.3 + r * 0.3, r * 0.6));
    }
    _painter.setPen(Qt::NoPen);
    // The green flecks have a fixed colour that does not come from the style.
    _painter.setBrush(withAlpha(QColor("#8bc34a"), 220));
    for (int i = 0; i < 14; ++i) {
        _painter.drawEllipse(spot(centre, r * 0.7), r * 0.04, r * 0.04);
    }
}

void FoodPainter::eggs(const FoodStyle& style, QPointF centre, double radius, int pieces)
{
    // Halved boiled eggs: two halves per egg, at most two eggs shown.
    const int halves = qBound(2, 2 * qMax(pieces, 1), 4);
    // Pieces of 1 or less give two halves, and 2 or more give four.
    for (int i = 0; i < halves; ++i) {
        const double angle = 2 * M_PI * i / halves + 0.4;
        // Four halves are smaller and further out than two. Along their long axis they reach 0.42
        // + 0.36 = 0.78 of the radius, and two reach 0.34 + 0.46 = 0.80, so both layouts fill
        // about the same space.
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * (halves > 2 ? 0.42 : 0.34);
        _painter.save();
        _painter.translate(at);
        // Points the long axis of each half away from the centre.
        _painter.rotate(qRadiansToDegrees(angle));
        const double w = radius * (halves > 2 ? 0.36 : 0.46);
        _painter.setPen(QPen(QColor("#e8dfc8"), 1.5));
        _painter.setBrush(dome(QPointF(), w, style.color()));
        _painter.drawEllipse(QPointF(), w, w * 0.75);
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(dome(QPointF(), w * 0.42, style.accent()));
        _painter.drawEllipse(QPointF(), w * 0.42, w * 0.4);
        _painter.restore();
    }
}

void FoodPainter::dollop(const FoodStyle& style, QPointF centre, double radius)
{
    const double r = radius * 0.8;
    _painter.setPen(QPen(shade(style.color(), -12), 1.5));
    _painter.setBrush(dome(centre, r, style.color()));
    _painter.drawPath(blob(centre, r, _random, 0.07, 16));
    _painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // The rings shrink to 0.63, 0.41 and 0.19 of r. Their arcs start at 110, 180 and 250
        // degrees and span 230 each, so the gap moves round from ring to ring and suggests a
        // swirl.
        const double ring = r * (0.85 - 0.22 * i);
        _painter.setPen(QPen(withAlpha(shade(style.accent(), -8), 170), r * 0.045, Qt::SolidLine, Qt::RoundCap));
        _painter.drawArc(QRectF(centre.x() - ring, centre.y() - ring, 2 * ring, 2 * ring), (40 + 70 * i) * 16, 230 * 16);
    }
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(withAlpha(Qt::white, 150));
    _painter.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.35), r * 0.14, r * 0.08);
}

void FoodPainter::breadSlice(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-12 + jitter(10));
    const double w = radius * 1.35;
    const double h = radius * 1.35;
    QPainterPath slice;
    slice.moveTo(-w / 2, h / 2);
    slice.lineTo(-w / 2, -h * 0.15);
    // This curve and its mirror image below form the two humps of the loaf and meet in the dip at
    // the top centre.
    slice.cubicTo(-w * 0.62, -h * 0.6, -w * 0.1, -h * 0.62, 0, -h * 0.42);
    slice.cubicTo(w * 0.1, -h * 0.62, w * 0.62, -h * 0.6, w / 2, -h * 0.15);
    slice.lineTo(w / 2, h / 2);
    slice.closeSubpath();
    // The thick outline in the accent colour is the crust, and round joins keep its corners soft.
    _painter.setPen(QPen(style.accent(), radius * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(-w / 2, -h / 2, w / 2, h / 2);
    fill.setColorAt(0, shade(style.color(), 18));
    fill.setColorAt(1, shade(style.color(), -10));
    _painter.setBrush(fill);
    _painter.drawPath(slice);
    // crumb
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(withAlpha(style.accent(), 70));
    for (int i = 0; i < 30; ++i) {
        // The crumbs spread from 0.27 of the height above the middle to 0.37 below it. The small
        // downward shift keeps them clear of the dip between the humps.
        _painter.drawEllipse(QPointF(jitter(w * 0.38), jitter(h * 0.32) + h * 0.05), 2.2, 1.6);
    }
}

void FoodPainter::flatbread(const FoodStyle& style, QPointF centre, double radius, int pieces)
{
    // Two tortillas overlap; more would hide each other.
    const int count = qBound(1, pieces, 2);
    // A number of pieces below 1 still draws one bread.
    for (int i = 0; i < count; ++i) {
        // A single bread sits in the centre at 0.85 of the radius. Two move apart towards the
        // upper left and lower right and shrink to 0.66; with an offset of about 0.32 they reach
        // roughly 0.98.
        const QPointF at = count == 1 ? centre : centre + QPointF((i ? 0.3 : -0.3) * radius, (i ? 0.12 : -0.12) * radius);
        const double r = radius * (count == 1 ? 0.85 : 0.66);
        _painter.setPen(QPen(shade(style.accent(), -10), 2));
        _painter.setBrush(dome(at, r, style.color()));
        _painter.drawPath(blob(at, r, _random, 0.03, 20));
        _painter.setPen(Qt::NoPen);
        for (int s = 0; s < 30; ++s) {
            const double size = r * (0.03 + 0.05 * _random.generateDouble());
            _painter.setBrush(withAlpha(style.accent(), 150));
            // Brown spots are centred within 0.85 of the bread's radius so that they stay off the
            // edge.
            _painter.drawEllipse(spot(at, r * 0.85), size, size * 0.7);
        }
    }
}

void FoodPainter::wrap(const FoodStyle& style, QPointF centre, double radius)
{
    // Two halves of a rolled wrap, the cut ends showing the filling.
    for (int i = 0; i < 2; ++i) {
        _painter.save();
        // The first half lies above the centre with its cut end on the left, the second below it
        // with the cut end on the right.
        _painter.translate(centre + QPointF(0, (i ? 0.32 : -0.32) * radius));
        _painter.rotate(i ? 8 : -6);
        const double length = radius * 1.45;
        const double width = radius * 0.56;
        const QRectF body(-length / 2, -width / 2, length, width);
        _painter.setPen(QPen(shade(style.accent(), -10), 2));
        QLinearGradient fill(0, -width / 2, 0, width / 2);
        fill.setColorAt(0, shade(style.color(), 15));
        fill.setColorAt(1, shade(style.color(), -15));
        _painter.setBrush(fill);
        _painter.drawRoundedRect(body, width / 2, width / 2);
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(withAlpha(style.accent(), 140));
        for (int s = 0; s < 18; ++s) {
            _painter.drawEllipse(QPointF(jitter(length * 0.4), jitter(width * 0.35)), 3, 2);
        }
        // the cut end
        const QPointF end(i ? length / 2 - width * 0.5 : -length / 2 + width * 0.5, 0);
        // The end is centred half a width from the tip, which is also the centre of the body's
        // rounded cap, so the cut face sits evenly inside it.
        _painter.setPen(QPen(shade(style.color(), -5), width * 0.08));
        _painter.setBrush(QColor("#f6efdc"));
        _painter.drawEllipse(end, width * 0.44, width * 0.44);
        _painter.setPen(Qt::NoPen);
        // The filling has fixed colours whatever the style is. Nine bits taken in turn give three
        // of the first colour and two of each other.
        const QColor filling[] = {QColor("#6cae3c"), QColor("#e2b574"), QColor("#e53935"), QColor("#fffdf6")};
        for (int f = 0; f < 9; ++f) {
            _painter.setBrush(filling[f % 4]);
            // A bit reaches at most 0.3 + 0.09 = 0.39 of the width from the middle, inside the cut
            // face at 0.44.
            _painter.drawEllipse(spot(end, width * 0.3), width * 0.09, width * 0.07);
        }
        _painter.restore();
    }
}

void FoodPainter::waffle(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(10 + jitter(8));
    const double s = radius * 1.3;
    const QRectF body(-s / 2, -s / 2, s, s);
    _painter.setPen(QPen(style.accent(), 2));
    _painter.setBrush(dome(QPointF(), s * 0.7, style.color()));
    _painter.drawRoundedRect(body, s * 0.12, s * 0.12);
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(withAlpha(style.accent(), 150));
    const int cells = 4;
    // The extra half step leaves room for the border. Pockets are 0.7 of a step wide with ribs of
    // 0.3 between them, and they span 0.35 to 4.05 of the 4.5 steps.
    const double step = s / (cells + 0.5);
    for (int x = 0; x < cells; ++x) {
        for (int y = 0; y < cells; ++y) {
            _painter.drawRoundedRect(QRectF(-s / 2 + step * (x + 0.35), -s / 2 + step * (y + 0.35), step * 0.7, step * 0.7), 3, 3);
        }
    }
}

void FoodPainter::crackers(const FoodStyle& style, QPointF centre, double radius)
{
    // The accent colour alone decides between pretzels and crackers, so it must match this value
    // exactly.
    const bool pretzel = style.accent() == QColor("#f3eadb");
    for (int i = 0; i < 5; ++i) {
        _painter.save();
        // The five pieces form a row from left to right, and the odd ones sit 0.15 of the radius
        // lower.
        _painter.translate(centre + QPointF((i - 2) * radius * 0.22, (i % 2) * radius * 0.15 - radius * 0.1));
        _painter.rotate(-15 + i * 10 + jitter(5));
        const double s = radius * 0.75;
        if (pretzel) {
            _painter.setBrush(Qt::NoBrush);
            _painter.setPen(QPen(style.color(), s * 0.16, Qt::SolidLine, Qt::RoundCap));
            // Two rings whose centres are 0.36 of s apart, each 0.5 wide, overlap in the middle
            // and form the pretzel's knot.
            _painter.drawEllipse(QPointF(-s * 0.18, 0), s * 0.25, s * 0.3);
            _painter.drawEllipse(QPointF(s * 0.18, 0), s * 0.25, s * 0.3);
            _painter.setPen(Qt::NoPen);
            _painter.setBrush(style.accent());
            _painter.drawEllipse(QPointF(0, -s * 0.28), s * 0.03, s * 0.03);
        } else {
            _painter.setPen(QPen(style.accent(), 1.5));
            _painter.setBrush(dome(QPointF(), s * 0.6, style.color()));
            // The cracker is only 0.8 as high as it is wide and reaches from -0.5 to 0.3 of s,
            // which is why the two rows of holes, at -0.2 and 0.15, are not centred on zero.
            _painter.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s * 0.8), s * 0.08, s * 0.08);
            _painter.setPen(Qt::NoPen);
            _painter.setBrush(withAlpha(style.accent(), 180));
            for (int x = 0; x < 3; ++x) {
                for (int y = 0; y < 2; ++y) {
                    _painter.drawEllipse(QPointF(-s * 0.25 + x * s * 0.25, -s * 0.2 + y * s * 0.35), 2, 2);
                }
            }
        }
        _painter.restore();
    }
}

void FoodPainter::chips(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 14; ++i) {
        _painter.save();
        _painter.translate(spot(centre, radius * 0.6));
        _painter.rotate(_random.bounded(360));
        const double s = radius * 0.42;
        // The origin lies inside the triangle, so the random rotation turns the chip on the spot.
        QPolygonF chip({QPointF(0, -s * 0.6), QPointF(s * 0.55, s * 0.4), QPointF(-s * 0.55, s * 0.4)});
        _painter.setPen(QPen(style.accent(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        _painter.setBrush(dome(QPointF(), s * 0.6, shade(style.color(), int(jitter(10)))));
        _painter.drawPolygon(chip);
        _painter.restore();
    }
}

void FoodPainter::popcorn(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 30; ++i) {
        const QPointF at = spot(centre, radius * 0.75);
        const double size = radius * 0.12;
        // The pen is set again for each kernel because the dot in the middle turns it off.
        _painter.setPen(QPen(QColor("#cdb57a"), 1.2));
        for (int p = 0; p < 4; ++p) {
            const QPointF puff = at + QPointF(jitter(size * 0.7), jitter(size * 0.7));
            // Four overlapping puffs, each with its own highlight, make up one kernel. The accent
            // dot goes on top of them afterwards.
            _painter.setBrush(dome(puff, size * 0.7, style.color()));
            _painter.drawEllipse(puff, size * 0.7, size * 0.7);
        }
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(style.accent());
        _painter.drawEllipse(at, size * 0.2, size * 0.2);
    }
}

void FoodPainter::bar(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-30 + jitter(10));
    // Only a style with exactly this accent becomes a popsicle, which is wider, shorter and has a
    // stick.
    const bool popsicle = style.accent() == QColor("#f5e6c6");
    const double length = radius * 1.5;
    const double width = radius * (popsicle ? 0.7 : 0.55);
    if (popsicle) {
        _painter.setPen(QPen(QColor("#c9a26b"), 1));
        _painter.setBrush(style.accent());
        // The stick is painted first so that the body covers its inner end. It starts at 0.3 of
        // the length and the body ends at 0.35, so the two overlap without a gap.
        _painter.drawRoundedRect(QRectF(length * 0.3, -width * 0.12, length * 0.45, width * 0.24), 6, 6);
    }
    const QRectF body(-length / 2, -width / 2, popsicle ? length * 0.85 : length, width);
    _painter.setPen(QPen(shade(style.color(), -30), 2));
    _painter.setBrush(dome(QPointF(-length * 0.1, 0), length * 0.6, style.color()));
    _painter.drawRoundedRect(body, width * 0.4, width * 0.4);
    _painter.setPen(Qt::NoPen);
    // The popsicle's accent is already the colour of the stick, so its specks are white instead.
    _painter.setBrush(withAlpha(popsicle ? QColor(Qt::white) : style.accent(), 110));
    for (int i = 0; i < 20; ++i) {
        _painter.drawEllipse(QPointF(body.left() + body.width() * _random.generateDouble(), jitter(width * 0.35)), 3, 2);
    }
}

void FoodPainter::nuts(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 16; ++i) {
        _painter.save();
        _painter.translate(spot(centre, radius * 0.65));
        _painter.rotate(_random.bounded(360));
        const double s = radius * 0.22;
        QPainterPath nut;
        nut.moveTo(-s, 0);
        // The two curves bulge by slightly different amounts at either end, so the nuts do not
        // look like plain ellipses. The second returns to the starting point.
        nut.cubicTo(-s * 0.6, -s * 0.65, s * 0.6, -s * 0.6, s, 0);
        nut.cubicTo(s * 0.6, s * 0.6, -s * 0.6, s * 0.65, -s, 0);
        const QColor color = shade(style.color(), int(jitter(10)));
        _painter.setPen(QPen(shade(color, -35), 1));
        _painter.setBrush(dome(QPointF(), s, color));
        _painter.drawPath(nut);
        _painter.setPen(QPen(withAlpha(style.accent(), 170), 1.2));
        _painter.drawLine(QPointF(-s * 0.6, 0), QPointF(s * 0.6, 0));
        _painter.restore();
    }
}

void FoodPainter::chocolate(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 4; ++i) {
        _painter.save();
        // Integer arithmetic makes a two by two grid: i % 2 is the column and i / 2 the row, each
        // giving an offset of -0.275 or 0.275 of the radius.
        _painter.translate(centre + QPointF((i % 2 - 0.5) * radius * 0.55, (i / 2 - 0.5) * radius * 0.55));
        _painter.rotate(jitter(20));
        const double s = radius * 0.45;
        _painter.setPen(QPen(shade(style.color(), -20), 1.5));
        // Here the accent fills the piece and the main colour only tints the edge, the reverse of
        // most recipes.
        _painter.setBrush(dome(QPointF(), s, style.accent()));
        _painter.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), 4, 4);
        _painter.setPen(QPen(withAlpha(Qt::white, 40), 2));
        _painter.drawLine(QPointF(-s * 0.3, -s * 0.3), QPointF(s * 0.3, -s * 0.3));
        _painter.restore();
    }
}

void FoodPainter::wholeFruit(const FoodStyle& style, QPointF centre, double radius, int pieces)
{
    // Pieces below 1 still draw one fruit, and more than 2 are drawn as two.
    const int count = qBound(1, pieces, 2);
    // The kind of fruit is told from its accent colour, so both values have to match the styles
    // exactly.
    const bool citrus = style.accent() == QColor("#ffcc80");
    const bool pear = style.accent() == QColor("#8d6e27");
    for (int i = 0; i < count; ++i) {
        // Two fruits sit about 0.45 of the radius from the centre with a radius of 0.5, so
        // together they reach roughly 0.95.
        const QPointF at = count == 1 ? centre : centre + QPointF((i ? 1 : -1) * radius * 0.42, (i ? 0.15 : -0.15) * radius);
        const double r = radius * (count == 1 ? 0.72 : 0.5);
        _painter.setPen(QPen(shade(style.color(), -35), 1.5));
        _painter.setBrush(dome(at, r, style.color()));
        if (pear) {
            QPainterPath body;
            body.addEllipse(at + QPointF(0, r * 0.2), r * 0.8, r * 0.75);
            body.addEllipse(at + QPointF(0, -r * 0.45), r * 0.5, r * 0.5);
            // A wide ellipse below and a narrow one above overlap; simplified() merges them into a
            // path without crossing edges.
            _painter.drawPath(body.simplified());
        } else {
            _painter.drawEllipse(at, r, r);
        }
        if (citrus) {
            // peel texture
            _painter.setPen(Qt::NoPen);
            _painter.setBrush(withAlpha(shade(style.color(), -15), 120));
            for (int d = 0; d < 30; ++d) {
                _painter.drawEllipse(spot(at, r * 0.9), 1.6, 1.6);
            }
            _painter.setBrush(shade(style.color(), -30));
            _painter.drawEllipse(at, r * 0.06, r * 0.06);
        } else {
            // stem and leaf
            const QPointF top = at + QPointF(0, pear ? -r * 0.9 : -r * 0.15);
            _painter.setPen(QPen(QColor("#6d4c2f"), r * 0.07, Qt::SolidLine, Qt::RoundCap));
            // The stem leans slightly to the right. On a pear it starts close to the top of the
            // upper ellipse, on other fruit inside the disc, as if seen a little from above.
            _painter.drawLine(top, top + QPointF(r * 0.08, -r * 0.2));
            // This accent value, or a pear, gives a leaf in a fixed green. Any other valid accent
            // becomes a blush on the side away from the light, and without a valid accent there is
            // neither.
            if (style.accent() == QColor("#7cb342") || pear) {
                _painter.save();
                _painter.translate(top + QPointF(r * 0.1, -r * 0.18));
                _painter.rotate(-25);
                _painter.setPen(QPen(QColor("#4e7a22"), 1));
                _painter.setBrush(QColor("#7cb342"));
                _painter.drawEllipse(QPointF(r * 0.22, 0), r * 0.24, r * 0.1);
                _painter.restore();
            } else if (style.accent().isValid()) {
                // blush
                _painter.setPen(Qt::NoPen);
                _painter.setBrush(withAlpha(style.accent(), 90));
                _painter.drawEllipse(at + QPointF(r * 0.25, r * 0.2), r * 0.45, r * 0.4);
            }
        }
        // The highlight comes last, over peel, leaf or blush, and leaves the pen off; the next
        // fruit sets its own pen and brush again.
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(withAlpha(Qt::white, 110));
        _painter.drawEllipse(at + QPointF(-r * 0.38, -r * 0.35), r * 0.16, r * 0.1);
    }
}

void FoodPainter::wedges(const FoodStyle& style, QPointF centre, double radius)
{
    for (int i = 0; i < 2; ++i) {
        _painter.save();
        _painter.translate(centre + QPointF((i - 0.5) * radius * 0.55, (i - 0.5) * radius * 0.25));
        _painter.rotate(-30 + i * 70);
        const double r = radius * 0.55;
        const QRectF box(-r, -r, 2 * r, 2 * r);
        // The main colour serves as the rind and the accent as the flesh.
        _painter.setPen(QPen(shade(style.color(), -25), r * 0.12));
        _painter.setBrush(style.accent());
        // Draws the upper half of the circle, from 0 to 180 degrees in sixteenths of a degree.
        _painter.drawPie(box, 0, 180 * 16);
        _painter.setPen(QPen(withAlpha(shade(style.color(), -10), 200), 1.5));
        for (int s = 1; s < 4; ++s) {
            // The three lines stand at 45, 90 and 135 degrees and divide the half circle into four
            // segments. The negated sine points them upwards into the half that was filled.
            const double a = M_PI * s / 4;
            _painter.drawLine(QPointF(), QPointF(std::cos(a), -std::sin(a)) * r * 0.85);
        }
        _painter.restore();
    }
}

// Uses a fixed tilt and no random numbers, so the same style and radius give the same picture.
void FoodPainter::avocado(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-25);
    const double r = radius * 0.75;
    QPainterPath body;
    body.addEllipse(QPointF(0, r * 0.15), r * 0.75, r * 0.8);
    body.addEllipse(QPointF(0, -r * 0.35), r * 0.55, r * 0.6);
    // As with the pear, merging the two ellipses leaves a path without crossing edges, so one pen
    // stroke in the accent colour can serve as the skin.
    body = body.simplified();
    _painter.setPen(QPen(style.accent(), r * 0.1));
    // The flesh needs its own gradient because it is palest around the stone; dome() would put the
    // bright spot at the upper left.
    QRadialGradient flesh(QPointF(0, 0), r, QPointF(0, -r * 0.1));
    flesh.setColorAt(0, QColor("#eef5b8"));
    flesh.setColorAt(0.7, style.color());
    flesh.setColorAt(1, shade(style.color(), -20));
    _painter.setBrush(flesh);
    _painter.drawPath(body);
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(dome(QPointF(0, r * 0.1), r * 0.35, QColor("#7b4a2a")));
    _painter.drawEllipse(QPointF(0, r * 0.1), r * 0.33, r * 0.36);
}

void FoodPainter::potato(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(-15);
    const double w = radius * 0.95;
    const double h = radius * 0.65;
    _painter.setPen(QPen(shade(style.color(), -35), 2));
    _painter.setBrush(dome(QPointF(), w, style.color()));
    _painter.drawEllipse(QPointF(), w, h);
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(dome(QPointF(), w * 0.7, style.accent()));
    // The wobbly patch in the accent colour reaches at most about 0.56 of the radius, less than
    // the 0.65 of the potato's short half axis, so skin remains visible all round.
    _painter.drawPath(blob(QPointF(), h * 0.75, _random, 0.15, 12));
}

void FoodPainter::cheeseSlice(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(15 + jitter(10));
    const double s = radius * 1.1;
    _painter.setPen(QPen(style.accent(), 1.5));
    _painter.setBrush(dome(QPointF(), s, style.color()));
    _painter.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), 4, 4);
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(shade(style.accent(), 5));
    for (int i = 0; i < 6; ++i) {
        const double r = s * (0.04 + 0.05 * _random.generateDouble());
        // A hole is centred at most 0.38 of s from the middle along each axis and its radius stays
        // below 0.09. The sum of 0.47 is under half the side, so no hole breaks the edge.
        _painter.drawEllipse(QPointF(jitter(s * 0.38), jitter(s * 0.38)), r, r);
    }
}

void FoodPainter::cheeseWedge(const FoodStyle& style, QPointF centre, double radius)
{
    _painter.translate(centre);
    _painter.rotate(jitter(30));
    const double r = radius * 0.9;
    const QRectF box(-r, -r, 2 * r, 2 * r);
    _painter.setPen(QPen(QColor("#c9ced6"), r * 0.08));
    _painter.setBrush(dome(QPointF(), r, style.color()));
    // The sector covers 20 to 80 degrees. Moving the box moves its tip as well, from the origin to
    // the left and slightly up.
    _painter.drawPie(box.translated(-r * 0.3, -r * 0.1), 20 * 16, 60 * 16);
}
