/*
 * Draws the stars, round badges, row arrow and close button as vector shapes, each in the
 * coordinates of its own small canvas, and registers them by name and size. The stars all come
 * from one path builder and one stroke function, which the badges reuse on top of a shaded disc.
 * Badges and close button derive their geometry from the size constants, while the plain stars and
 * the arrow have fixed coordinates that must be adapted by hand if their canvas changes.
 */
#include "artwork/MealsArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/ShapeEffects.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Rows are 224 high; the arrow sits 10 units from the right edge.
const QSizeF ROW_ARROW_SIZE(20, 34);
// The favourites tab is 96 × 81; the star is centred in it.
const QSizeF MENU_STAR_SIZE(48, 46);
// Drawn in the blank gap of the no-favourites prompt's second line.
const QSizeF MODAL_STAR_SIZE(34, 33);
// Over the thumbnail's lower right corner, its own corner at (200, 200) of the row.
const QSizeF ROW_BADGE_SIZE(54, 54);
// The detail screen's toggle; its hit area is 64 × 64 around its centre.
const QSizeF DETAIL_BADGE_SIZE(64, 64);
// On the option panel's top right corner, centred on it.
const QSizeF CLOSE_BUTTON_SIZE(58, 58);

const QColor STAR_GOLD(0xF6, 0xC3, 0x3B);
const QColor STAR_GOLD_DARK(0xE0, 0x9A, 0x1C);

// A five-pointed star with softly rounded points, centred on centre.
QPainterPath star(const QPointF& centre, qreal outer, qreal inner)
{
    QPainterPath path;
    // Ten corners 36 degrees apart alternate between the two radii. The start at -90 degrees is
    // straight up because y grows downwards: with centre (24, 25) and outer radius 21 the first
    // corner is (24, 4).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point(centre.x() + r * qCos(angle), centre.y() + r * qSin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // Closing the path makes the stroke join at the top point as at the other corners instead of
    // ending there twice.
    path.closeSubpath();
    return path;
}

// The pen straddles the outline, so the star grows by half the width on the outside. The pen and
// brush stay set on the painter afterwards.
void strokeStar(QPainter& painter, const QPainterPath& shape, const QColor& fill, const QColor& edge, qreal width)
{
    painter.setPen(ShapeEffects::roundPen(edge, width));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void paintRowArrow(QPainter& painter)
{
    // The points leave a margin of 4 on the left, top and bottom, enough for half of the 4.5 wide
    // pen.
    ShapeEffects::strokeChevron(painter, QPointF(4, 4), QPointF(16, 17), QPointF(4, 30),
                                ShapeEffects::roundPen(ArtPalette::ICON_GREY, 4.5));
}

void paintMenuStarOn(QPainter& painter)
{
    // A star reaches further up from its centre than down: here from 4 to about 42. Its centre
    // therefore sits at 25, so that the shape is in the middle, 23, of the 46 high canvas.
    const QPainterPath shape = star(QPointF(24, 25), 21, 9.5);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 2), ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 70), 3);
    strokeStar(painter, shape, ArtPalette::PURPLE, ArtPalette::PURPLE_DARK, 2.5);
}

void paintMenuStarOff(QPainter& painter)
{
    // The radius is 1 smaller than that of the filled star, but the wider pen makes up for most of
    // it: 20 + 1.6 against 21 + 1.25. The two states look nearly the same size.
    strokeStar(painter, star(QPointF(24, 25), 20, 9), Qt::white, ArtPalette::ICON_GREY, 3.2);
}

void paintModalStar(QPainter& painter)
{
    strokeStar(painter, star(QPointF(17, 17.5), 15, 6.8), ArtPalette::PURPLE, ArtPalette::PURPLE_DARK, 1.8);
}

// A round badge with a white rim and a star in the middle.
void badge(QPainter& painter, const QSizeF& size, const QColor& disc, const QColor& starFill, const QColor& starEdge)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    // The 4 units left around the disc hold the outer half of the rim and the shadow. The row
    // badge gets r = 23, the detail badge 28. Only the width is used, so size should be square.
    const qreal r = size.width() / 2 - 4;
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    ShapeEffects::softShadow(painter, circle, QPointF(0, 2.5), QColor(0, 0, 0, 80), 3);
    // The highlight lies up and to the left of the middle, and the plain disc colour is reached
    // only at 1.6 r from it, which makes the badge look domed.
    QRadialGradient fill(centre - QPointF(r * 0.35, r * 0.4), r * 1.6);
    fill.setColorAt(0, disc.lighter(125));
    fill.setColorAt(1, disc);
    painter.setPen(QPen(Qt::white, r * 0.12));
    painter.setBrush(fill);
    painter.drawEllipse(centre, r, r);
    strokeStar(painter, star(centre + QPointF(0, r * 0.04), r * 0.62, r * 0.28), starFill, starEdge, r * 0.06);
}

void paintRowBadge(QPainter& painter)
{
    badge(painter, ROW_BADGE_SIZE, ArtPalette::PURPLE, STAR_GOLD, STAR_GOLD_DARK);
}

void paintDetailBadgeOn(QPainter& painter)
{
    badge(painter, DETAIL_BADGE_SIZE, ArtPalette::PURPLE, STAR_GOLD, STAR_GOLD_DARK);
}

// Same size and geometry as the lit badge, so toggling changes colours only and nothing moves.
void paintDetailBadgeOff(QPainter& painter)
{
    badge(painter, DETAIL_BADGE_SIZE, QColor(0x8E, 0x8A, 0x94), Qt::white, QColor(0xE4, 0xE1, 0xE8));
}

void paintCloseButton(QPainter& painter)
{
    const QPointF centre(CLOSE_BUTTON_SIZE.width() / 2, CLOSE_BUTTON_SIZE.height() / 2);
    const qreal r = CLOSE_BUTTON_SIZE.width() / 2 - 4;
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    ShapeEffects::softShadow(painter, circle, QPointF(0, 2.5), QColor(0, 0, 0, 90), 3);
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(ArtPalette::PURPLE);
    painter.drawEllipse(centre, r, r);
    // With r = 25 each arm goes 10.5 units across and down, about 14.8 along the diagonal. The
    // round cap adds 2.5, which keeps the cross well inside the white rim.
    const qreal arm = r * 0.42;
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
}

}

// Each canvas size here must be the one its painter was laid out for. The tour also asks for
// DetailFavoriteIconOn_spr by name.
void MealsArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("MenuListItemArrow_spr"), ROW_ARROW_SIZE, paintRowArrow);
    Artwork::add(QStringLiteral("MenuFavoriteOn_spr"), MENU_STAR_SIZE, paintMenuStarOn);
    Artwork::add(QStringLiteral("MenuFavoriteOff_spr"), MENU_STAR_SIZE, paintMenuStarOff);
    Artwork::add(QStringLiteral("MenuListModalStar_spr"), MODAL_STAR_SIZE, paintModalStar);
    Artwork::add(QStringLiteral("FavoriteIcon_spr"), ROW_BADGE_SIZE, paintRowBadge);
    Artwork::add(QStringLiteral("DetailFavoriteIconOn_spr"), DETAIL_BADGE_SIZE, paintDetailBadgeOn);
    Artwork::add(QStringLiteral("DetailFavoriteIconOff_spr"), DETAIL_BADGE_SIZE, paintDetailBadgeOff);
    Artwork::add(QStringLiteral("DetailOptionCloseButton_spr"), CLOSE_BUTTON_SIZE, paintCloseButton);
}
