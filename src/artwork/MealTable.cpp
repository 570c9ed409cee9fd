/*
 * Paints the cloth, napkin and fork under a meal, in colours picked from the meal's categories. A
 * caller gets a palette from one function and passes it to the other, which uses its table and
 * napkin colours and leaves the rim to others. Cloth goes first, as it fills the whole area.
 */
#include "artwork/MealTable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr double SCENE = 1000;

void paintCloth(QPainter& painter, const QRectF& area, const QColor& table)
{
    // The light is fixed to the scene and not to area: centred at (350, 300) with a radius of 950.
    // Beyond that radius the gradient keeps its last, darker colour, so an area larger than the
    // scene is still filled.
    QRadialGradient light(QPointF(SCENE * 0.35, SCENE * 0.3), SCENE * 0.95);
    light.setColorAt(0, table.lighter(106));
    light.setColorAt(1, table.darker(108));
    painter.fillRect(area, light);
    // A fine linen weave.
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1.2));
    for (double y = area.top(); y < area.bottom(); y += 9) {
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(QPen(QColor(0, 0, 0, 10), 1.2));
    for (double x = area.left(); x < area.right(); x += 9) {
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

void paintNapkin(QPainter& painter, const QColor& colour)
{
    painter.save();
    // From here the napkin and fork share coordinates of their own, turned 18 degrees
    // anticlockwise. The napkin runs past the scene's left and bottom edges.
    painter.translate(70, 860);
    painter.rotate(-18);
    const QRectF napkin(-160, -150, 300, 330);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 20, 40));
    painter.drawRoundedRect(napkin.translated(8, 10), 18, 18);
    painter.setBrush(colour);
    painter.drawRoundedRect(napkin, 18, 18);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 10));
    for (int i = 1; i < 4; ++i) {
        const double x = napkin.left() + i * napkin.width() / 4;
        painter.drawLine(QPointF(x, napkin.top() + 10), QPointF(x, napkin.bottom() - 10));
    }
    // A fork lying on it.
    painter.setPen(Qt::NoPen);
    QLinearGradient steel(-20, 0, 20, 0);
    steel.setColorAt(0, QColor("#b9bec6"));
    steel.setColorAt(0.5, QColor("#f4f6f8"));
    steel.setColorAt(1, QColor("#9aa1ab"));
    painter.setBrush(steel);
    painter.drawRoundedRect(QRectF(-14, -60, 28, 230), 14, 14);
    painter.drawRoundedRect(QRectF(-34, -140, 68, 90), 20, 20);
    // Three slots in the napkin's colour over the fork's head leave four prongs standing.
    painter.setBrush(colour);
    for (int i = 0; i < 3; ++i) {
        painter.drawRoundedRect(QRectF(-22 + i * 17, -160, 10, 70), 5, 5);
    }
    painter.restore();
}

}

const MealTable::Palette& MealTable::of(const QStringList& categories)
{
    static const Palette breakfast{QColor("#f5e5cb"), QColor("#f0b04f"), QColor("#e6b25c")};
    static const Palette main{QColor("#e2ebe6"), QColor("#6fae9b"), QColor("#6fa79a")};
    static const Palette snack{QColor("#f6e0da"), QColor("#e6826f"), QColor("#e07b6a")};
    // Joining the categories lets one substring search cover them all. Breakfast is tested before
    // snack, so a meal in both gets the breakfast colours; an empty list falls through to main.
    const QString kinds = categories.join(u',').toLower();
    return kinds.contains(u"breakfast") ? breakfast : kinds.contains(u"snack") ? snack : main;
}

void MealTable::paint(QPainter& painter, const QRectF& area, const Palette& palette)
{
    paintCloth(painter, area, palette.table);
    paintNapkin(painter, palette.napkin);
}
