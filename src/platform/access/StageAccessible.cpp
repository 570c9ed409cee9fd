/*
 * Answers Qt's queries about the view's children from the tree that the view's keyboard focus
 * supplies. Each query asks for the tree anew, so an index holds only as long as the scene's top
 * nodes stay the same. A view without a keyboard focus reports no children.
 */
#include "platform/access/StageAccessible.h"

#include "platform/access/KeyboardFocus.h"
#include "platform/access/SceneAccessTree.h"

#include <QGraphicsObject>
#include <QGraphicsView>

StageAccessible::StageAccessible(QGraphicsView* view)
    : QAccessibleWidget(view, view->isWindow() ? QAccessible::Window : QAccessible::Client)
{
}

QGraphicsView* StageAccessible::view() const
{
    // The constructor accepts nothing but a QGraphicsView, so the cast holds; a null widget stays
    // null, which focusOf accepts.
    return static_cast<QGraphicsView*>(widget());
}

KeyboardFocus* StageAccessible::focusOf(const QGraphicsView* view)
{
    return view ? view->findChild<KeyboardFocus*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int StageAccessible::childCount() const
{
    const KeyboardFocus* focus = focusOf(view());
    return focus ? int(focus->tree().roots().size()) : 0;
}

QAccessibleInterface* StageAccessible::child(int index) const
{
    const KeyboardFocus* focus = focusOf(view());
    if (!focus) {
        return nullptr;
    }
    const SceneAccessTree tree = focus->tree();
    // The scene may have changed since the caller asked for the count, so the index is checked
    // against this tree.
    if (index < 0 || index >= tree.roots().size()) {
        return nullptr;
    }
    // Roots are indices into the nodes: with roots 0 and 4, child 1 is node 4.
    return QAccessible::queryAccessibleInterface(tree.nodes()[tree.roots()[index]].object);
}

int StageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const KeyboardFocus* focus = focusOf(view());
    if (!focus || !child) {
        return -1;
    }
    const SceneAccessTree tree = focus->tree();
    // An object without a node, or one nested below a root, is not among the roots and gives -1.
    return int(tree.roots().indexOf(tree.indexOf(child->object())));
}

QAccessibleInterface* StageAccessible::childAt(int x, int y) const
{
    const KeyboardFocus* focus = focusOf(view());
    if (!focus) {
        return nullptr;
    }
    const SceneAccessTree tree = focus->tree();
    return tree.lastAt(tree.roots(), x, y);
}

QAccessibleInterface* StageAccessible::focusChild() const
{
    const KeyboardFocus* focus = focusOf(view());
    QGraphicsObject* current = focus ? focus->current() : nullptr;
    return current ? QAccessible::queryAccessibleInterface(current) : nullptr;
}
