/*
 * Builds shadows, gradients and sheen from layered translucent strokes and linear fills. The
 * shadow takes its pens from roundPen, and callers can pass such a pen to strokeChevron. Painter
 * state changed here is saved and restored.
 */
#include "artwork/ShapeEffects.h"

#include "platform/render/BandedPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int SHADOW_STEPS = 6;

}

void ShapeEffects::softShadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset,
                              const QColor& colour, qreal blur)
{
    // The control points' rectangle encloses the whole curve and is cheap to get, so this test can
    // only err towards painting.
    const QPainterPath moved = shape.translated(offset);
    // The widest step reaches blur beyond the shape.
    if (!BandedPainter::reaches(painter, moved.controlPointRect().adjusted(-blur, -blur, blur, blur))) {
        return;
    }
    painter.save();
    QColor step = colour;
    // Overlapping strokes add up: at full alpha, six layers of 1/7 give 1 - (6/7)^6, about 0.6,
    // which matches the core below.
    step.setAlphaF(colour.alphaF() / (SHADOW_STEPS + 1));
    painter.setBrush(Qt::NoBrush);
    for (int i = SHADOW_STEPS; i >= 1; --i) {
        // Half of a stroke lies outside the outline, hence the doubling: a blur of 6 gives widths
        // 12 down to 2, reaching 6 down to 1.
        painter.setPen(roundPen(step, blur * 2 * i / SHADOW_STEPS));
        painter.drawPath(moved);
    }
    QColor core = colour;
    core.setAlphaF(colour.alphaF() * 0.6);
    painter.fillPath(moved, core);
    painter.restore();
}

void ShapeEffects::fillVertical(QPainter& painter, const QPainterPath& shape, const QColor& top,
                                const QColor& bottom)
{
    // Exact bounds put both end colours on the shape's real top and bottom.
    const QRectF bounds = shape.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(shape, gradient);
}

void ShapeEffects::gloss(QPainter& painter, const QRectF& rect, qreal radius, qreal strength)
{
    QPainterPath sheen;
    const QRectF upper(rect.left() + radius * 0.3, rect.top() + rect.height() * 0.06, rect.width() - radius * 0.6,
                       rect.height() * 0.45);
    sheen.addRoundedRect(upper, radius * 0.8, radius * 0.8);
    QLinearGradient gradient(upper.topLeft(), upper.bottomLeft());
    // Strength must stay within 0 to 1; 0.35 gives alpha 89.
    gradient.setColorAt(0, QColor(255, 255, 255, int(255 * strength)));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(sheen, gradient);
}

QPen ShapeEffects::roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void ShapeEffects::strokeChevron(QPainter& painter, const QPointF& from, const QPointF& tip, const QPointF& to,
                                 const QPen& pen)
{
    QPainterPath chevron;
    chevron.moveTo(from);
    chevron.lineTo(tip);
    chevron.lineTo(to);
    painter.save();
    // A brush would fill the open path as if it were closed.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(chevron);
    painter.restore();
}
