#include "artwork/IntroArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/BookCover.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Sunburst.h"
#include "utils/ResizeUtils.h"

#include <QPainter>

namespace {

// Raised by 40 device pixels on the screen: 40 units at full scale, up to 120 on
// screens a third as wide as the canvas. The burst carries on down to the bottom of
// the tallest phones.
const QSizeF BACKGROUND_SIZE(640, 1136 + 120);
const QSizeF BACKGROUND_EXTENT(640, ResizeUtils::TALLEST_CANVAS_HEIGHT + 120);
// The sprigs stand 40 units below the visible bottom, which the raise brings up to the screen edge.
constexpr qreal SPRIG_RAISE = 40;
// The book sits between the question (bottom near y 210) and the first
// button (top at 72.3 % of the height), about 610 units.
const QSizeF BOOK_LARGE_SIZE(430, 561);

void paintBackground(QPainter& painter)
{
    // The burst centres behind the book, which the screen centres near y 515.
    Sunburst::paint(painter, QRectF(QPointF(0, 0), BACKGROUND_SIZE), QRectF(QPointF(0, 0), BACKGROUND_EXTENT),
                    QPointF(320, 555), Sunburst::sunny());

    // Sprigs in the lower corners frame the two answer buttons.
    const qreal bottom = ResizeUtils::canvasRect().height() + SPRIG_RAISE;
    FoodMotifs::leaf(painter, QPointF(-6, bottom - 10), 150, -62, ArtPalette::LEAF_DARK.lighter(120));
    FoodMotifs::leaf(painter, QPointF(-6, bottom - 10), 130, -28, ArtPalette::LEAF);
    FoodMotifs::plum(painter, QPointF(78, bottom - 60), 38, false);
    FoodMotifs::leaf(painter, QPointF(646, bottom - 10), 150, -118, ArtPalette::LEAF_DARK.lighter(120));
    FoodMotifs::leaf(painter, QPointF(646, bottom - 10), 130, -152, ArtPalette::LEAF);
    FoodMotifs::citrusSlice(painter, QPointF(566, bottom - 58), 36, ArtPalette::ORANGE);
}

}

void IntroArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("BackgroundIntro_spr"), BACKGROUND_EXTENT, paintBackground);
    Artwork::add(QStringLiteral("BookLarge_bm"), BOOK_LARGE_SIZE,
                 [](QPainter& painter) { BookCover::paint(painter, QRectF(QPointF(0, 0), BOOK_LARGE_SIZE)); });
}
