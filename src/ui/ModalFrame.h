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

    // Where the box sits in the visible height.
    enum class Placement {
        // Centred in the visible area.
        Centred,
        // Centred in the upper part of the visible area that an on-screen keyboard leaves free.
        AboveKeyboard,
    };
    // The share of the visible height, from its top, that an on-screen keyboard leaves free.
    static constexpr qreal KEYBOARD_FREE_SHARE = 0.6;

    // The white box holding the dialog's content.
    QGraphicsItem* box() const;
    // Where the box was placed; the layout audit checks the box against it.
    Placement placement() const { return _placement; }

protected:
    ModalFrame(qreal boxWidth, QGraphicsItem* parent);

    // Gives the box its height and places it, centred across the canvas.
    void fitBox(qreal height, Placement placement);

private:
    qreal _boxWidth;
    Placement _placement = Placement::Centred;
    QGraphicsPathItem* _box;
};
