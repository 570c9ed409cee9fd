#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>

// What assistive technology is told about one control, text or group of the scene: its role,
// its name and its state. It is a child of the object it describes, so it goes with it.
// Controls without a tag still appear (as buttons named by their texts); a tag is needed only
// where the role differs or the control shows no text.
class AccessibleTag : public QObject
{
    Q_OBJECT
public:
    using NameSource = std::function<QString()>;
    using StateSource = std::function<QAccessible::State()>;

    // Describes the object (replacing an earlier tag of it); an empty name leaves the
    // control named by its texts.
    static AccessibleTag* describe(QObject* object, QAccessible::Role role, const QString& name = QString());
    // Leaves the object out of the accessibility tree and the focus order (a veil, a drag
    // surface); its descendants still appear.
    static void ignore(QObject* object);
    // The object's tag, or none.
    static AccessibleTag* of(const QObject* object);

    QAccessible::Role role() const { return _role; }
    bool ignored() const { return _role == QAccessible::NoRole; }
    // The name, from the source when one is set.
    QString name() const;
    void setName(const QString& name) { _name = name; }
    void setNameSource(NameSource source) { _nameSource = std::move(source); }
    // State bits (checked, selected, disabled ...) the control decides itself; invisible leaves
    // the object and everything under it out of the tree.
    QAccessible::State state() const;
    void setStateSource(StateSource source) { _stateSource = std::move(source); }
    // Whether the object turns pages with a horizontal swipe anywhere on the display (a tour's
    // strip): Left and Right, and the next and previous page actions, swipe for it.
    bool swipes() const { return _swipes; }
    void setSwipes(bool swipes) { _swipes = swipes; }

private:
    AccessibleTag(QObject* object, QAccessible::Role role, const QString& name);

    QAccessible::Role _role;
    QString _name;
    NameSource _nameSource;
    StateSource _stateSource;
    bool _swipes = false;
};
