#pragma once

#include <QColor>
#include <QGraphicsRectItem>

// A band at one edge of a scroll window that fades from clear to the colour behind the
// content, saying that the content goes on past that edge. It takes no input and starts hidden.
class EdgeFade : public QGraphicsRectItem
{
public:
    enum class Edge
    {
        Top,
        Bottom,
    };

    EdgeFade(qreal width, qreal height, Edge edge, const QColor& colour, QGraphicsItem* parent = nullptr);
};
