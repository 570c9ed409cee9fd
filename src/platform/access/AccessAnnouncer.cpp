/*
 * Turns differences between two looks at the scene into accessibility events. While assistive
 * technology is active, a frame listener calls update(), which takes a fresh tree from the
 * KeyboardFocus and gathers its headings, dialog, lists and check boxes. These are compared with
 * what the last call stored, events go out through send(), and the new values are kept for the
 * next call.
 */
#include "platform/access/AccessAnnouncer.h"

#include "platform/Clock.h"
#include "platform/access/AccessibleTag.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/SceneAccessTree.h"

#include <QAccessible>
#include <QGraphicsObject>
#include <QGraphicsView>

#include <utility>

AccessAnnouncer::AccessAnnouncer(QGraphicsView* view, KeyboardFocus* focus)
    : QObject(view)
    , _view(view)
    , _focus(focus)
{
    QAccessible::installActivationObserver(this);
    // The observer hears only of later changes, so the present state is applied by hand. Without
    // this nothing would be compared if assistive technology was already active.
    accessibilityActiveChanged(QAccessible::isActive());
}

AccessAnnouncer::~AccessAnnouncer()
{
    QAccessible::removeActivationObserver(this);
    // The listener's lambda holds this, so it has to be removed before the object goes.
    accessibilityActiveChanged(false);
}

// A negative id means no listener, so a repeated call with the same state neither adds a second
// listener nor removes one twice.
void AccessAnnouncer::accessibilityActiveChanged(bool active)
{
    if (active && _frameListener < 0) {
        _frameListener = Clock::instance().addFrameListener([this] { update(); });
    } else if (!active && _frameListener >= 0) {
        Clock::instance().removeFrameListener(std::exchange(_frameListener, -1));
    }
}

void AccessAnnouncer::send(QList<Sent>& sent, QAccessibleEvent& event)
{
    sent << Sent{event.type(), event.object()};
    QAccessible::updateAccessibility(&event);
}

QList<AccessAnnouncer::Sent> AccessAnnouncer::update()
{
    QList<Sent> sent;
    const SceneAccessTree tree = _focus->tree();
    QStringList headings;
    QGraphicsObject* dialog = tree.dialog() >= 0 ? tree.nodes()[tree.dialog()].object : nullptr;
    QSet<const QObject*> lists;
    QHash<const QObject*, bool> checked;
    for (const SceneAccessTree::Node& node : tree.nodes()) {
        if (node.role == QAccessible::Heading) {
            headings << SceneAccessTree::nameOf(node.object, node.role);
        } else if (node.role == QAccessible::List) {
            lists << node.object;
        } else if (node.role == QAccessible::CheckBox) {
            const AccessibleTag* tag = AccessibleTag::of(node.object);
            checked.insert(node.object, tag && tag->state().checked);
        }
    }
    const QString joined = headings.join(u'\n');
    if (joined != _headings) {
        _headings = joined;
        QAccessibleEvent screen(_view, QAccessible::ObjectReorder);
        send(sent, screen);
        QAccessibleEvent name(_view, QAccessible::NameChanged);
        send(sent, name);
    }
    // _dialog turns null by itself when its object is destroyed and then equals a missing new
    // dialog; _hadDialog, still true, reveals that one closed. When one dialog replaces another,
    // the end goes out before the start.
    if (dialog != _dialog || _hadDialog != (dialog != nullptr)) {
        if (_hadDialog) {
            // A dialog that went with its screen is announced on the window.
            QAccessibleEvent end(_dialog ? static_cast<QObject*>(_dialog.data()) : _view, QAccessible::DialogEnd);
            send(sent, end);
        }
        _hadDialog = dialog != nullptr;
        _dialog = dialog;
        if (dialog) {
            QAccessibleEvent start(dialog, QAccessible::DialogStart);
            send(sent, start);
        }
        QAccessibleEvent reorder(_view, QAccessible::ObjectReorder);
        send(sent, reorder);
    }
    for (const QObject* list : lists) {
        // A list that vanished sends nothing.
        if (!_lists.contains(list)) {
            QAccessibleEvent shown(const_cast<QObject*>(list), QAccessible::ObjectShow);
            send(sent, shown);
        }
    }
    _lists = lists;
    for (auto it = checked.constBegin(); it != checked.constEnd(); ++it) {
        const auto before = _checked.constFind(it.key());
        // A box seen for the first time is only stored, as it has no earlier value to differ from.
        if (before != _checked.constEnd() && before.value() != it.value()) {
            QAccessible::State change;
            // The flag names the bit that changed, not its new value, so it is set for a cleared
            // box too.
            change.checked = true;
            QAccessibleStateChangeEvent event(const_cast<QObject*>(it.key()), change);
            send(sent, event);
        }
    }
    _checked = checked;
    return sent;
}
