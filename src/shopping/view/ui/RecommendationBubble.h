#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class QGraphicsPathItem;
class TextField;

// The speech bubble "Plumleaf Says:" with an ingredient's recommendation text, its
// pointer on the right edge. It has no taps of its own; the screen removes it.
class RecommendationBubble : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 475;
    static constexpr qreal TITLE_HEIGHT = 66;
    static constexpr qreal CORNER_RADIUS = 25;
    static constexpr qreal POINTER_DEPTH = 22;
    static constexpr qreal POINTER_HEIGHT = 50;
    static inline const QString TITLE = QStringLiteral("Plumleaf Says:");

    explicit RecommendationBubble(QGraphicsItem* parent = nullptr);

    // Draws the bubble around the text, vertically centred on yPos (its y becomes yPos);
    // the caller sets x.
    void populate(const QString& bubbleText, qreal yPos);
    // Moves the body up or down, as little as needed, to lie between top and bottom
    // (in the parent's coordinates; the top wins when it is too tall for both), the
    // pointer staying level with yPos as far as the body's straight edge reaches.
    void keepWithin(qreal top, qreal bottom);
    // The body's rectangle in the bubble's coordinates, its pointer left out.
    QRectF bodyRect() const;
    // The height of the pointer's tip in the bubble's coordinates.
    qreal pointerY() const { return _content ? _content->y() + _pointerCentre : 0; }
    // The text shown.
    QString text() const;

private:
    Sprite* _content = nullptr;
    QGraphicsPathItem* _body = nullptr;
    TextField* _text = nullptr;
    qreal _bubbleHeight = 0;
    // The pointer's centre below the body's top.
    qreal _pointerCentre = 0;
};
