/*
 * Keeps an object's accessibility description in a child QObject, which is found again by its
 * type.
 */
#include "platform/access/AccessibleTag.h"

AccessibleTag::AccessibleTag(QObject* object, QAccessible::Role role, const QString& name)
    : QObject(object)
    , _role(role)
    , _name(name)
{
    setObjectName(QStringLiteral("AccessibleTag"));
}

AccessibleTag* AccessibleTag::describe(QObject* object, QAccessible::Role role, const QString& name)
{
    if (!object) {
        return nullptr;
    }
    // The old tag goes first, so of() has one to find; pointers to the old one are invalid from
    // here.
    delete of(object);
    return new AccessibleTag(object, role, name);
}

void AccessibleTag::ignore(QObject* object)
{
    describe(object, QAccessible::NoRole);
}

AccessibleTag* AccessibleTag::of(const QObject* object)
{
    // Direct children only, so a nested object's tag is not taken for this one's.
    return object ? object->findChild<AccessibleTag*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString AccessibleTag::name() const
{
    return _nameSource ? _nameSource() : _name;
}

QAccessible::State AccessibleTag::state() const
{
    return _stateSource ? _stateSource() : QAccessible::State();
}
