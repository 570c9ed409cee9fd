#pragma once

#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QString>

class QGraphicsProxyWidget;
class QLineEdit;
class QPointF;

// A one-line text box in the app's look around a real Qt line editor, so the
// platform's input method (the on-screen keyboard, composition), selection and
// paste work. A press puts the caret under the finger; dragging selects.
class ItemTextField : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 64;

    ItemTextField(qreal width, const QString& placeholder, QGraphicsItem* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Gives the editor the keyboard focus and asks the platform for its keyboard.
    void focus();

private:
    int positionAt(const QPointF& scenePos) const;

    QGraphicsProxyWidget* _proxy;
    QLineEdit* _editor;
    Subscription _press;
    Subscription _move;
    Subscription _release;
};
