#pragma once

#include "ui/Button.h"

class QGraphicsPathItem;
class TextField;

// The small green "?" pill under the home screen's column that leads to help:
// a rounded face with a round left end holding a light badge with a question mark.
class HelpButton : public Button
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 110;
    static constexpr qreal HEIGHT = 40;
    static constexpr qreal END_RADIUS = 27;
    static constexpr qreal BADGE_RADIUS = 22;
    static inline const QColor NORMAL_COLOR{0x6F, 0x94, 0x1D};
    static inline const QColor PRESSED_COLOR{0x4C, 0x69, 0x0C};
    static inline const QColor BADGE_COLOR{0xAB, 0xCC, 0x62};

    explicit HelpButton(QGraphicsItem* parent = nullptr);

    // Sets the label and shows the normal look.
    void setText(const QString& buttonText);
    QString text() const;

protected:
    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    void draw(const QColor& faceColor);

    QGraphicsPathItem* _face;
    TextField* _label;
    TextField* _mark;
};
