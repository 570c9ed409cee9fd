#pragma once

#include "platform/access/AccessibleTag.h"

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QList>
#include <QString>

#include <functional>

// Finds controls through the scene, as a test sees them: by type, or by type and text.
class SceneItems
{
public:
    // Every item of type T under root (itself included), in drawing order; with visibleOnly,
    // hidden items and everything under them are left out.
    template <typename T>
    static QList<T*> itemsOf(const QGraphicsItem* root, bool visibleOnly = true);
    // The first of itemsOf(root, visibleOnly), or none.
    template <typename T>
    static T* firstOf(const QGraphicsItem* root, bool visibleOnly = true);
    // The first of itemsOf(root, visibleOnly) that matches, or none.
    template <typename T>
    static T* firstWhere(const QGraphicsItem* root, const std::function<bool(T*)>& matches, bool visibleOnly = true);
    // The first of itemsOf(root, visibleOnly) whose text() is text, or none.
    template <typename T>
    static T* withText(const QGraphicsItem* root, const QString& text, bool visibleOnly = true);
    // The first of itemsOf<QGraphicsObject>(root, visibleOnly) tagged for assistive technology
    // with the name, or none (a control without a text of its own, such as a tap area).
    static QGraphicsObject* withAccessibleName(const QGraphicsItem* root, const QString& name, bool visibleOnly = true);
    // The state the item shows assistive technology (checked, selected ...); none without a tag.
    static QAccessible::State accessibleState(const QGraphicsObject* item);
    // The line editor shown under root with the placeholder text, or none.
    static QLineEdit* editorWithPlaceholder(const QGraphicsItem* root, const QString& placeholder);
};

template <typename T>
QList<T*> SceneItems::itemsOf(const QGraphicsItem* root, bool visibleOnly)
{
    QList<T*> found;
    if (!root) {
        return found;
    }
    std::function<void(const QGraphicsItem*)> visit = [&](const QGraphicsItem* item) {
        if (visibleOnly && !item->isVisible()) {
            return;
        }
        // Items are found to be driven, so they come back writable, the root included.
        if (T* typed = dynamic_cast<T*>(const_cast<QGraphicsItem*>(item))) {
            found << typed;
        }
        for (QGraphicsItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(root);
    return found;
}

template <typename T>
T* SceneItems::firstOf(const QGraphicsItem* root, bool visibleOnly)
{
    const QList<T*> items = itemsOf<T>(root, visibleOnly);
    return items.isEmpty() ? nullptr : items.first();
}

template <typename T>
T* SceneItems::firstWhere(const QGraphicsItem* root, const std::function<bool(T*)>& matches, bool visibleOnly)
{
    for (T* item : itemsOf<T>(root, visibleOnly)) {
        if (matches(item)) {
            return item;
        }
    }
    return nullptr;
}

template <typename T>
T* SceneItems::withText(const QGraphicsItem* root, const QString& text, bool visibleOnly)
{
    return firstWhere<T>(root, [&](T* item) { return item->text() == text; }, visibleOnly);
}

inline QGraphicsObject* SceneItems::withAccessibleName(const QGraphicsItem* root, const QString& name, bool visibleOnly)
{
    return firstWhere<QGraphicsObject>(root, [&](QGraphicsObject* item) {
        const AccessibleTag* tag = AccessibleTag::of(item);
        return tag && tag->name() == name;
    }, visibleOnly);
}

inline QAccessible::State SceneItems::accessibleState(const QGraphicsObject* item)
{
    const AccessibleTag* tag = AccessibleTag::of(item);
    return tag ? tag->state() : QAccessible::State();
}

inline QLineEdit* SceneItems::editorWithPlaceholder(const QGraphicsItem* root, const QString& placeholder)
{
    QGraphicsProxyWidget* proxy = firstWhere<QGraphicsProxyWidget>(root, [&](QGraphicsProxyWidget* shown) {
        const auto* editor = qobject_cast<QLineEdit*>(shown->widget());
        return editor && editor->placeholderText() == placeholder;
    });
    return proxy ? qobject_cast<QLineEdit*>(proxy->widget()) : nullptr;
}
