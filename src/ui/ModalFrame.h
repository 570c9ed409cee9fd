#pragma once

#include "platform/render/Sprite.h"

class QGraphicsPathItem;

// The frame of a modal dialog: a veil over the whole canvas that takes every tap,
// and a white box with rounded corners that holds the dialog's content and clips
// it (the buttons' highlight) to the corners.
class ModalFrame : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal CORNER_RADIUS = 25;
    // Wrapped texts keep this far from the box's sides.
    static constexpr qreal TEXT_MARGIN = 20;

    // The white box holding the dialog's content.
    QGraphicsItem* box() const;

protected:
    ModalFrame(qreal boxWidth, QGraphicsItem* parent);

    // Gives the box its height and centres it across the canvas and within centreHeight.
    void fitBox(qreal height, qreal centreHeight);

private:
    qreal _boxWidth;
    QGraphicsPathItem* _box;
};
