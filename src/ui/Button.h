#pragma once

#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QColor>

class PointerEvent;

// A pressable control: shows its pressed look as soon as it is pressed and drops it
// on a release anywhere on the stage or when the press becomes a drag (Stage::current(), made
// before the first button). A tap on it is announced by tapped().
class Button : public Sprite
{
    Q_OBJECT
public:
    // The app's accent colour and its pressed shade.
    static inline const QColor ACCENT_COLOR{0x6B, 0x3E, 0x99};
    static inline const QColor PRESSED_COLOR{0x46, 0x20, 0x6C};

    // k: the device pixels per canvas unit by which effect sizes are multiplied.
    static qreal effectScale();

    explicit Button(QGraphicsItem* parent = nullptr);

    // Stops watching presses on the button and releases on the stage.
    virtual void dispose();

signals:
    // A press and a release on the button.
    void tapped();

protected:
    // The button was pressed: draw the pressed look.
    virtual void handleMouseDown(PointerEvent* event = nullptr);
    // A release anywhere, or the press became a drag: draw the normal look.
    virtual void handleMouseUp(PointerEvent* event = nullptr);

private:
    Subscription _pressListener;
    Subscription _releaseListener;
    Subscription _cancelListener;
};
