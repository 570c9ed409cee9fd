#pragma once

#include "ui/Button.h"

class QGraphicsPathItem;
class TextField;

// The purple pill under the shopping calendar's month pages that builds the list.
// It darkens while pressed and returns to purple on a release anywhere.
class ViewShoppingListButton : public Button
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 575;
    static constexpr qreal HEIGHT = 84;
    static inline const QColor FACE_COLOR{0x6B, 0x3E, 0x9B};

    explicit ViewShoppingListButton(QGraphicsItem* parent = nullptr);

    // Sets the label, centred on the pill.
    void setText(const QString& text);
    // The label shown.
    QString text() const;
    // The colour the pill shows now.
    QColor faceColor() const;

protected:
    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    QGraphicsPathItem* _face;
    TextField* _label;
};
