#include "platform/access/AccessAnnouncer.h"

#include "platform/access/AccessibleTag.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/SceneAccessTree.h"

#include <QAccessible>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>

AccessAnnouncer::AccessAnnouncer(QGraphicsView* view, KeyboardFocus* focus)
    : QObject(view)
    , _view(view)
    , _focus(focus)
{
    connect(view->scene(), &QGraphicsScene::changed, this, [this] {
        if (QAccessible::isActive()) {
            update();
        }
    });
}

void AccessAnnouncer::update()
{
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
        QAccessible::updateAccessibility(&screen);
        QAccessibleEvent name(_view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
    if (dialog != _dialog) {
        if (_dialog) {
            QAccessibleEvent end(_dialog.data(), QAccessible::DialogEnd);
            QAccessible::updateAccessibility(&end);
        }
        _dialog = dialog;
        if (dialog) {
            QAccessibleEvent start(dialog, QAccessible::DialogStart);
            QAccessible::updateAccessibility(&start);
        }
        QAccessibleEvent reorder(_view, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    for (const QObject* list : lists) {
        if (!_lists.contains(list)) {
            QAccessibleEvent shown(const_cast<QObject*>(list), QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
    _lists = lists;
    for (auto it = checked.constBegin(); it != checked.constEnd(); ++it) {
        const auto before = _checked.constFind(it.key());
        if (before != _checked.constEnd() && before.value() != it.value()) {
            QAccessible::State change;
            change.checked = true;
            QAccessibleStateChangeEvent event(const_cast<QObject*>(it.key()), change);
            QAccessible::updateAccessibility(&event);
        }
    }
    _checked = checked;
}
