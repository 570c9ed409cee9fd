#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QPainter;
class QPainterPath;

// Soft shadows and highlights drawn with plain vector strokes, so clips can
// repaint them every frame without image filters.
class ShapeEffects
{
public:
    // A blurred-looking shadow of shape, moved by offset.
    static void softShadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset, const QColor& colour,
                           qreal blur);
    // A shape filled with a top-to-bottom gradient.
    static void fillVertical(QPainter& painter, const QPainterPath& shape, const QColor& top, const QColor& bottom);
    // A glossy white sheen over the upper part of a rounded rectangle.
    static void gloss(QPainter& painter, const QRectF& rect, qreal radius, qreal strength = 0.35);
    // A solid pen with round caps and joins, for strokes and outlines.
    static QPen roundPen(const QColor& colour, qreal width);
    // An open chevron from one end through its tip to the other, stroked with pen.
    static void strokeChevron(QPainter& painter, const QPointF& from, const QPointF& tip, const QPointF& to,
                              const QPen& pen);
};
