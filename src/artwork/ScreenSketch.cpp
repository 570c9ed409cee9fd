#include "artwork/ScreenSketch.h"

#include "artwork/ArtPalette.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal WIDTH = 640;
constexpr qreal TITLE_HEIGHT = 108;
constexpr qreal ROW_HEIGHT = 224;

void label(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text, const QString& family,
           int pixelSize, const QColor& colour)
{
    Lettering::Style style;
    style.fill = colour;
    Lettering::display(painter, box, align, text, Lettering::fitted(Lettering::font(family, pixelSize), text, box.width()),
                       style);
}

void chevron(QPainter& painter, const QPointF& tip, qreal size, bool pointsLeft, const QColor& colour, qreal width)
{
    const qreal dx = pointsLeft ? size * 0.6 : -size * 0.6;
    ShapeEffects::strokeChevron(painter, tip + QPointF(dx, -size), tip, tip + QPointF(dx, size),
                                ShapeEffects::roundPen(colour, width));
}

}

void ScreenSketch::background(QPainter& painter)
{
    Sunburst::paint(painter, QRectF(0, 0, WIDTH, 1136), QPointF(320, 260), Sunburst::green());
}

void ScreenSketch::titleBar(QPainter& painter, const QString& title, const QString& control)
{
    const QRectF bar(0, 0, WIDTH, TITLE_HEIGHT);
    QPainterPath shape;
    shape.addRect(bar);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 5), QColor(0, 0, 0, 70), 6);
    painter.fillRect(bar, ArtPalette::PURPLE);
    Lettering::Style style;
    style.fill = Qt::white;
    style.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 190);
    style.glowWidth = 6;
    Lettering::display(painter, bar, Qt::AlignCenter, title, Lettering::font(ArtPalette::DISPLAY_FONT, 45), style);
    chevron(painter, QPointF(18, 54), 20, true, Qt::white, 7);
    if (!control.isEmpty()) {
        label(painter, QRectF(WIDTH - 150, 0, 130, TITLE_HEIGHT), Qt::AlignRight | Qt::AlignVCenter, control,
              ArtPalette::DISPLAY_FONT, 34, Qt::white);
    }
}

void ScreenSketch::menuButton(QPainter& painter, const QRectF& rect, const QString& text)
{
    QPainterPath face;
    face.addRect(rect);
    ShapeEffects::softShadow(painter, face, QPointF(4, 5), QColor(0, 0, 0, 80), 5);
    painter.fillPath(face, ArtPalette::PURPLE);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 4));
    painter.drawLine(rect.topLeft() + QPointF(2, 2), rect.topRight() + QPointF(-2, 2));
    painter.setPen(QPen(QColor(0, 0, 0, 70), 4));
    painter.drawLine(rect.bottomLeft() + QPointF(2, -2), rect.bottomRight() + QPointF(-2, -2));
    painter.restore();
    Lettering::Style style;
    style.fill = Qt::white;
    style.glow = ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 190);
    style.glowWidth = 6;
    Lettering::display(painter, rect, Qt::AlignCenter, text, Lettering::font(ArtPalette::DISPLAY_FONT, 56), style);
}

void ScreenSketch::pillButton(QPainter& painter, const QRectF& rect, const QString& text, const QColor& colour,
                              int pixelSize)
{
    QPainterPath face;
    face.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    ShapeEffects::softShadow(painter, face, QPointF(0, 4), QColor(0, 0, 0, 70), 5);
    painter.fillPath(face, colour);
    ShapeEffects::gloss(painter, rect, rect.height() / 2, 0.22);
    label(painter, rect.adjusted(20, 0, -20, 0), Qt::AlignCenter, text, ArtPalette::DISPLAY_FONT, pixelSize, Qt::white);
}

void ScreenSketch::tabBar(QPainter& painter, qreal y, int activeTab)
{
    const QRectF bar(0, y, WIDTH, 81);
    QPainterPath shape;
    shape.addRect(bar);
    ShapeEffects::softShadow(painter, shape, QPointF(0, 4), QColor(0, 0, 0, 50), 5);
    painter.fillRect(bar, Qt::white);
    const QStringList labels{QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner"),
                             QStringLiteral("Snacks")};
    const qreal widths[] = {160, 120, 126, 138, 96};
    qreal x = 0;
    for (int i = 0; i < 5; ++i) {
        const QRectF tab(x, y, widths[i], 81);
        const bool active = i == activeTab;
        if (active) {
            painter.fillRect(tab, QColor(0xF0, 0xEC, 0xF4));
            QPainterPath pointer;
            pointer.moveTo(tab.center().x() - 16, tab.bottom());
            pointer.lineTo(tab.center().x() + 16, tab.bottom());
            pointer.lineTo(tab.center().x(), tab.bottom() + 16);
            painter.fillPath(pointer, QColor(0xF0, 0xEC, 0xF4));
        } else if (i < 4) {
            painter.fillRect(QRectF(tab.right() - 2, y + 14, 2, 53), QColor(0xD5, 0xD2, 0xDA));
        }
        if (i < 4) {
            label(painter, tab.adjusted(6, 0, -6, 0), Qt::AlignCenter, labels[i], ArtPalette::TEXT_BOLD_FONT, 28,
                  active ? ArtPalette::INK : ArtPalette::ICON_GREY);
        } else {
            heart(painter, tab.center(), 40, active);
        }
        x += widths[i];
    }
}

void ScreenSketch::mealRow(QPainter& painter, qreal y, const QString& name, int variant, bool favourite)
{
    painter.fillRect(QRectF(0, y, WIDTH, ROW_HEIGHT), Qt::white);
    painter.fillRect(QRectF(20, y + 20, 184, 184), QColor(0xEE, 0xF5, 0xDF));
    FoodMotifs::plate(painter, QPointF(112, y + 112), 84, variant);
    if (favourite) {
        heart(painter, QPointF(178, y + 178), 40, true);
    }
    Lettering::paragraph(painter, QRectF(222, y + 20, 350, ROW_HEIGHT - 66), Qt::AlignLeft | Qt::AlignVCenter, name,
                         Lettering::font(ArtPalette::TEXT_BOLD_FONT, 36), ArtPalette::INK);
    chevron(painter, QPointF(WIDTH - 24, y + ROW_HEIGHT / 2), 16, false, ArtPalette::ICON_GREY, 5);
    painter.fillRect(QRectF(0, y + ROW_HEIGHT - 2, WIDTH, 2), QColor(0xE2, 0xE0, 0xE6));
}

void ScreenSketch::heart(QPainter& painter, const QPointF& centre, qreal size, bool filled)
{
    const qreal s = size / 2;
    QPainterPath shape;
    shape.moveTo(centre + QPointF(0, s * 0.85));
    shape.cubicTo(centre + QPointF(-s * 1.1, s * 0.05), centre + QPointF(-s * 0.95, -s * 0.95),
                  centre + QPointF(0, -s * 0.45));
    shape.cubicTo(centre + QPointF(s * 0.95, -s * 0.95), centre + QPointF(s * 1.1, s * 0.05),
                  centre + QPointF(0, s * 0.85));
    painter.save();
    if (filled) {
        painter.setPen(ShapeEffects::roundPen(Qt::white, size * 0.08));
        painter.setBrush(ArtPalette::TOMATO);
    } else {
        painter.setPen(ShapeEffects::roundPen(ArtPalette::ICON_GREY, size * 0.09));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawPath(shape);
    painter.restore();
}

void ScreenSketch::weekStrip(QPainter& painter, qreal y, const QString& month, int firstDay, int pickedIndex)
{
    painter.fillRect(QRectF(0, y, WIDTH, 200), Qt::white);
    chevron(painter, QPointF(30, y + 40), 16, true, ArtPalette::PURPLE, 6);
    chevron(painter, QPointF(WIDTH - 30, y + 40), 16, false, ArtPalette::PURPLE, 6);
    label(painter, QRectF(0, y + 10, WIDTH, 60), Qt::AlignCenter, month, ArtPalette::DISPLAY_FONT, 38, ArtPalette::PURPLE);
    const QString letters = QStringLiteral("SMTWTFS");
    const qreal column = WIDTH / 7;
    for (int i = 0; i < 7; ++i) {
        const QRectF cell(i * column, y + 70, column, 40);
        label(painter, cell, Qt::AlignCenter, letters.mid(i, 1), ArtPalette::TEXT_BOLD_FONT, 22, ArtPalette::INK_SOFT);
        const QPointF centre(cell.center().x(), y + 148);
        const bool picked = i == pickedIndex;
        painter.setPen(Qt::NoPen);
        painter.setBrush(picked ? ArtPalette::PURPLE : QColor(0xF1, 0xEE, 0xF4));
        painter.drawEllipse(centre, 36, 36);
        label(painter, QRectF(centre.x() - 36, centre.y() - 36, 72, 72), Qt::AlignCenter,
              QString::number(firstDay + i), ArtPalette::TEXT_BOLD_FONT, 30, picked ? Qt::white : ArtPalette::INK);
    }
    painter.fillRect(QRectF(0, y + 198, WIDTH, 2), QColor(0xE2, 0xE0, 0xE6));
}

void ScreenSketch::daySection(QPainter& painter, qreal y, const QString& title, const QString& meal, int variant)
{
    const qreal height = 200;
    painter.fillRect(QRectF(0, y, WIDTH, height), Qt::white);
    painter.fillRect(QRectF(0, y, WIDTH, 52), ArtPalette::GREEN_PALE);
    label(painter, QRectF(24, y, 400, 52), Qt::AlignLeft | Qt::AlignVCenter, title, ArtPalette::DISPLAY_FONT, 32,
          ArtPalette::GREEN_DARK);
    if (meal.isEmpty()) {
        pillButton(painter, QRectF(150, y + 86, 340, 74), QStringLiteral("Add Meal Here"), ArtPalette::GREEN, 36);
    } else {
        FoodMotifs::plate(painter, QPointF(100, y + 126), 62, variant);
        Lettering::paragraph(painter, QRectF(190, y + 60, 400, height - 66), Qt::AlignLeft | Qt::AlignVCenter, meal,
                             Lettering::font(ArtPalette::TEXT_BOLD_FONT, 34), ArtPalette::INK);
    }
    painter.fillRect(QRectF(0, y + height - 2, WIDTH, 2), QColor(0xE2, 0xE0, 0xE6));
}

void ScreenSketch::monthGrid(QPainter& painter, const QRectF& rect, const QString& month, int firstWeekday, int days,
                             const QList<int>& chosen)
{
    QPainterPath card;
    card.addRoundedRect(rect, 24, 24);
    ShapeEffects::softShadow(painter, card, QPointF(0, 5), QColor(0, 0, 0, 60), 8);
    painter.fillPath(card, Qt::white);
    label(painter, QRectF(rect.left(), rect.top() + 12, rect.width(), 60), Qt::AlignCenter, month,
          ArtPalette::DISPLAY_FONT, 40, ArtPalette::PURPLE);
    const qreal column = rect.width() / 7;
    const QString letters = QStringLiteral("SMTWTFS");
    for (int i = 0; i < 7; ++i) {
        label(painter, QRectF(rect.left() + i * column, rect.top() + 76, column, 36), Qt::AlignCenter,
              letters.mid(i, 1), ArtPalette::TEXT_BOLD_FONT, 22, ArtPalette::INK_SOFT);
    }
    const qreal rowHeight = (rect.height() - 130) / 6;
    for (int day = 1; day <= days; ++day) {
        const int slot = firstWeekday + day - 1;
        const QRectF cell(rect.left() + (slot % 7) * column, rect.top() + 120 + (slot / 7) * rowHeight, column,
                          rowHeight);
        const bool picked = chosen.contains(day);
        if (picked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ArtPalette::GREEN);
            const qreal r = std::min(column, rowHeight) * 0.42;
            painter.drawEllipse(cell.center(), r, r);
        }
        label(painter, cell, Qt::AlignCenter, QString::number(day), ArtPalette::TEXT_FONT, 28,
              picked ? Qt::white : ArtPalette::INK);
    }
}

void ScreenSketch::categoryHeading(QPainter& painter, qreal y, const QString& text)
{
    painter.fillRect(QRectF(0, y, WIDTH, 64), ArtPalette::GREEN_LIGHT);
    label(painter, QRectF(28, y, 580, 64), Qt::AlignLeft | Qt::AlignVCenter, text, ArtPalette::DISPLAY_FONT, 32,
          ArtPalette::GREEN_DARK);
}

void ScreenSketch::ingredientRow(QPainter& painter, qreal y, const QString& text, bool checked)
{
    painter.fillRect(QRectF(0, y, WIDTH, 96), Qt::white);
    const QPointF box(58, y + 48);
    painter.save();
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ArtPalette::PURPLE);
        painter.drawEllipse(box, 24, 24);
        painter.setPen(ShapeEffects::roundPen(Qt::white, 6));
        QPainterPath tick;
        tick.moveTo(box + QPointF(-11, 0));
        tick.lineTo(box + QPointF(-3, 9));
        tick.lineTo(box + QPointF(12, -9));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ArtPalette::ICON_GREY, 4));
        painter.drawEllipse(box, 24, 24);
    }
    painter.restore();
    label(painter, QRectF(104, y, 510, 96), Qt::AlignLeft | Qt::AlignVCenter, text, ArtPalette::TEXT_FONT, 32,
          checked ? ArtPalette::ICON_GREY : ArtPalette::INK);
    painter.fillRect(QRectF(28, y + 94, 584, 2), QColor(0xE2, 0xE0, 0xE6));
}
