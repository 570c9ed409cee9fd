#include "artwork/OnboardingArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/BookCover.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/PhoneSketch.h"
#include "artwork/ScreenSketch.h"
#include "artwork/TourPage.h"

#include <QPainter>

namespace {

// Texts keep to the middle 500 units, which every phone shape shows.
const QRectF TEXT_BOX(70, TourPage::CONTENT_TOP + 6, 500, 136);
const QRectF PHONE_BOX(40, TourPage::CONTENT_TOP + 160, 560, 660);
constexpr qreal HINT_Y = 1090;

struct TourStep
{
    QString headline;
    QString text;
    PhoneSketch::Screen screen;
};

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
    PhoneSketch::touch(painter, QPointF(440, 540));
}

void mealsListScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    ScreenSketch::mealRow(painter, 189, QStringLiteral("Sunny Egg on Wholegrain Toast"), 2, true);
    ScreenSketch::mealRow(painter, 413, QStringLiteral("Plum & Berry Oat Bowl"), 0, false);
    ScreenSketch::mealRow(painter, 637, QStringLiteral("Citrus Fruit Plate"), 4, true);
    ScreenSketch::mealRow(painter, 861, QStringLiteral("Garden Salad with Tomatoes"), 1, false);
    ScreenSketch::tabBar(painter, 108, 0);
    ScreenSketch::titleBar(painter, QStringLiteral("Meals & Snacks"));
    PhoneSketch::touch(painter, QPointF(592, 150));
}

void mealDetailScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    painter.fillRect(QRectF(0, 108, 640, 520), QColor(0xEE, 0xF5, 0xDF));
    FoodMotifs::plate(painter, QPointF(320, 368), 230, 3);
    ScreenSketch::heart(painter, QPointF(570, 690), 64, true);
    Lettering::paragraph(painter, QRectF(40, 650, 480, 160), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Baked Salmon with Carrots & Greens"),
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 42), ArtPalette::INK);
    ScreenSketch::pillButton(painter, QRectF(90, 930, 460, 100), QStringLiteral("Add This Meal"), ArtPalette::PURPLE, 50);
    ScreenSketch::titleBar(painter, QStringLiteral("Meals & Snacks"));
    PhoneSketch::touch(painter, QPointF(400, 990));
}

void mealCalendarScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    ScreenSketch::weekStrip(painter, 108, QStringLiteral("May"), 11, 3);
    ScreenSketch::daySection(painter, 308, QStringLiteral("Breakfast"), QStringLiteral("Plum & Berry Oat Bowl"), 0);
    ScreenSketch::daySection(painter, 508, QStringLiteral("Lunch"), QStringLiteral("Garden Salad with Tomatoes"), 1);
    ScreenSketch::daySection(painter, 708, QStringLiteral("Dinner"), QString(), 0);
    ScreenSketch::daySection(painter, 908, QStringLiteral("Snack 1"), QStringLiteral("Citrus Fruit Plate"), 4);
    ScreenSketch::titleBar(painter, QStringLiteral("My Meal Calendar"), QStringLiteral("Edit"));
    PhoneSketch::touch(painter, QPointF(380, 832));
}

void shoppingCalendarScreen(QPainter& painter)
{
    ScreenSketch::background(painter);
    Lettering::paragraph(painter, QRectF(40, 130, 560, 110), Qt::AlignCenter,
                         QStringLiteral("Choose the dates\nyou want to shop for."),
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 30), ArtPalette::INK);
    ScreenSketch::monthGrid(painter, QRectF(30, 250, 580, 560), QStringLiteral("May"), 4, 31, {11, 12, 13, 14, 15});
    ScreenSketch::pillButton(painter, QRectF(32, 860, 575, 84), QStringLiteral("View Shopping List"),
                             ArtPalette::PURPLE, 50);
    ScreenSketch::titleBar(painter, QStringLiteral("Shopping List"));
    PhoneSketch::touch(painter, QPointF(486, 549));
}

void shoppingListScreen(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    qreal y = 108;
    ScreenSketch::categoryHeading(painter, y, QStringLiteral("DAIRY & EGGS"));
    ScreenSketch::ingredientRow(painter, y += 64, QStringLiteral("6 Eggs"), true);
    ScreenSketch::ingredientRow(painter, y += 96, QStringLiteral("2 cups Low-fat Milk"), false);
    ScreenSketch::categoryHeading(painter, y += 96, QStringLiteral("PRODUCE"));
    ScreenSketch::ingredientRow(painter, y += 64, QStringLiteral("3 Plums"), true);
    ScreenSketch::ingredientRow(painter, y += 96, QStringLiteral("1 1/2 cups Blueberries"), false);
    ScreenSketch::ingredientRow(painter, y += 96, QStringLiteral("4 cups Baby Spinach"), false);
    ScreenSketch::ingredientRow(painter, y += 96, QStringLiteral("2 Lemons"), false);
    ScreenSketch::categoryHeading(painter, y += 96, QStringLiteral("BREAD"));
    ScreenSketch::ingredientRow(painter, y += 64, QStringLiteral("4 slices Wholegrain Bread"), false);
    ScreenSketch::titleBar(painter, QStringLiteral("Shopping List"), QStringLiteral("Edit"));
    PhoneSketch::touch(painter, QPointF(58, 460));
}

const TourStep& step(int index)
{
    static const TourStep steps[] = {
        {QStringLiteral("Welcome Home"),
         QStringLiteral("Browse the meals, plan your week and make your shopping list, all from here."),
         homeScreen},
        {QStringLiteral("Meals & Snacks"),
         QStringLiteral("Pick a category, then tap the heart tab to see just your favourites."),
         mealsListScreen},
        {QStringLiteral("Pick a Meal"),
         QStringLiteral("Open a meal, tap the heart to keep it as a favourite and Add This Meal to plan it."),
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
        Artwork::add(QStringLiteral("OnboardingScreen%1_bm").arg(i), TourPage::SIZE,
                     [i](QPainter& painter) { paintPage(painter, i); });
    }
}
