/*
 * Paints four full marketing pages and a set of small retailer buttons, and hands each to the
 * asset registry under its name. A page painter lays down the background with its headline first,
 * then pictures from back to front, then the text and the swipe hint, since later painting covers
 * earlier. The buttons are separate assets, so the last page paints only the shelf they lie on and
 * has to agree with their size and spacing through the constants below. Nothing is drawn during
 * registration here; the painters are passed on as callables.
 */
#include "artwork/MarketingArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/BookCover.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"
#include "artwork/TourPage.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The screen scales each button to 92 % and sets them 233 units apart in two
// columns and 142 units apart in rows, starting 352 units down the last page.
const QSizeF RETAILER_SIZE(240, 120);
constexpr qreal RETAILERS_TOP = 352;
// The lower edge of the fourth row of buttons: 426 is three row steps of 142 and 120 * 0.92 is a
// scaled button's height, so 352 + 426 + 110.4 gives 888.4. The shelf and the closing text of page
// 4 are placed from it.
constexpr qreal RETAILERS_BOTTOM = RETAILERS_TOP + 426 + 120 * 0.92;
// Shared by the four pages, so the hint stays at the same height from one page to the next.
constexpr qreal HINT_Y = 1090;

// Keeps the asset's identity apart from its wording, so the painted name can change without
// changing the name the asset is registered under.
struct Retailer
{
    // Appended to "Marketing_" to form the asset name; it is not painted.
    QString code;
    QString name;
};

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// while the program runs.
const QList<Retailer>& retailers()
{
    // Page 4 counts on seven entries: two columns hold six in three full rows, and the seventh
    // starts the fourth row.
    static const QList<Retailer> list{
        {QStringLiteral("Amazon"), QStringLiteral("Amazon")},
        {QStringLiteral("BarnesAndNoble"), QStringLiteral("Barnes & Noble")},
        {QStringLiteral("BAM"), QStringLiteral("Books-A-Million")},
        {QStringLiteral("IndieBound"), QStringLiteral("IndieBound")},
        {QStringLiteral("Powells"), QStringLiteral("Powell's")},
        {QStringLiteral("Walmart"), QStringLiteral("Walmart")},
        {QStringLiteral("Target"), QStringLiteral("Target")},
    };
    return list;
}

// Works in the button's own units of 240 x 120, before the screen scales it.
void paintRetailer(QPainter& painter, const QString& name)
{
    // The plate runs from (4, 3) to (236, 111). The wider margin at the bottom leaves room for the
    // shadow, which is moved 4 units down.
    const QRectF plate = QRectF(QPointF(0, 0), RETAILER_SIZE).adjusted(4, 3, -4, -9);
    QPainterPath shape;
    shape.addRoundedRect(plate, 22, 22);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 4), ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 80), 4);
    ShapeEffects::fillVertical(painter, shape, Qt::white, ArtPalette::LAVENDER);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::PURPLE, 4));
    // The 4-unit pen is centred on its path, so insetting by 2 keeps the whole border inside the
    // plate; the radius drops from 22 to 20 to stay parallel with the plate's corners.
    painter.drawRoundedRect(plate.adjusted(2, 2, -2, -2), 20, 20);
    painter.setPen(Qt::NoPen);

    Lettering::Style caption;
    caption.fill = ArtPalette::GREEN;
    QFont captionFont = Lettering::font(ArtPalette::TEXT_BOLD_FONT, 17);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    // The caption takes the heights 19 to 41 and the name box starts at 43, so the two do not
    // meet.
    Lettering::display(painter, QRectF(plate.left(), plate.top() + 16, plate.width(), 22), Qt::AlignCenter,
                       QStringLiteral("BUY AT"), captionFont, caption);
    Lettering::Style label;
    label.fill = ArtPalette::PURPLE;
    // This leaves 200 units for the name. Longer names are set in a smaller font than 40 pixels by
    // the fitting below instead of running over the border.
    const QRectF nameBox(plate.left() + 16, plate.top() + 40, plate.width() - 32, plate.height() - 52);
    Lettering::display(painter, nameBox, Qt::AlignCenter, name,
                       Lettering::fitted(Lettering::font(ArtPalette::DISPLAY_FONT, 40), name, nameBox.width()), label);
}

// Page 1: the book itself.
void paintMeetTheBook(QPainter& painter)
{
    TourPage::paintBackground(painter, QStringLiteral("Meet the\nPlumleaf Diva"));
    // The food goes down before the cover so that the book overlaps it: the left plate reaches x =
    // 200 while the cover starts at 160.
    FoodMotifs::plate(painter, QPointF(122, 610), 78, 4);
    FoodMotifs::plate(painter, QPointF(522, 470), 70, 1);
    FoodMotifs::leaf(painter, QPointF(560, 700), 80, -60, ArtPalette::LEAF);
    FoodMotifs::citrusSlice(painter, QPointF(110, 390), 38, ArtPalette::LEMON);
    BookCover::paint(painter, QRectF(160, 270, 320, 418));
    TourPage::paintText(painter, QRectF(70, 716, 500, 150),
                        QStringLiteral("A fresh, friendly diet plan built on real food. No fads, no going hungry."),
                        32);
    TourPage::paintCheckItem(painter, 96, 910, 460, QStringLiteral("Simple rules you can live with"));
    TourPage::paintCheckItem(painter, 96, 990, 460, QStringLiteral("Meals the whole family enjoys"));
    TourPage::paintHint(painter, HINT_Y, QStringLiteral("Swipe left to learn more"));
}

// Page 2: the food.
void paintRealFood(QPainter& painter)
{
    TourPage::paintBackground(painter, QStringLiteral("Real Food,\nReal Results"));
    // With a radius of 112 the plates stand 56 units apart across and 26 down.
    const QPointF plates[] = {{180, 390}, {460, 390}, {180, 640}, {460, 640}};
    for (int i = 0; i < 4; ++i) {
        // The loop index also chooses the food, so the four plates show the different choices 0 to
        // 3.
        FoodMotifs::plate(painter, plates[i], 112, i);
    }
    // The point midway between the four plate centres, about 75 units from each plate's edge.
    FoodMotifs::plum(painter, QPointF(320, 515), 44);
    TourPage::paintCheckItem(painter, 80, 820, 480, QStringLiteral("93 tasty meals and snacks"));
    TourPage::paintCheckItem(painter, 80, 900, 480, QStringLiteral("Breakfast, lunch, dinner and snacks"));
    TourPage::paintCheckItem(painter, 80, 980, 480, QStringLiteral("Everyday ingredients, easy recipes"));
    TourPage::paintHint(painter, HINT_Y, QStringLiteral("Swipe left to learn more"));
}

// All measures are fractions of size, so the icon scales as a whole; the card is as wide as size,
// nine tenths as high, and centred on centre.
void calendarIcon(QPainter& painter, const QPointF& centre, qreal size)
{
    const QRectF card(centre.x() - size / 2, centre.y() - size * 0.45, size, size * 0.9);
    QPainterPath shape;
    shape.addRoundedRect(card, size * 0.1, size * 0.1);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 4), QColor(0, 0, 0, 60), 5);
    painter.fillPath(shape, Qt::white);
    QPainterPath top;
    top.addRoundedRect(QRectF(card.left(), card.top(), card.width(), size * 0.26), size * 0.1, size * 0.1);
    // Squares off the header's lower corners: they start curving at 0.16 of the size, and this
    // rectangle covers from 0.14 down to the header's end at 0.26.
    top.addRect(QRectF(card.left(), card.top() + size * 0.14, card.width(), size * 0.12));
    // The two shapes overlap, and a path's default odd-even rule would leave the overlap unfilled.
    // Merging them first gives one solid header.
    painter.fillPath(top.simplified(), ArtPalette::PURPLE);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Marks slots 1, 6 and 11 of the twelve, which fall on a diagonal: second column in
            // the first row, third in the second, fourth in the third.
            const bool planned = (row * 4 + column) % 5 == 1;
            painter.setBrush(planned ? ArtPalette::GREEN : QColor(0xE6, 0xE1, 0xEC));
            painter.drawEllipse(QPointF(card.left() + size * (0.17 + column * 0.22), card.top() + size * (0.39 + row * 0.17)),
                                size * 0.065, size * 0.065);
        }
    }
}

// Page 3: what the app does with the plan.
void paintPlanShopEnjoy(QPainter& painter)
{
    TourPage::paintBackground(painter, QStringLiteral("Plan. Shop. Enjoy."));
    TourPage::paintText(painter, QRectF(70, 256, 500, 110),
                        QStringLiteral("The whole plan, right in your pocket."), 30);
    // Only the wording lives here; the picture for each row is chosen by index in the loop, so
    // reordering the entries means reordering those branches too.
    struct Feature
    {
        QString title;
        QString text;
    };
    const Feature features[] = {
        {QStringLiteral("Plan your week"), QStringLiteral("Put meals and snacks on your own meal calendar.")},
        {QStringLiteral("Shop in a snap"), QStringLiteral("Turn the days you plan into one shopping list.")},
        {QStringLiteral("Enjoy every bite"), QStringLiteral("Keep your favourite meals one tap away.")},
    };
    for (int i = 0; i < 3; ++i) {
        // The centre line of a row: 470, 670 and 870. The disc, heading and text are all placed
        // from it.
        const qreal y = 470 + i * 200;
        const QPointF icon(150, y);
        QPainterPath disc;
        disc.addEllipse(icon, 72, 72);
        painter.fillPath(disc, ArtPalette::GREEN_LIGHT);
        if (i == 0) {
            // At size 100 the card's corners lie about 67 units from the centre, just inside the
            // disc's radius of 72.
            calendarIcon(painter, icon, 100);
        } else if (i == 1) {
            FoodMotifs::basket(painter, QRectF(icon.x() - 62, icon.y() - 66, 124, 124));
        } else {
            FoodMotifs::plate(painter, icon, 60, 5);
        }
        Lettering::Style heading;
        heading.fill = ArtPalette::PURPLE;
        Lettering::display(painter, QRectF(240, y - 64, 330, 44), Qt::AlignLeft | Qt::AlignVCenter, features[i].title,
                           Lettering::font(ArtPalette::DISPLAY_FONT, 40), heading);
        // Starts 2 units below the heading's box and ends at y + 66, so the text block stays
        // within the disc's height of y - 72 to y + 72.
        Lettering::paragraph(painter, QRectF(240, y - 18, 330, 84), Qt::AlignLeft | Qt::AlignTop, features[i].text,
                             Lettering::font(ArtPalette::TEXT_FONT, 28), ArtPalette::INK);
    }
    TourPage::paintHint(painter, HINT_Y, QStringLiteral("Swipe left to learn more"));
}

// Page 4: where to buy it; the screen lays the retailer buttons over the middle.
void paintWhereToBuy(QPainter& painter)
{
    TourPage::paintBackground(painter, QStringLiteral("Get Your Copy"));
    TourPage::paintText(painter, QRectF(70, 256, 500, 72), QStringLiteral("Find the book at these booksellers:"), 30);
    // A pale shelf behind the buttons; the seventh button leaves the last
    // right-hand place free for the book itself.
    QPainterPath shelf;
    // Reaches 22 units above the first row of buttons and 22 below the last.
    shelf.addRoundedRect(QRectF(75, RETAILERS_TOP - 22, 500, RETAILERS_BOTTOM - RETAILERS_TOP + 44), 30, 30);
    painter.fillPath(shelf, ArtPalette::GREEN_PALE);
    // The middle of the right-hand place in the fourth row: the shelf's centre line at 325 plus
    // half the column step of 233 gives about 441, and 55 is about half a scaled button's height.
    const QPointF freePlace(441, RETAILERS_TOP + 426 + 55);
    FoodMotifs::leaf(painter, freePlace + QPointF(30, 40), 58, -20, ArtPalette::LEAF);
    BookCover::paint(painter, QRectF(freePlace.x() - 60, freePlace.y() - 60, 92, 120));
    FoodMotifs::plum(painter, freePlace + QPointF(52, 26), 30);
    TourPage::paintText(painter, QRectF(70, RETAILERS_BOTTOM + 40, 500, 100),
                        QStringLiteral("In print and as an e-book."), 30);
    TourPage::paintHint(painter, HINT_Y, QStringLiteral("Swipe left to continue"));
}

}

void MarketingArtwork::registerAssets()
{
    const AssetLibrary::Paint pages[] = {paintMeetTheBook, paintRealFood, paintPlanShopEnjoy, paintWhereToBuy};
    for (int page = 1; page <= 4; ++page) {
        // Asset names count from 1 and the array from 0, so page 1 takes the first painter.
        TourPage::add(QStringLiteral("MarketingScreen%1_bm").arg(page), pages[page - 1]);
    }
    for (const Retailer& retailer : retailers()) {
        // The painter captures its own copy of the text, so it does not depend on the loop
        // variable after registration.
        const QString name = retailer.name;
        Artwork::add(QStringLiteral("Marketing_") + retailer.code, RETAILER_SIZE,
                     [name](QPainter& painter) { paintRetailer(painter, name); });
    }
}
