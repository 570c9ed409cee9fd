#pragma once

#include "ui/Button.h"

class QGraphicsRectItem;
class TextField;

// A wide bevelled purple button with a glowing label.
class RectangleButton : public Button
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 521;
    static constexpr qreal HEIGHT = 88;

    explicit RectangleButton(QGraphicsItem* parent = nullptr);

    // Sets the label, centred across the face and vertically.
    void setText(const QString& buttonText);
    QString text() const;

protected:
    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    QGraphicsRectItem* _face;
    TextField* _label;
};
