#pragma once

#include "platform/Sprite.h"

#include <QPointer>
#include <QString>

class QGraphicsPathItem;
class Stage;
class TextField;

namespace mealcalendar {

// The day plan's "Add Meal Here" pill (not the detail screen's button of the same
// name): purple with an inner bevel, darkened while the finger is on it.
class AddButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 566;
    static constexpr qreal HEIGHT = 88;
    static constexpr qreal TEXT_SIZE = 50;
    static inline const QColor FACE_COLOR{0x6B, 0x3E, 0x9B};
    static inline const QColor PRESSED_COLOR{0x46, 0x20, 0x6C};

    explicit AddButton(QGraphicsItem* parent = nullptr);
    ~AddButton() override;

    // Sets the text and centres it.
    void setText(const QString& text);
    QString text() const;
    // Restores the normal look.
    void unselect();
    bool isPressed() const { return _pressed; }

private:
    void paintFace(bool pressed);

    QPointer<Stage> _stage;
    QGraphicsPathItem* _face;
    TextField* _label;
    int _pressListener = 0;
    int _releaseListener = 0;
    bool _pressed = false;
};

}
