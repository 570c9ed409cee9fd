/*
 * Paints the two splash pictures and the gradient that continues below them, in canvas units with
 * the origin at the top left. Both splashes start with splashFrame, which fills the whole canvas,
 * and then put their motifs over it. registerAssets hands each painting function to Artwork with a
 * name and the size it is laid out for.
 */
#include "artwork/InfoArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/BookCover.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The More screen's rows start 510 units down, right under the splash; the
// help rows follow the splash the same way. The title bar covers the top 108,
// so the pictures sit between y 130 and the caption at y 410.
const QSizeF SPLASH_SIZE(640, 510);
// The gradient fills the rest of the canvas below the splash.
const QSizeF GRADIENT_SIZE(640, 1136 - 510);

// Burst, caption and a wavy lower edge that runs into the gradient's colour.
void splashFrame(QPainter& painter, const QString& caption)
{
    const QRectF area(QPointF(0, 0), SPLASH_SIZE);
    Sunburst::paint(painter, area, QPointF(320, 290), Sunburst::green());

    Lettering::Style style;
    style.fill = ArtPalette::PURPLE;
    style.outline = Qt::white;
    style.outlineWidth = 5;
    style.shadow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 80);
    style.shadowOffset = QPointF(0, 4);
    // Lettering::display does not shrink text, so a caption too wide for 640 units would run off
    // the canvas unless its font went through Lettering::fitted first.
    Lettering::display(painter, QRectF(0, 410, 640, 50), Qt::AlignCenter, caption,
                       Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 44), style);

    // The edge swings between about y 483 and 491, clear of the caption's box, which ends at 460.
    // The last rows are therefore solid colour across the full width.
    QPainterPath wave;
    wave.moveTo(0, 488);
    wave.cubicTo(200, 470, 440, 506, 640, 484);
    wave.lineTo(640, SPLASH_SIZE.height());
    wave.lineTo(0, SPLASH_SIZE.height());
    wave.closeSubpath();
    painter.fillPath(wave, ArtPalette::GREEN_PALE);
}

// Changes pen and brush without saving them and leaves both off.
void helpBadge(QPainter& painter, const QPointF& centre, qreal r)
{
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    ShapeEffects::softShadow(painter, disc, QPointF(0, 8), QColor(0x2F, 0x45, 0x05, 90), 12);
    QRadialGradient fill(centre - QPointF(r * 0.3, r * 0.35), r * 1.5);
    fill.setColorAt(0, ArtPalette::GREEN_MID);
    fill.setColorAt(1, ArtPalette::GREEN);
    painter.fillPath(disc, fill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 210), r * 0.07));
    painter.drawEllipse(centre, r * 0.86, r * 0.86);
    painter.setPen(Qt::NoPen);
    Lettering::Style mark;
    mark.fill = Qt::white;
    mark.shadow = ArtPalette::GREEN_DARK;
    mark.shadowOffset = QPointF(0, 5);
    // The box is the disc's bounding square, and display centres by cap height, so the mark sits
    // in the middle. For r = 92 the font is 124 pixels.
    Lettering::display(painter, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                       QStringLiteral("?"), Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, int(r * 1.35)), mark);
}

void paintHelpSplash(QPainter& painter)
{
    splashFrame(painter, QStringLiteral("We're here to help!"));
    painter.save();
    painter.translate(205, 270);
    painter.rotate(-6);
    // The box is centred on the origin, so the tilt turns the book about its own middle, which
    // translate put at (205, 270).
    BookCover::paint(painter, QRectF(-100, -130, 200, 260));
    painter.restore();
    helpBadge(painter, QPointF(440, 262), 92);
    FoodMotifs::leaf(painter, QPointF(520, 340), 70, -20, ArtPalette::LEAF);
    FoodMotifs::leaf(painter, QPointF(520, 340), 60, 30, ArtPalette::LEAF_DARK.lighter(125));
    FoodMotifs::citrusSlice(painter, QPointF(92, 372), 30, ArtPalette::LEMON);
}

void paintMoreSplash(QPainter& painter)
{
    splashFrame(painter, QStringLiteral("Fresh ideas from Plumleaf"));
    FoodMotifs::plate(painter, QPointF(120, 300), 72, 1);
    FoodMotifs::plate(painter, QPointF(520, 300), 72, 4);
    // The rim's overhang makes the basket span about x 193 to 447, just between the plates' edges
    // at 192 and 448. Widening any of them makes them overlap.
    FoodMotifs::basket(painter, QRectF(200, 150, 240, 240));
}

void paintGradient(QPainter& painter)
{
    const QRectF area(QPointF(0, 0), GRADIENT_SIZE);
    QLinearGradient fade(area.topLeft(), area.bottomLeft());
    // Must stay the colour of the wave in splashFrame, or a seam shows where the two pictures
    // meet. White is reached after about 344 of the 626 units.
    fade.setColorAt(0, ArtPalette::GREEN_PALE);
    fade.setColorAt(0.55, Qt::white);
    fade.setColorAt(1, Qt::white);
    painter.fillRect(area, fade);
}

}

void InfoArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("HelpSplashImage_spr"), SPLASH_SIZE, paintHelpSplash);
    Artwork::add(QStringLiteral("MoreSplashImage_spr"), SPLASH_SIZE, paintMoreSplash);
    Artwork::add(QStringLiteral("LightBackgroundGradient_spr"), GRADIENT_SIZE, paintGradient);
}
