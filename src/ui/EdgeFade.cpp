/*
 * Paints a borderless band whose vertical gradient runs between the given colour and that colour
 * at zero alpha.
 */
#include "ui/EdgeFade.h"

#include "platform/Stage.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPen>

EdgeFade::EdgeFade(qreal width, qreal height, Edge edge, const QColor& colour, QGraphicsItem* parent)
    : QGraphicsRectItem(0, 0, width, height, parent)
{
    setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, height);
    QColor clear = colour;
    clear.setAlpha(0);
    // Top is full colour at y 0 and clear at the bottom; Bottom is the reverse.
    gradient.setColorAt(0, edge == Edge::Top ? colour : clear);
    gradient.setColorAt(1, edge == Edge::Top ? clear : colour);
    setBrush(gradient);
    setVisible(false);
    Stage::setMouseEnabled(this, false);
}
