#pragma once

#include "platform/render/Sprite.h"

class DelayedHighlight;
class QGraphicsRectItem;
class TextField;

// A button row of a modal dialog: a grey rule on top and a blue label. A press
// highlights it after a short delay, so that a press that turns into a scroll can
// be unselected before it shows.
class ModalButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 90;
    static constexpr qreal WIDTH = 270;
    static constexpr int HIGHLIGHT_DELAY_MS = 50;

    explicit ModalButton(qreal buttonWidth = WIDTH, bool boldText = false, QGraphicsItem* parent = nullptr);
    ~ModalButton() override;

    // Starts watching presses and releases on the button.
    void enable();
    // Stops watching them: no more highlight.
    void disable();
    // Sets the label, centred across the button's width and vertically.
    void setText(const QString& buttonText);
    QString text() const;
    // Adds the divider on the right edge of the left one of two side-by-side buttons.
    void applyRightBorder();
    // Whether the button is highlighted.
    bool selected() const;
    // Cancels a pending highlight and shows the normal look.
    void unselect();

signals:
    // A press and a release on the button.
    void tapped();

private:
    void showLook(bool highlighted);

    qreal _width;
    DelayedHighlight* _highlight;
    QGraphicsRectItem* _fill;
    QGraphicsRectItem* _topRule;
    QGraphicsRectItem* _rightBorder = nullptr;
    TextField* _label;
};
