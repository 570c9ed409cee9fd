#include "artwork/IntroArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/BookCover.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Sunburst.h"

#include <QPainter>

namespace {

// Raised by 40 units on the screen, so it reaches 40 units past the canvas.
const QSizeF BACKGROUND_SIZE(640, 1176);
// The book sits between the question (bottom near y 210) and the first
// button (top at 72.3 % of the height), about 610 units.
const QSizeF BOOK_LARGE_SIZE(430, 561);

void paintBackground(QPainter& painter)
{
    const QRectF area(QPointF(0, 0), BACKGROUND_SIZE);
    // The burst centres behind the book, which the screen centres near y 515.
    Sunburst::paint(painter, area, QPointF(320, 555), Sunburst::sunny());

    // Sprigs in the lower corners frame the two answer buttons.
    FoodMotifs::leaf(painter, QPointF(-10, 1130), 120, -40, ArtPalette::LEAF);
    FoodMotifs::leaf(painter, QPointF(-10, 1130), 100, -80, ArtPalette::LEAF_DARK.lighter(125));
    FoodMotifs::plum(painter, QPointF(62, 1120), 34, false);
    FoodMotifs::leaf(painter, QPointF(650, 1130), 120, -140, ArtPalette::LEAF);
    FoodMotifs::leaf(painter, QPointF(650, 1130), 100, -100, ArtPalette::LEAF_DARK.lighter(125));
    FoodMotifs::citrusSlice(painter, QPointF(582, 1122), 34, ArtPalette::ORANGE);
}

}

void IntroArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("BackgroundIntro_spr"), BACKGROUND_SIZE, paintBackground);
    Artwork::add(QStringLiteral("BookLarge_bm"), BOOK_LARGE_SIZE,
                 [](QPainter& painter) { BookCover::paint(painter, QRectF(QPointF(0, 0), BOOK_LARGE_SIZE)); });
}
