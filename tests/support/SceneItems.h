#pragma once

#include <QGraphicsItem>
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
    static QList<T*> itemsOf(QGraphicsItem* root, bool visibleOnly = true);
    // The first of itemsOf(root, visibleOnly), or none.
    template <typename T>
    static T* firstOf(QGraphicsItem* root, bool visibleOnly = true);
    // The first of itemsOf(root, visibleOnly) whose text() is text, or none.
    template <typename T>
    static T* withText(QGraphicsItem* root, const QString& text, bool visibleOnly = true);
};

template <typename T>
QList<T*> SceneItems::itemsOf(QGraphicsItem* root, bool visibleOnly)
{
    QList<T*> found;
    if (!root) {
        return found;
    }
    std::function<void(QGraphicsItem*)> visit = [&](QGraphicsItem* item) {
        if (visibleOnly && !item->isVisible()) {
            return;
        }
        if (T* typed = dynamic_cast<T*>(item)) {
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
T* SceneItems::firstOf(QGraphicsItem* root, bool visibleOnly)
{
    const QList<T*> items = itemsOf<T>(root, visibleOnly);
    return items.isEmpty() ? nullptr : items.first();
}

template <typename T>
T* SceneItems::withText(QGraphicsItem* root, const QString& text, bool visibleOnly)
{
    for (T* item : itemsOf<T>(root, visibleOnly)) {
        if (item->text() == text) {
            return item;
        }
    }
    return nullptr;
}
