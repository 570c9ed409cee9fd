#pragma once

#include "ui/Button.h"

class QAbstractGraphicsShapeItem;
class TextField;

// A Button drawn as a coloured face with an inner bevel that takes its pressed
// colour while pressed, and a white label in the display font centred across it.
// Subclasses give the face its shape and the label its effect.
class FaceButton : public Button
{
    Q_OBJECT
public:
    // Sets the label, centred vertically on the face.
    virtual void setText(const QString& buttonText);
    QString text() const;
    // The colour the face shows now.
    QColor faceColor() const;
    // Whether the pressed look is showing.
    bool isPressed() const;
    // Back to the normal look.
    void unselect();

protected:
    // What differs between the face buttons.
    struct Look
    {
        QColor normalColor;
        QColor pressedColor;
        // The drop shadow's distance (times effectScale(), alpha 0.3); 0: no shadow.
        qreal shadowDistance;
        // The height the label is centred on.
        qreal faceHeight;
        qreal labelSize;
        qreal labelWidth;
    };

    // face: the unplaced shape; it gets the standard bevel unless it has an effect already.
    FaceButton(QAbstractGraphicsShapeItem* face, const Look& look, QGraphicsItem* parent);

    // Draws the face in the colour; subclasses colour what follows the face.
    virtual void showFace(const QColor& color);
    TextField* label() const { return _label; }
    const Look& look() const { return _look; }

    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    Look _look;
    QAbstractGraphicsShapeItem* _face;
    TextField* _label;
};
