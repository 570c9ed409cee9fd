#pragma once

#include <QGraphicsObject>

// A display container: draws nothing itself, holds children in order.
class Sprite : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit Sprite(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // The measured size: the bounds of everything inside, in the parent's units (scale applied).
    qreal width() const;
    qreal height() const;
    // The bounds of everything inside, in own units.
    QRectF contentBounds() const;
    // Removes and deletes every child.
    void removeChildren();
};
