#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The fresh-food drawings the artwork is built from: the plum with its leaf
// (the book's motif), leaves, fruit and vegetables, and plated meals.
class FoodMotifs
{
public:
    // A plum of radius r centred on centre, with stem and one or two leaves.
    static void plum(QPainter& painter, const QPointF& centre, qreal r, bool twoLeaves = true);
    // A leaf growing from base, length long, pointing at angle degrees (0 = right, 90 = down).
    static void leaf(QPainter& painter, const QPointF& base, qreal length, qreal angle, const QColor& colour);
    // A citrus slice (orange or lemon colour).
    static void citrusSlice(QPainter& painter, const QPointF& centre, qreal r, const QColor& colour);
    // A round tomato with its green calyx.
    static void tomato(QPainter& painter, const QPointF& centre, qreal r);
    // A carrot from its top at top, length long, pointing at angle degrees.
    static void carrot(QPainter& painter, const QPointF& top, qreal length, qreal angle);
    // A cluster of three berries.
    static void berries(QPainter& painter, const QPointF& centre, qreal r);
    // A fried egg.
    static void egg(QPainter& painter, const QPointF& centre, qreal r);
    // A slice of wholegrain toast.
    static void toast(QPainter& painter, const QPointF& centre, qreal size);
    // A plate seen from above with one of several meals on it (any variant number).
    static void plate(QPainter& painter, const QPointF& centre, qreal r, int variant);
    // A round shopping basket holding produce.
    static void basket(QPainter& painter, const QRectF& rect);
};
