/*
 * Answers accessibility queries about one scene item and carries out the actions asked of it. Most
 * queries find the view through the item's scene, take the KeyboardFocus from that view, and look
 * the item up in a tree built for that one query. No tree is kept between calls, so answers follow
 * the scene, and an index means something only within the tree it came from. An item without such
 * a view, or not in the tree, gets empty or invisible answers. Actions go to KeyboardFocus or
 * ControlTap.
 */
#include "platform/access/ItemAccessible.h"

#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/access/ControlTap.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/SceneAccessTree.h"
#include "platform/access/StageAccessible.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWindow>

ItemAccessible::ItemAccessible(QGraphicsObject* item)
    : QAccessibleObject(item)
{
}

QGraphicsObject* ItemAccessible::item() const
{
    // The constructor accepts nothing but a QGraphicsObject, so the cast holds. object() becomes
    // null once the item is destroyed, which is why callers have to cope with a null item.
    return static_cast<QGraphicsObject*>(object());
}

QGraphicsView* ItemAccessible::viewOf(const QGraphicsObject* item)
{
    const QGraphicsScene* scene = item ? item->scene() : nullptr;
    if (!scene) {
        return nullptr;
    }
    // A scene may have several views; the first one that has a KeyboardFocus is taken.
    for (QGraphicsView* view : scene->views()) {
        if (StageAccessible::focusOf(view)) {
            return view;
        }
    }
    return nullptr;
}

KeyboardFocus* ItemAccessible::focus() const
{
    return StageAccessible::focusOf(viewOf(item()));
}

QWindow* ItemAccessible::window() const
{
    const QGraphicsView* view = viewOf(item());
    return view ? view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ItemAccessible::parent() const
{
    QGraphicsView* view = viewOf(item());
    const KeyboardFocus* keyboard = focus();
    if (!view || !keyboard) {
        return nullptr;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int index = tree.indexOf(item());
    const int parent = index >= 0 ? tree.nodes()[index].parent : -1;
    // The open dialog is a top of the tree even when the scene holds it under the screen.
    if (parent >= 0 && index != tree.dialog()) {
        return QAccessible::queryAccessibleInterface(tree.nodes()[parent].object);
    }
    // A top of the tree, or an item that is not in it, hangs directly under the view.
    return QAccessible::queryAccessibleInterface(view);
}

// The index is a position among the item's ordered children, not a node's index in the tree. With
// children {4, 7}, child(1) gives the face of node 7.
QAccessibleInterface* ItemAccessible::child(int index) const
{
    const KeyboardFocus* keyboard = focus();
    if (!keyboard) {
        return nullptr;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int own = tree.indexOf(item());
    if (own < 0 || index < 0 || index >= tree.nodes()[own].children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(tree.nodes()[tree.nodes()[own].children[index]].object);
}

int ItemAccessible::childCount() const
{
    const KeyboardFocus* keyboard = focus();
    if (!keyboard) {
        return 0;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int own = tree.indexOf(item());
    return own < 0 ? 0 : int(tree.nodes()[own].children.size());
}

int ItemAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const KeyboardFocus* keyboard = focus();
    if (!keyboard || !child) {
        return -1;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int own = tree.indexOf(item());
    // A child outside the tree is looked up as -1, which no children list holds, so the result is
    // -1 as well.
    return own < 0 ? -1 : int(tree.nodes()[own].children.indexOf(tree.indexOf(child->object())));
}

QAccessibleInterface* ItemAccessible::childAt(int x, int y) const
{
    const KeyboardFocus* keyboard = focus();
    if (!keyboard) {
        return nullptr;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int own = tree.indexOf(item());
    // Only direct children are tested, and the one found is returned without going deeper.
    return own < 0 ? nullptr : tree.lastAt(tree.nodes()[own].children, x, y);
}

QString ItemAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !item()) {
        return QString();
    }
    return SceneAccessTree::nameOf(item(), role());
}

QAccessible::Role ItemAccessible::role() const
{
    // In the tree, its role there; out of it (hidden, off its page), its tag's.
    if (const KeyboardFocus* keyboard = focus()) {
        const SceneAccessTree tree = keyboard->tree();
        if (const int own = tree.indexOf(item()); own >= 0) {
            return tree.nodes()[own].role;
        }
    }
    const AccessibleTag* tag = AccessibleTag::of(item());
    return tag ? tag->role() : QAccessible::NoRole;
}

// Starts from the bits the tag reports and adds what the tree knows. An item with no KeyboardFocus
// or no node is reported invisible whatever its tag says.
QAccessible::State ItemAccessible::state() const
{
    QAccessible::State state;
    const AccessibleTag* tag = AccessibleTag::of(item());
    if (tag) {
        state = tag->state();
    }
    const KeyboardFocus* keyboard = focus();
    if (!keyboard) {
        state.invisible = true;
        return state;
    }
    const SceneAccessTree tree = keyboard->tree();
    const int own = tree.indexOf(item());
    if (own < 0) {
        state.invisible = true;
        state.offscreen = true;
        return state;
    }
    const SceneAccessTree::Node& node = tree.nodes()[own];
    state.offscreen = node.offscreen;
    if (SceneAccessTree::isControl(node.role)) {
        // Either side can disable the control: its tag, or the tree when input cannot reach the
        // item. A disabled control must not be offered as focusable, so this comes before the next
        // line.
        state.disabled = state.disabled || node.disabled;
        state.focusable = !state.disabled;
        state.focused = keyboard->current() == item();
    }
    if (node.role == QAccessible::CheckBox) {
        state.checkable = true;
    }
    if (node.role == QAccessible::Dialog) {
        state.modal = true;
    }
    return state;
}

QRect ItemAccessible::rect() const
{
    const QGraphicsView* view = viewOf(item());
    // A null item has no view either, so this check also keeps null from visibleRect() below.
    if (!view) {
        return QRect();
    }
    // Mapping a rectangle from the scene gives a polygon, so its bounding box is used. The box is
    // in viewport coordinates; only its corner is then mapped to the screen, and the size is kept.
    const QRect local = view->mapFromScene(SceneAccessTree::visibleRect(item())).boundingRect();
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

void* ItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Headings, texts, lists and dialogs offer no action interface, in line with the empty list
    // from actionNames().
    if (type == QAccessible::ActionInterface && SceneAccessTree::isControl(role())) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

QStringList ItemAccessible::actionNames() const
{
    const QAccessible::Role own = role();
    if (!SceneAccessTree::isControl(own)) {
        return {};
    }
    const AccessibleTag* tag = AccessibleTag::of(item());
    // A page strip offers turning its pages in place of a press.
    if (tag && tag->swipes()) {
        return {nextPageAction(), previousPageAction(), setFocusAction()};
    }
    return {own == QAccessible::CheckBox ? toggleAction() : pressAction(), setFocusAction()};
}

void ItemAccessible::doAction(const QString& actionName)
{
    KeyboardFocus* keyboard = focus();
    if (!keyboard || !item()) {
        return;
    }
    if (actionName == setFocusAction()) {
        keyboard->setCurrent(item());
    } else if (actionName == nextPageAction() || actionName == previousPageAction()) {
        // For a scene that is not a Stage the cast gives null, and swipe() and tap() then return
        // without doing anything.
        ControlTap::swipe(qobject_cast<Stage*>(item()->scene()), keyboard->shownRect(), actionName == nextPageAction());
    } else if (actionName == pressAction() || actionName == toggleAction()) {
        ControlTap::tap(qobject_cast<Stage*>(item()->scene()), item(), keyboard->shownRect());
    }
}

QStringList ItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() || actionName == toggleAction()) {
        // These keys match the ones KeyboardFocus::handleKey() turns into a tap of the focused
        // control.
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    }
    return {};
}
