#include "artwork/HomeArtwork.h"

#include "artwork/Artwork.h"
#include "artwork/BookCover.h"

namespace {

// The menu column starts at y 476.6, so the book and its shadow end above it;
// the top margin keeps it clear of the status bar.
const QSizeF BOOK_SMALL_SIZE(340, 462);
const QRectF BOOK_SMALL_BOX(0, 16, 340, 444);

}

void HomeArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("BookSmall_bm"), BOOK_SMALL_SIZE,
                 [](QPainter& painter) { BookCover::paint(painter, BOOK_SMALL_BOX); });
}
