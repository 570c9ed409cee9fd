#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The accessibility tree of a window as assistive technology reads it, through
// QAccessible::queryAccessibleInterface and the interfaces' children.
class AccessWalk
{
public:
    // What was read of one node (kept as values: the nodes go with their screens).
    struct Entry
    {
        QString className;
        QAccessible::Role role;
        QString name;
        QAccessible::State state;
        QRect rect;
        int depth;
        int childCount;
        // Whether the node names as its parent the node it was reached from.
        bool parentMatches;
    };

    // Every node under the window's interface, depth first in reading order (children follow
    // their parent, one deeper).
    static QList<Entry> of(QWidget* window);
    // Whether the role is one a user presses or toggles.
    static bool pressable(QAccessible::Role role);
    // The first entry of the role and name, or none.
    static const Entry* find(const QList<Entry>& entries, QAccessible::Role role, const QString& name);
    // One line per entry ("  role 'name'"), for failure messages.
    static QString dump(const QList<Entry>& entries);
};
