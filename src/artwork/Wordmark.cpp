/*
 * Draws the logo from back to front: disc, ring and plum first, then the two words below them.
 * Coordinates are in units of a fixed design sheet, and a single translate and scale maps that
 * sheet into the caller's box, so sizes, outlines and shadow offsets given here are sheet units,
 * not box units. The painter's state is saved at the start and restored at the end.
 */
#include "artwork/Wordmark.h"

#include "artwork/ArtPalette.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Designed on a 520 x 430 sheet and scaled to the box.
constexpr qreal SHEET_WIDTH = 520;
constexpr qreal SHEET_HEIGHT = 430;

}

void Wordmark::paint(QPainter& painter, const QRectF& box)
{
    // The smaller ratio keeps the proportions and fits both ways: a 260 x 430 box gives min(0.5,
    // 1) = 0.5, a 260 x 215 logo with 107.5 free above and below.
    const qreal scale = std::min(box.width() / SHEET_WIDTH, box.height() / SHEET_HEIGHT);
    painter.save();
    // Must come before the scale, because the offset is worked out in the caller's units.
    painter.translate(box.center().x() - SHEET_WIDTH * scale / 2, box.center().y() - SHEET_HEIGHT * scale / 2);
    painter.scale(scale, scale);

    // Emblem: a white disc with a green ring, holding the plum.
    const QPointF emblem(SHEET_WIDTH / 2, 92);
    QPainterPath disc;
    disc.addEllipse(emblem, 84, 84);
    ShapeEffects::softShadow(painter, disc, QPointF(0, 6), ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 90), 10);
    // The gradient's centre lies up and to the left, so the disc looks lit from there.
    QRadialGradient discFill(emblem - QPointF(25, 30), 130);
    discFill.setColorAt(0, Qt::white);
    discFill.setColorAt(1, ArtPalette::GREEN_PALE);
    painter.fillPath(disc, discFill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::GREEN_MID, 7));
    // The 7-wide pen on radius 80 covers 76.5 to 83.5, just inside the disc's edge at 84.
    painter.drawEllipse(emblem, 80, 80);
    painter.setPen(Qt::NoPen);
    FoodMotifs::plum(painter, emblem + QPointF(0, 16), 50);

    Lettering::Style name;
    name.fill = Qt::white;
    name.outline = ArtPalette::PURPLE;
    name.outlineWidth = 6;
    name.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 140);
    name.glowWidth = 8;
    name.shadow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 170);
    name.shadowOffset = QPointF(0, 6);
    Lettering::display(painter, QRectF(0, 186, SHEET_WIDTH, 80), Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("Plumleaf"), Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 92), name);

    Lettering::Style diva;
    diva.fill = ArtPalette::PURPLE;
    diva.outline = Qt::white;
    diva.outlineWidth = 8;
    diva.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 120);
    diva.glowWidth = 10;
    diva.shadow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 150);
    diva.shadowOffset = QPointF(0, 7);
    QFont divaFont = Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 150);
    divaFont.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    Lettering::display(painter, QRectF(0, 276, SHEET_WIDTH, 130), Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("DIVA"), divaFont, diva);
    painter.restore();
}
