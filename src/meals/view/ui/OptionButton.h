#pragma once

#include "app/vo/RecipeOption.h"
#include "platform/render/Sprite.h"

#include <QString>

class DelayedHighlight;
class QGraphicsRectItem;
class TextField;

// One option of the option selector: its name across the panel, highlighted
// a short delay after a press so that a press that turns into a drag can cancel it.
class OptionButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 540;
    static constexpr qreal HEIGHT = 90;

    explicit OptionButton(QGraphicsItem* parent = nullptr);
    ~OptionButton() override;

    // Shows the option's name; a name that wraps makes the button taller.
    void populate(const RecipeOption& option);
    // The option's id.
    const QString& optionID() const { return _optionID; }
    QString text() const;
    // The button's height.
    qreal buttonHeight() const { return _height; }

    // Takes presses and taps / takes no input.
    void enable();
    void disable();
    // Cancels a pending highlight and removes the highlight.
    void unselect();
    // Whether it is highlighted.
    bool selected() const;

private:
    void showLook(bool highlighted);

    QString _optionID;
    qreal _height = HEIGHT;
    QGraphicsRectItem* _background;
    QGraphicsRectItem* _topLine;
    QGraphicsRectItem* _hitArea;
    TextField* _name;
    DelayedHighlight* _highlight;
};
