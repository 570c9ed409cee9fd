#pragma once

#include <QAccessibleObject>

class KeyboardFocus;
class QGraphicsObject;
class QGraphicsView;
class SceneAccessTree;

// The accessible face of one item of the stage's tree: a control, a heading, a text, a list or
// a dialog. Its role, name and state come from its tag (or its texts); its place and children from
// the tree of what the view shows; pressing or toggling it taps it through the stage.
class ItemAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit ItemAccessible(QGraphicsObject* item);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The view showing the item's stage, or none.
    static QGraphicsView* viewOf(const QGraphicsObject* item);

private:
    QGraphicsObject* item() const;
    KeyboardFocus* focus() const;
};
