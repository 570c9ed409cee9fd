#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

class QGraphicsItem;
class QGraphicsObject;
class Stage;

// Presses a control the way a finger does: scrolls it into its list's window when it lies
// outside, then presses and releases the stage at a point where the stage's hit test reaches it,
// so exactly the code of a tap runs.
class ControlTap
{
public:
    // Taps the control within the shown scene rectangle; false when no part of it can be touched.
    static bool tap(Stage* stage, QGraphicsObject* control, const QRectF& shown);
    // Swipes across the middle of the shown rectangle, to the left for the next page.
    static void swipe(Stage* stage, const QRectF& shown, bool toNext);
    // Scrolls the item into its list's window (nothing when it is not in a list).
    static void reveal(const QGraphicsItem* item);
    // A scene point within shown where a press reaches the control (or a part of it), or none.
    static std::optional<QPointF> tapPoint(const Stage* stage, const QGraphicsObject* control, const QRectF& shown);
};
