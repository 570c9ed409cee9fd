/*
 * Builds a button from a shape supplied by the subclass, with an optional shadow behind it and a
 * label on top. Presses and releases reach it through Button's two handlers, which do no more than
 * recolour the face through showFace(). The face's brush is the only record of the pressed state.
 */
#include "ui/FaceButton.h"

#include "platform/render/DropShadow.h"
#include "platform/render/InnerBevelEffect.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"

#include <QAbstractGraphicsShapeItem>
#include <QBrush>
#include <QPen>

FaceButton::FaceButton(QAbstractGraphicsShapeItem* face, const Look& look, QGraphicsItem* parent)
    : Button(parent)
    , _look(look)
    , _face(face)
{
    const qreal k = effectScale();
    if (_look.shadowDistance > 0) {
        // One effect per item: the shadow falls from a holder around the bevelled face.
        auto* shadowed = new Sprite(this);
        shadowed->setGraphicsEffect(DropShadow::create(_look.shadowDistance * k, 0.3));
        _face->setParentItem(shadowed);
    } else {
        _face->setParentItem(this);
    }
    _face->setPen(Qt::NoPen);
    _face->setBrush(_look.normalColor);
    // A graphics item holds one effect, and setting another deletes the first, so an effect the
    // subclass gave its shape is kept.
    if (!_face->graphicsEffect()) {
        _face->setGraphicsEffect(new InnerBevelEffect(4 * k, 4 * k));
    }

    _label = new TextField(this);
    _label->setFont(QStringLiteral("BurbankSmall"), _look.labelSize);
    _label->setColor(Qt::white);
    _label->setWidth(_look.labelWidth);
    _label->setAlign(TextField::Align::Center);
    // The face takes every press, so a finger that slides across the label's edge still taps.
    Stage::setMouseEnabled(_label, false);
}

void FaceButton::setText(const QString& buttonText)
{
    _label->setText(buttonText);
    // The height is read after the text is set. A face 88 high with a text 50 high puts the label
    // at y 19.
    _label->setY((_look.faceHeight - _label->textHeight()) / 2);
}

QString FaceButton::text() const
{
    return _label->text();
}

QColor FaceButton::faceColor() const
{
    return _face->brush().color();
}

bool FaceButton::isPressed() const
{
    // This compares colours, so a Look needs different normal and pressed colours, and a
    // showFace() override must still colour the face.
    return faceColor() == _look.pressedColor;
}

void FaceButton::unselect()
{
    showFace(_look.normalColor);
}

void FaceButton::showFace(const QColor& color)
{
    _face->setBrush(color);
}

void FaceButton::handleMouseDown(PointerEvent*)
{
    showFace(_look.pressedColor);
}

void FaceButton::handleMouseUp(PointerEvent*)
{
    showFace(_look.normalColor);
}
