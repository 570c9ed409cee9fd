#pragma once

#include <QPointF>
#include <QString>

// What a vertical drag scroller tells its screen: a press began (START, with the
// content's position at the press), the press became a drag (INIT), the drag ended (END).
class DragEvent
{
public:
    static inline const QString START = QStringLiteral("start_drag");
    static inline const QString END = QStringLiteral("end_drag");
    static inline const QString INIT = QStringLiteral("init_drag");
    // Defined for listeners that check for it; never sent.
    static inline const QString CANCEL = QStringLiteral("cancel_drag");

    DragEvent(const QString& type, qreal x, qreal y, bool bubbles = true, bool cancelable = false);

    QString type() const { return _type; }
    QPointF coordinates() const { return _coordinates; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    // A copy that keeps the type and the coordinates.
    DragEvent clone() const;
    // Names the class and the type, for diagnostics.
    QString toString() const;

private:
    QString _type;
    QPointF _coordinates;
    bool _bubbles;
    bool _cancelable;
};
