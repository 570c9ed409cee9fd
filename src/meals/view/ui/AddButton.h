#pragma once

#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QPointer>
#include <QString>

class QGraphicsPathItem;
class Stage;
class TextField;

// The detail screen's "Add This Meal" bar: a purple pill that darkens while
// pressed. Its owner listens for taps on it.
class AddButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 566;
    static constexpr qreal HEIGHT = 84;

    explicit AddButton(QGraphicsItem* parent = nullptr);
    ~AddButton() override;

    // Sets the text and centres it vertically.
    void setText(const QString& text);
    QString text() const;
    // Gives the button its normal look.
    void unselect();
    // Tests: the pressed look is a colour, not a state the scene can read.
    bool pressed() const { return _pressed; }
    // Stops reacting to press and release.
    void dispose();

private:
    void paintFace(bool pressed);

    QGraphicsPathItem* _face;
    TextField* _label;
    QPointer<Stage> _stage;
    Subscription _pressListener;
    Subscription _releaseListener;
    Subscription _cancelListener;
    bool _pressed = false;
};
