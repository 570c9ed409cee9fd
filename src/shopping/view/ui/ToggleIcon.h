#pragma once

#include "platform/render/Sprite.h"

#include <QRectF>

class QGraphicsRectItem;

// A small two-state control of a shopping list row: an off and an on icon,
// both centred on the origin, and an invisible touch area above them.
class ToggleIcon : public Sprite
{
    Q_OBJECT
public:
    // Whether the on icon shows.
    bool isOn() const;

signals:
    // A press and a release on the control.
    void tapped();

protected:
    // touchArea is relative to the origin.
    ToggleIcon(const QString& offIcon, const QString& onIcon, const QRectF& touchArea, QGraphicsItem* parent);
    // Shows the on or the off icon.
    void showOn(bool on);
    // Whether the touch area takes taps (the icons always do).
    void setTouchAreaEnabled(bool enabled);

private:
    QGraphicsObject* _off;
    QGraphicsObject* _on;
    QGraphicsRectItem* _touchArea;
};
