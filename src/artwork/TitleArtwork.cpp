#include "artwork/TitleArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"
#include "artwork/Wordmark.h"
#include "utils/ResizeUtils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Shown at y -40, so clip y 40 is the top of the screen; the sponsor's
// caption sits at screen y 660 and its picture below it. Designed on the canvas,
// the panel carries on down to the bottom of the tallest phones.
const QSizeF BACKGROUND_SIZE(640, 1176);
constexpr qreal SCREEN_TOP = 40;
const QSizeF BACKGROUND_EXTENT(640, SCREEN_TOP + ResizeUtils::TALLEST_CANVAS_HEIGHT);

// On phones taller than the canvas the burst grows by the extra height, with the wordmark and
// the tagline in its middle, and the sponsor panel keeps its size at the foot.
qreal panelTop()
{
    return SCREEN_TOP + 636 + ResizeUtils::extraHeight();
}

void tagline(QPainter& painter, qreal y)
{
    const QRectF band(110, y, 420, 52);
    QPainterPath ribbon;
    ribbon.addRoundedRect(band, 26, 26);
    ShapeEffects::softShadow(painter, ribbon, QPointF(0, 4), ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 90), 6);
    ShapeEffects::fillVertical(painter, ribbon, QColor(0x7E, 0x50, 0xAE), ArtPalette::PURPLE_DARK);
    ShapeEffects::gloss(painter, band, 26, 0.25);
    Lettering::Style text;
    text.fill = Qt::white;
    text.glow = ArtPalette::PURPLE_GLOW;
    text.glowWidth = 4;
    Lettering::display(painter, band, Qt::AlignCenter, QStringLiteral("Your Diet Plan Companion"),
                       Lettering::font(ArtPalette::DISPLAY_FONT, 30), text);
}

// The panel's outline: a gentle arch at the top, straight down to bottom.
QPainterPath panelDownTo(qreal bottom)
{
    const qreal top = panelTop();
    QPainterPath panel;
    panel.moveTo(0, top + 20);
    panel.cubicTo(160, top - 12, 480, top - 12, 640, top + 20);
    panel.lineTo(640, bottom);
    panel.lineTo(0, bottom);
    panel.closeSubpath();
    return panel;
}

void sponsorPanel(QPainter& painter)
{
    const qreal top = panelTop();
    ShapeEffects::softShadow(painter, panelDownTo(BACKGROUND_EXTENT.height()), QPointF(0, -4),
                             QColor(0x4C, 0x69, 0x0C, 80), 10);
    // White behind the sponsor picture, warming to pale green at the foot of the canvas and
    // pale green on below it: one fill, so no row where two edges meet lets the burst through.
    const QPainterPath panel = panelDownTo(BACKGROUND_EXTENT.height());
    QLinearGradient warming(0, panel.boundingRect().top(), 0, BACKGROUND_SIZE.height() + ResizeUtils::extraHeight());
    warming.setColorAt(0, Qt::white);
    warming.setColorAt(1, ArtPalette::GREEN_PALE);
    painter.fillPath(panel, warming);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::GREEN_MID, 5));
    QPainterPath edge;
    edge.moveTo(0, top + 20);
    edge.cubicTo(160, top - 12, 480, top - 12, 640, top + 20);
    painter.drawPath(edge);
    painter.setPen(Qt::NoPen);
    // Sprigs on the panel's shoulders.
    FoodMotifs::leaf(painter, QPointF(40, top + 8), 70, -150, ArtPalette::LEAF);
    FoodMotifs::leaf(painter, QPointF(40, top + 8), 60, -105, ArtPalette::LEAF_DARK.lighter(125));
    FoodMotifs::leaf(painter, QPointF(600, top + 8), 70, -30, ArtPalette::LEAF);
    FoodMotifs::leaf(painter, QPointF(600, top + 8), 60, -75, ArtPalette::LEAF_DARK.lighter(125));

    // A little harvest along the bottom edge of the screen.
    const qreal foot = SCREEN_TOP + ResizeUtils::canvasRect().height() - 46;
    FoodMotifs::leaf(painter, QPointF(-6, foot + 30), 90, -25, ArtPalette::LEAF);
    FoodMotifs::citrusSlice(painter, QPointF(92, foot), 30, ArtPalette::ORANGE);
    FoodMotifs::tomato(painter, QPointF(168, foot + 10), 22);
    FoodMotifs::plum(painter, QPointF(320, foot + 6), 30);
    FoodMotifs::berries(painter, QPointF(468, foot + 10), 12);
    FoodMotifs::citrusSlice(painter, QPointF(548, foot), 30, ArtPalette::LEMON);
    FoodMotifs::leaf(painter, QPointF(646, foot + 30), 90, -155, ArtPalette::LEAF);
}

void paintBackground(QPainter& painter)
{
    const qreal groupTop = SCREEN_TOP + ResizeUtils::extraHeight() / 2;
    Sunburst::paint(painter, QRectF(QPointF(0, 0), BACKGROUND_SIZE), QRectF(QPointF(0, 0), BACKGROUND_EXTENT),
                    QPointF(320, groupTop + 290), Sunburst::green());
    Wordmark::paint(painter, QRectF(40, groupTop + 70, 560, 430));
    tagline(painter, groupTop + 530);
    sponsorPanel(painter);
}

}

void TitleArtwork::registerAssets()
{
    // It strokes no line narrower than a unit and fills no turned rectangle: it may be
    // painted in bands.
    Artwork::add(QStringLiteral("BackgroundTitleScreen_spr"), BACKGROUND_EXTENT, paintBackground);
}
