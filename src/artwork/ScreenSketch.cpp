/*
 * Draws simplified pieces of the app's screens, such as bars, buttons, meal rows and calendars,
 * for composing miniatures on a canvas 640 units wide. Callers pass the top edge or rectangle of
 * each piece and stack them themselves; the heights are fixed here and are not reported back. Text
 * goes through small helpers that set its style, while icons come from the asset library by name
 * at their registered size. Pieces with a shadow or a pointer paint beyond their own bounds, so
 * they belong after whatever lies under them.
 */
#include "artwork/ScreenSketch.h"

#include "artwork/ArtPalette.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/MealTable.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"
#include "platform/render/AssetLibrary.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal WIDTH = 640;
constexpr qreal TITLE_HEIGHT = 108;
constexpr qreal TAB_HEIGHT = 81;
// Holds a picture of 184 with a margin of 20 above and below.
constexpr qreal ROW_HEIGHT = 224;
constexpr qreal DATE_WIDTH = WIDTH / 7;
// Rows of dates stand about 82.4 units apart, closer than the columns at 91.4. The sixth row's
// discs then end near 577, inside the month's band of 590.
constexpr qreal DATE_PITCH = DATE_WIDTH - 9;
// A disc is 70 across, less than either step between dates, so neighbouring chosen days do not
// touch.
constexpr qreal DATE_RADIUS = 35;
constexpr qreal INGREDIENT_HEIGHT = 122;
constexpr qreal CATEGORY_HEIGHT = 61;

// The screens' own colours.
const QColor ROW_TEXT(0x33, 0x33, 0x33);
const QColor ROW_LINE(0xE2, 0xE0, 0xE5);
const QColor TAB_ACTIVE(0x3A, 0x3A, 0x3C);
const QColor TAB_INACTIVE(0x9A, 0x9A, 0x9E);
const QColor TAB_HIGHLIGHT(0xF1, 0xEC, 0xF6);
const QColor TAB_DIVIDER(0xD4, 0xD2, 0xD8);
const QColor WEEK_BAND(0xF8, 0xF8, 0xF8);
const QColor MONTH_BAND(0xF0, 0xE2, 0xFF);
const QColor DATE_CIRCLE(0x33, 0x99, 0xCC);
const QColor OTHER_MONTH(0x66, 0x66, 0x66);
const QColor CATEGORY_RULE(0xD8, 0xC8, 0xEA);
const QColor CHECKED_TEXT(0x99, 0x99, 0x99);
const QColor CHECKED_ROW(0xF3, 0xF2, 0xF5);
const QColor INGREDIENT_LINE(0xC8, 0xC7, 0xCC);

// One-colour text that shrinks to the box's width when the given pixel size is too wide for it.
void label(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text, const QString& family,
           int pixelSize, const QColor& colour)
{
    Lettering::Style style;
    style.fill = colour;
    Lettering::display(painter, box, align, text, Lettering::fitted(Lettering::font(family, pixelSize), text, box.width()),
                       style);
}

// White display text with a purple glow. Unlike label it keeps the given size, so the caller has
// to choose a text and size that fit the box.
void glowingLabel(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text, int pixelSize)
{
    Lettering::Style style;
    style.fill = Qt::white;
    style.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 190);
    style.glowWidth = 6;
    Lettering::display(painter, box, align, text, Lettering::font(ArtPalette::DISPLAY_FONT, pixelSize), style);
}

// A date's number, on the blue disc when chosen.
void date(QPainter& painter, const QPointF& centre, int day, bool chosen, const QColor& colour)
{
    // One column wide and as high as the disc, so the number is centred on the disc's own centre.
    const QRectF box(centre.x() - DATE_WIDTH / 2, centre.y() - DATE_RADIUS, DATE_WIDTH, 2 * DATE_RADIUS);
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(DATE_CIRCLE);
        painter.drawEllipse(centre, DATE_RADIUS, DATE_RADIUS);
    }
    // A chosen day turns bold and white, and the colour passed in is then ignored.
    label(painter, box, Qt::AlignCenter, QString::number(day), chosen ? ArtPalette::TEXT_BOLD_FONT : ArtPalette::TEXT_FONT,
          36, chosen ? QColor(Qt::white) : colour);
}

// The weekday letters centred on y.
void weekdays(QPainter& painter, qreal y)
{
    const QString letters = QStringLiteral("SMTWTFS");
    for (int i = 0; i < 7; ++i) {
        // Uses the same seven column widths as the dates, which puts each letter directly above
        // its column. The first column is Sunday.
        label(painter, QRectF(i * DATE_WIDTH, y - 20, DATE_WIDTH, 40), Qt::AlignCenter, letters.mid(i, 1),
              ArtPalette::TEXT_FONT, 20, Qt::black);
    }
}

}

void ScreenSketch::background(QPainter& painter)
{
    Sunburst::paint(painter, QRectF(0, 0, WIDTH, 1136), QPointF(320, 260), Sunburst::green());
}

// Paints the shadow before the bar, so that only the part falling below the bar stays visible. An
// empty control leaves the right side bare.
void ScreenSketch::titleBar(QPainter& painter, const QString& title, const QString& control)
{
    const QRectF bar(0, 0, WIDTH, TITLE_HEIGHT);
    QPainterPath shape;
    shape.addRect(bar);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 5), QColor(0, 0, 0, 70), 6);
    painter.fillRect(bar, ArtPalette::PURPLE);
    glowingLabel(painter, bar, Qt::AlignCenter, title, 45);
    // The back button sits level with the title's line.
    const qreal lineTop = (TITLE_HEIGHT - QFontMetricsF(Lettering::font(ArtPalette::DISPLAY_FONT, 45)).height()) / 2;
    icon(painter, QStringLiteral("BackButton_bm"), QPointF(10, lineTop));
    if (!control.isEmpty()) {
        // The text ends 15 units from the right edge, since the box runs from 490 to 625.
        glowingLabel(painter, QRectF(WIDTH - 150, 0, 135, TITLE_HEIGHT), Qt::AlignRight | Qt::AlignVCenter, control,
                     34);
    }
}

void ScreenSketch::menuButton(QPainter& painter, const QRectF& rect, const QString& text)
{
    QPainterPath face;
    face.addRect(rect);
    ShapeEffects::softShadow(painter, face, QPointF(4, 5), QColor(0, 0, 0, 80), 5);
    painter.fillPath(face, ArtPalette::PURPLE);
    // The edge lines need their own pen and no brush; saving the state keeps both from reaching
    // the caller's later drawing.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 4));
    // A light line along the top and a dark one along the bottom make the face look raised.
    // Insetting by 2, half the pen's width, keeps the strokes within the face.
    painter.drawLine(rect.topLeft() + QPointF(2, 2), rect.topRight() + QPointF(-2, 2));
    painter.setPen(QPen(QColor(0, 0, 0, 70), 4));
    painter.drawLine(rect.bottomLeft() + QPointF(2, -2), rect.bottomRight() + QPointF(-2, -2));
    painter.restore();
    glowingLabel(painter, rect, Qt::AlignCenter, text, 56);
}

void ScreenSketch::pillButton(QPainter& painter, const QRectF& rect, const QString& text, const QColor& colour,
                              int pixelSize)
{
    QPainterPath face;
    // A radius of half the height turns the ends into half circles.
    face.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    ShapeEffects::softShadow(painter, face, QPointF(0, 4), QColor(0, 0, 0, 70), 5);
    painter.fillPath(face, colour);
    ShapeEffects::gloss(painter, rect, rect.height() / 2, 0.22);
    // Keeps the text 20 units clear of each end. In a button 110 wide the text has 70 units and is
    // set smaller if it needs more.
    label(painter, rect.adjusted(20, 0, -20, 0), Qt::AlignCenter, text, ArtPalette::DISPLAY_FONT, pixelSize, Qt::white);
}

// Draws the named asset into a rectangle of its library size, whatever the image's own pixel
// dimensions. The smooth hint matters because the image may be scaled, both to that rectangle and
// again with the whole miniature; it is undone afterwards.
void ScreenSketch::icon(QPainter& painter, const QString& name, const QPointF& topLeft)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(topLeft, AssetLibrary::size(name)), AssetLibrary::bitmapData(name));
    painter.restore();
}

// The first four tabs follow activeTab and the star tab follows favouritesOnly, so a category and
// the star can be highlighted together.
void ScreenSketch::tabBar(QPainter& painter, qreal y, int activeTab, bool favouritesOnly)
{
    const QRectF bar(0, y, WIDTH, TAB_HEIGHT);
    QPainterPath shape;
    shape.addRect(bar);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 3), QColor(0, 0, 0, 60), 6);
    painter.fillRect(bar, Qt::white);
    // The empty last label marks the star tab; the loop tests for it to choose the icon over text.
    const QStringList labels{QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner"),
                             QStringLiteral("Snacks"), QString()};
    // These add up to 640, the full width, and need one entry for each label.
    const qreal widths[] = {160, 120, 126, 138, 96};
    qreal x = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF tab(x, y, widths[i], TAB_HEIGHT);
        const bool active = labels[i].isEmpty() ? favouritesOnly : i == activeTab;
        if (active) {
            painter.fillRect(tab, TAB_HIGHLIGHT);
            // The pointer hangs 16 units below the bar, over the first row, so the rows have to be
            // painted before the bar.
            QPainterPath pointer;
            pointer.moveTo(tab.center().x() - 16, tab.bottom());
            pointer.lineTo(tab.center().x() + 16, tab.bottom());
            pointer.lineTo(tab.center().x(), tab.bottom() + 16);
            painter.fillPath(pointer, TAB_HIGHLIGHT);
        } else {
            // An active tab has its tint to set it apart, so only inactive ones get a line at
            // their right edge.
            painter.fillRect(QRectF(tab.right() - 2, y, 2, TAB_HEIGHT), TAB_DIVIDER);
        }
        if (labels[i].isEmpty()) {
            const QString star = active ? QStringLiteral("MenuFavoriteOn_spr") : QStringLiteral("MenuFavoriteOff_spr");
            const QSizeF size = AssetLibrary::size(star);
            icon(painter, star, tab.center() - QPointF(size.width() / 2, size.height() / 2));
        } else {
            label(painter, tab, Qt::AlignCenter, labels[i], ArtPalette::TEXT_BOLD_FONT, 30,
                  active ? TAB_ACTIVE : TAB_INACTIVE);
        }
        x += widths[i];
    }
}

// With inList the row gets the arrow and the line beneath it, as in the meals list; without, it
// stands plain, as in the calendar.
void ScreenSketch::mealRow(QPainter& painter, qreal y, const TourMeals::Meal& meal, bool favourite, bool inList)
{
    painter.fillRect(QRectF(0, y, WIDTH, ROW_HEIGHT), Qt::white);
    mealPicture(painter, QRectF(20, y + 20, 184, 184), meal);
    if (favourite) {
        // The badge's lower right corner lies over the picture's.
        icon(painter, QStringLiteral("FavoriteIcon_spr"), QPointF(200, y + 200) - QPointF(54, 54));
    }
    // The name sits a little above the row's middle.
    Lettering::paragraph(painter, QRectF(222, y, 350, ROW_HEIGHT - 26), Qt::AlignLeft | Qt::AlignVCenter, meal.name,
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 34), ROW_TEXT);
    if (inList) {
        const QString arrow = QStringLiteral("MenuListItemArrow_spr");
        const QSizeF size = AssetLibrary::size(arrow);
        // Ends the arrow 10 units from the right edge and centres it in the row's height.
        icon(painter, arrow, QPointF(WIDTH - 10 - size.width(), y + (ROW_HEIGHT - size.height()) / 2));
        // The line lies within the row's own last 2 units, so rows placed 224 apart do not cover
        // it.
        painter.fillRect(QRectF(0, y + ROW_HEIGHT - 2, WIDTH, 2), ROW_LINE);
    }
}

void ScreenSketch::mealPicture(QPainter& painter, const QRectF& rect, const TourMeals::Meal& meal)
{
    const MealTable::Palette& palette = MealTable::of({meal.category});
    painter.save();
    // Intersecting keeps a clip the caller may have set, where replacing it would let the picture
    // paint outside that area.
    painter.setClipRect(rect, Qt::IntersectClip);
    // The pictures' square scene of 1000 units, fitted to the shorter side and centred.
    const qreal scale = std::min(rect.width(), rect.height()) / 1000;
    // Read from the last step to the first, these move the scene's middle (500, 500) to the
    // origin, shrink it and put it at the rectangle's centre.
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-500, -500);
    // The rectangle's size in scene units. For 640 x 629 the scale is 0.629 and the area about
    // 1017 x 1000, so the cloth also fills the strips beside the square scene; for 184 x 184 it is
    // exactly 1000 x 1000.
    const QSizeF area = rect.size() / scale;
    MealTable::paint(painter, QRectF(QPointF(500 - area.width() / 2, 500 - area.height() / 2), area), palette);
    const QPointF centre(490, 540);
    const qreal radius = 410;
    FoodMotifs::plate(painter, centre, radius, meal.plate);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.rim, 7));
    // The coloured line runs just inside the plate's edge, at about 385 of its 410 units, and must
    // follow the plate to lie on top of it.
    painter.drawEllipse(centre, radius * 0.94, radius * 0.94);
    painter.restore();
}

// Takes 165 units of height. Days are counted on from firstDay without a change of month, so the
// week has to lie within one month. A pickedIndex outside 0 to 6 marks no day.
void ScreenSketch::weekStrip(QPainter& painter, qreal y, const QString& month, int firstDay, int pickedIndex)
{
    painter.fillRect(QRectF(0, y, WIDTH, 165), WEEK_BAND);
    label(painter, QRectF(0, y + 7, WIDTH, 36), Qt::AlignCenter, month, ArtPalette::TEXT_BOLD_FONT, 30, Qt::black);
    weekdays(painter, y + 70);
    for (int i = 0; i < 7; ++i) {
        date(painter, QPointF((i + 0.5) * DATE_WIDTH, y + 111), firstDay + i, i == pickedIndex, Qt::black);
    }
}

void ScreenSketch::dayHeading(QPainter& painter, qreal y, const QString& text)
{
    painter.fillRect(QRectF(0, y, WIDTH, 60), ArtPalette::GREEN_LIGHT);
    label(painter, QRectF(30, y, 400, 60), Qt::AlignLeft | Qt::AlignVCenter, text, ArtPalette::TEXT_BOLD_FONT, 30,
          Qt::black);
}

// Fills 42 slots, six weeks of seven, so the grid keeps its height whatever the month.
// firstWeekday is the column of the first day, with Sunday as 0.
void ScreenSketch::monthGrid(QPainter& painter, qreal y, const QString& month, int firstWeekday, int days,
                             int daysBefore, const QList<int>& chosen)
{
    painter.fillRect(QRectF(0, y, WIDTH, 590), MONTH_BAND);
    label(painter, QRectF(0, y + 19, WIDTH, 36), Qt::AlignCenter, month, ArtPalette::TEXT_BOLD_FONT, 30, Qt::black);
    weekdays(painter, y + 89);
    for (int slot = 0; slot < 42; ++slot) {
        // Days before the first come out as zero or less and days after the last as more than
        // days. With firstWeekday 4, slot 0 gives -3, slot 4 gives 1 and slot 35 gives 32.
        const int day = slot - firstWeekday + 1;
        const bool inMonth = day >= 1 && day <= days;
        // Turns those into the neighbouring months' dates: with 30 days before, -3 shows as 27 and
        // 0 as 30; in a month of 31 days, 32 shows as 1.
        const int shown = inMonth ? day : day < 1 ? daysBefore + day : day - days;
        const QPointF centre((slot % 7 + 0.5) * DATE_WIDTH, y + 130 + (slot / 7) * DATE_PITCH);
        // Only days of this month can be chosen; otherwise the next month's dates with the same
        // numbers could be tested against the list by mistake.
        date(painter, centre, shown, inMonth && chosen.contains(day), inMonth ? QColor(Qt::black) : OTHER_MONTH);
    }
}

void ScreenSketch::categoryHeading(QPainter& painter, qreal y, const QString& text)
{
    painter.fillRect(QRectF(0, y, WIDTH, CATEGORY_HEIGHT), ArtPalette::LAVENDER);
    painter.fillRect(QRectF(0, y + CATEGORY_HEIGHT - 2, WIDTH, 2), CATEGORY_RULE);
    const QString triangle = QStringLiteral("ShoppingCategoryIcon_spr");
    const QSizeF size = AssetLibrary::size(triangle);
    // Centres the triangle on x = 33 whatever its size, midway between the edge and the text at
    // 66.
    icon(painter, triangle, QPointF(33 - size.width() / 2, y + (CATEGORY_HEIGHT - size.height()) / 2));
    label(painter, QRectF(66, y, 560, CATEGORY_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter, text,
          ArtPalette::TEXT_BOLD_FONT, 30, ArtPalette::PURPLE);
}

// Takes 122 units of height, the closing line included. A checked row changes its background, mark
// and text colour and has its text struck out.
void ScreenSketch::ingredientRow(QPainter& painter, qreal y, const QString& text, bool checked)
{
    painter.fillRect(QRectF(0, y, WIDTH, INGREDIENT_HEIGHT), checked ? CHECKED_ROW : QColor(Qt::white));
    const QString mark = checked ? QStringLiteral("ShoppingListCheckOn_spr") : QStringLiteral("ShoppingListCheckOff_spr");
    const QSizeF size = AssetLibrary::size(mark);
    icon(painter, mark, QPointF(55 - size.width() / 2, y + (INGREDIENT_HEIGHT - size.height()) / 2));
    QFont font = Lettering::font(ArtPalette::TEXT_FONT, 35);
    font.setStrikeOut(checked);
    // Long ingredients wrap within 410 units and keep their font size, where a label would shrink
    // them to one line's width.
    Lettering::paragraph(painter, QRectF(150, y, 410, INGREDIENT_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter, text, font,
                         checked ? CHECKED_TEXT : QColor(Qt::black));
    painter.fillRect(QRectF(30, y + INGREDIENT_HEIGHT - 2, 580, 2), INGREDIENT_LINE);
}
