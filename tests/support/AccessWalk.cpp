/*
 * Turns a window's live accessibility tree into a flat list of values, which can then be searched,
 * filtered by role or printed. The tree's shape survives in the order and depth of the entries.
 */
#include "AccessWalk.h"

#include <QWidget>

#include <functional>

QList<AccessWalk::Entry> AccessWalk::of(QWidget* window)
{
    QList<Entry> entries;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* node, int depth) {
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            // A missing child is skipped, so a node's childCount can exceed the number of entries
            // listed one level below it.
            if (!child) {
                continue;
            }
            QAccessibleInterface* parent = child->parent();
            const QObject* object = child->object();
            // Interfaces without a QObject behind them get an empty class name.
            entries << Entry{object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
                             child->role(),
                             child->text(QAccessible::Name),
                             child->state(),
                             child->rect(),
                             depth,
                             child->childCount(),
                             parent && parent->object() == node->object()};
            visit(child, depth + 1);
        }
    };
    // The window itself isn't listed; its children have depth 0. Without an interface the list
    // stays empty.
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) {
        visit(root, 0);
    }
    return entries;
}

bool AccessWalk::pressable(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::PageTab
        || role == QAccessible::ListItem || role == QAccessible::Link;
}

const AccessWalk::Entry* AccessWalk::find(const QList<Entry>& entries, QAccessible::Role role, const QString& name)
{
    for (const Entry& entry : entries) {
        if (entry.role == role && entry.name == name) {
            // Points into the caller's list, so it is valid only while that list lives unchanged.
            return &entry;
        }
    }
    return nullptr;
}

QString AccessWalk::dump(const QList<Entry>& entries)
{
    QStringList lines;
    for (const Entry& entry : entries) {
        // Two spaces per level, so depth 3 is indented by six; the role is printed in hexadecimal.
        lines << QStringLiteral("%1%2 '%3'%4")
                     .arg(QString(entry.depth * 2, u' '))
                     .arg(int(entry.role), 0, 16)
                     .arg(entry.name)
                     .arg(entry.state.offscreen ? QStringLiteral(" (off screen)") : QString())
                 + QStringLiteral(" [%1]").arg(entry.className);
    }
    return lines.join(u'\n');
}
