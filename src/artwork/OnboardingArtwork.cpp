/*
 * Builds the pages of a guided tour, each with a headline, a short text and a phone showing a
 * miniature app screen. A table pairs the wording with a function that draws the screen; the page
 * painter looks up its entry by index and passes that function to the phone sketch. The screen
 * functions place simplified controls in canvas units of 640 x 1136 and finish with a fingertip on
 * the control the step is about. Their coordinates have to follow the heights used by the screen
 * sketches, because neither side works out the layout for the other.
 */
#include "artwork/OnboardingArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/BookCover.h"
#include "artwork/Lettering.h"
#include "artwork/PhoneSketch.h"
#include "artwork/ScreenSketch.h"
#include "artwork/TourMeals.h"
#include "artwork/TourPage.h"

#include <QPainter>

namespace {

// Texts keep to the middle 500 units, which every phone shape shows.
const QRectF TEXT_BOX(70, TourPage::CONTENT_TOP + 6, 500, 136);
// Starts 18 units below the text box's end, so text that keeps to its box does not touch the
// phone.
const QRectF PHONE_BOX(40, TourPage::CONTENT_TOP + 160, 560, 660);
constexpr qreal HINT_Y = 1090;

// One page of the tour; the table's order is the order of the pages.
struct TourStep
{
    QString headline;
    QString text;
    // Draws in the miniature's canvas units, not in those of the page.
    PhoneSketch::Screen screen;
};

// The cover ends at 460 and the three buttons follow from 477 in steps of 132, which leaves gaps
// of 20 and ends them at 853, above the small buttons at 880.
void homeScreen(QPainter& painter)
{
    ScreenSketch::background(painter);
    BookCover::paint(painter, QRectF(150, 16, 340, 444));
    const QStringList labels{QStringLiteral("Meals & Snacks"), QStringLiteral("My Meal Calendar"),
                             QStringLiteral("My Shopping List")};
    for (int i = 0; i < labels.size(); ++i) {
        ScreenSketch::menuButton(painter, QRectF(34, 477 + i * 132, 572, 112), labels[i]);
    }
    ScreenSketch::pillButton(painter, QRectF(55, 880, 110, 40), QStringLiteral("HELP"), ArtPalette::GREEN, 20);
    ScreenSketch::pillButton(painter, QRectF(330, 880, 280, 40), QStringLiteral("MORE PLUMLEAF"), ArtPalette::GREEN, 20);
    // Lies on the first menu button, which spans 477 to 589.
    PhoneSketch::touch(painter, QPointF(440, 540));
}

// The rows are painted first because the bars drop shadows, and the active tab a pointer, over
// what lies below them. The title bar comes last so that its shadow falls on the tabs.
void mealsListScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    const QList<TourMeals::Meal>& meals = TourMeals::breakfasts();
    for (int i = 0; i < meals.size(); ++i) {
        // The first row starts at 189, the title bar's 108 plus the tab bar's 81, and 224 is a
        // row's height. Rows 0, 2, 4 and so on carry the favourite badge.
        ScreenSketch::mealRow(painter, 189 + i * 224, meals[i], i % 2 == 0, true);
    }
    ScreenSketch::tabBar(painter, 108, 0, false);
    ScreenSketch::titleBar(painter, QStringLiteral("Meals & Snacks"));
    // The middle of the star tab, which spans 544 to 640 across and 108 to 189 down.
    PhoneSketch::touch(painter, QPointF(592, 148));
}

void mealDetailScreen(QPainter& painter)
{
    const TourMeals::Meal& meal = TourMeals::dinner();
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    ScreenSketch::mealPicture(painter, QRectF(0, 108, 640, 629), meal);
    // Places the star's top left corner 64 units in from the picture's right edge and 64 up from
    // its bottom at 737.
    ScreenSketch::icon(painter, QStringLiteral("DetailFavoriteIconOn_spr"), QPointF(576, 673));
    Lettering::paragraph(painter, QRectF(45, 752, 550, 110), Qt::AlignLeft | Qt::AlignTop, meal.name,
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 42), QColor(0x33, 0x33, 0x33));
    ScreenSketch::pillButton(painter, QRectF(37, 1035, 566, 84), QStringLiteral("Add This Meal"), ArtPalette::PURPLE, 50);
    ScreenSketch::titleBar(painter, QStringLiteral("Meals & Snacks"));
    PhoneSketch::touch(painter, QPointF(520, 1077));
}

// The heights add up from the top: the strip ends at 108 + 165 = 273, a heading takes 60 and a
// meal row 224, with 2 units between them. Changing one moves everything below it.
void mealCalendarScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    // The week starts on the 11th and index 3 is picked, so the disc lies on the 14th.
    ScreenSketch::weekStrip(painter, 108, QStringLiteral("May 2014"), 11, 3);
    ScreenSketch::dayHeading(painter, 273, QStringLiteral("Breakfast"));
    ScreenSketch::mealRow(painter, 335, TourMeals::breakfasts().first(), true, false);
    ScreenSketch::dayHeading(painter, 561, QStringLiteral("Lunch"));
    ScreenSketch::mealRow(painter, 623, TourMeals::lunch(), false, false);
    ScreenSketch::dayHeading(painter, 849, QStringLiteral("Dinner"));
    // Stands where a dinner row would be, to show a meal that is not yet planned.
    ScreenSketch::pillButton(painter, QRectF(37, 999, 566, 88), QStringLiteral("Add Meal Here"), ArtPalette::PURPLE, 50);
    ScreenSketch::titleBar(painter, QStringLiteral("My Meal Calendar"), QStringLiteral("Edit"));
    PhoneSketch::touch(painter, QPointF(520, 1043));
}

void shoppingCalendarScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    // The first of the month falls in column 4, Thursday when Sunday is 0. The 31 is this month's
    // length and the 30 the previous month's, used to number the days before the first.
    ScreenSketch::monthGrid(painter, 108, QStringLiteral("May 2014"), 4, 31, 30, {12, 13, 14});
    Lettering::paragraph(painter, QRectF(40, 723, 560, 72), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("Choose the dates\nyou want to shop for."),
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 30), Qt::black);
    ScreenSketch::pillButton(painter, QRectF(37, 812, 566, 84), QStringLiteral("View Shopping List"), ArtPalette::PURPLE,
                             50);
    ScreenSketch::titleBar(painter, QStringLiteral("Shopping List"));
    // The centre of the 14th, the last of the chosen days: it is slot 17, so column 3 and row 2 of
    // the grid.
    PhoneSketch::touch(painter, QPointF(320, 403));
}

// Each call first moves y past the entry above it, by 61 after a heading and 122 after a row. The
// tops run 108, 169, 291, 413, 474 and on to 962, so inserting an entry needs the step of the one
// before it.
void shoppingListScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    qreal y = 108;
    ScreenSketch::categoryHeading(painter, y, QStringLiteral("DAIRY & EGGS"));
    ScreenSketch::ingredientRow(painter, y += 61, QStringLiteral("3 cups Fat-free milk"), true);
    ScreenSketch::ingredientRow(painter, y += 122, QStringLiteral("1 1/2 oz. Reduced-fat feta cheese"), false);
    ScreenSketch::categoryHeading(painter, y += 122, QStringLiteral("PRODUCE"));
    ScreenSketch::ingredientRow(painter, y += 61, QStringLiteral("0.75 Avocado"), false);
    ScreenSketch::ingredientRow(painter, y += 122, QStringLiteral("1.5 Lemons"), false);
    ScreenSketch::ingredientRow(painter, y += 122, QStringLiteral("1.5 Cucumbers"), false);
    ScreenSketch::ingredientRow(painter, y += 122, QStringLiteral("3 Garlic cloves"), false);
    ScreenSketch::ingredientRow(painter, y += 122, QStringLiteral("6 cups Mixed salad greens"), false);
    ScreenSketch::titleBar(painter, QStringLiteral("Shopping List"), QStringLiteral("Edit"));
    // The check mark of the first row: 55 is the column of marks and 230 the middle of the row
    // from 169 to 291.
    PhoneSketch::touch(painter, QPointF(55, 230));
}

// The table is built on the first call and reused. The index goes straight into the array, so it
// must be from 0 to 5.
const TourStep& step(int index)
{
    static const TourStep steps[] = {
        {QStringLiteral("Welcome Home"),
         QStringLiteral("Browse the meals, plan your week and make your shopping list, all from here."),
         homeScreen},
        {QStringLiteral("Meals & Snacks"),
         QStringLiteral("Pick a category, then tap the star tab to see just your favourites."),
         mealsListScreen},
        {QStringLiteral("Pick a Meal"),
         QStringLiteral("Open a meal, tap the star to keep it as a favourite and Add This Meal to plan it."),
         mealDetailScreen},
        {QStringLiteral("Your Meal Calendar"),
         QStringLiteral("Swipe through the weeks, pick a day and fill its meals and up to three snacks."),
         mealCalendarScreen},
        {QStringLiteral("Plan Your Shopping"),
         QStringLiteral("Tap the days to shop for and get one list of every ingredient they need."),
         shoppingCalendarScreen},
        {QStringLiteral("Your Shopping List"),
         QStringLiteral("Everything you need, sorted by store aisle. Check items off as you shop."),
         shoppingListScreen},
    };
    return steps[index];
}

// Has to equal the number of entries in step(): a smaller count leaves the last pages
// unregistered, a larger one reads past the table.
constexpr int STEPS = 6;

void paintPage(QPainter& painter, int index)
{
    const TourStep& page = step(index);
    TourPage::paintBackground(painter, page.headline);
    TourPage::paintText(painter, TEXT_BOX, page.text);
    PhoneSketch::paint(painter, PHONE_BOX, page.screen);
    TourPage::paintHint(painter, HINT_Y,
                        index + 1 < STEPS ? QStringLiteral("Swipe left to continue")
                                          : QStringLiteral("Swipe left to get started"));
}

}

void OnboardingArtwork::registerAssets()
{
    for (int i = 0; i < STEPS; ++i) {
        // Here page names count from 0, like the table. The index is captured by value because the
        // loop variable is gone once registration ends.
        TourPage::add(QStringLiteral("OnboardingScreen%1_bm").arg(i), [i](QPainter& painter) { paintPage(painter, i); });
    }
}
