#pragma once

#include <QString>

// The navigation a title bar passes to its screen: its back control, or a tap on the bar.
class NavigationEvent
{
public:
    static inline const QString BACK = QStringLiteral("back");
    static inline const QString CLICK = QStringLiteral("click");

    explicit NavigationEvent(const QString& type, bool bubbles = false, bool cancelable = false);

    QString type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    // A copy that keeps the type only.
    NavigationEvent clone() const;
    // Names the class and the type, for diagnostics.
    QString toString() const;

private:
    QString _type;
    bool _bubbles;
    bool _cancelable;
};
