/*
 * Hooks a view up to Qt's accessibility: the first attach installs a process-wide factory, and
 * each attach creates a keyboard focus and an announcer that works with it.
 */
#include "platform/access/StageAccess.h"

#include "platform/access/AccessAnnouncer.h"
#include "platform/access/ItemAccessible.h"
#include "platform/access/KeyboardFocus.h"
#include "platform/access/StageAccessible.h"

#include <QGraphicsObject>
#include <QGraphicsView>

namespace {
// Qt calls this with the object's class name, then with its base classes in turn; null lets the
// search go on.
QAccessibleInterface* createInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("StageView")) {
        if (auto* view = qobject_cast<QGraphicsView*>(object)) {
            return new StageAccessible(view);
        }
    }
    if (auto* item = qobject_cast<QGraphicsObject*>(object)) {
        if (ItemAccessible::viewOf(item)) {
            return new ItemAccessible(item);
        }
    }
    return nullptr;
}
}

KeyboardFocus* StageAccess::attach(QGraphicsView* view)
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    auto* focus = new KeyboardFocus(view);
    new AccessAnnouncer(view, focus);
    return focus;
}
