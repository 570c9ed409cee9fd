#pragma once

#include "ui/Button.h"

class QGraphicsPathItem;
class TextField;

// The small green pill under the home screen's column that leads to the "more" screen.
class MoreButton : public Button
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 280;
    static constexpr qreal HEIGHT = 40;
    static inline const QColor NORMAL_COLOR{0x6F, 0x94, 0x1D};
    static inline const QColor PRESSED_COLOR{0x4C, 0x69, 0x0C};

    explicit MoreButton(QGraphicsItem* parent = nullptr);

    // Sets the label, centred on the face.
    void setText(const QString& buttonText);
    QString text() const;

protected:
    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    QGraphicsPathItem* _face;
    TextField* _label;
};
