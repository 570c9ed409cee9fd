#pragma once

#include <QAccessible>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

class QGraphicsItem;
class QGraphicsObject;
class Stage;

// The accessibility tree of what the stage shows, read from the live scene: every control
// (an object with a press, release or tap listener), every tagged item (headings, dialogs,
// texts), every text outside a control and every scrolling area (a list). Items that lie off
// the shown area are left out unless a list can scroll them into view. While a dialog is open,
// it is the only root. Children follow reading order: rows top to bottom, each left to right.
class SceneAccessTree
{
public:
    struct Node
    {
        QGraphicsObject* object = nullptr;
        QAccessible::Role role = QAccessible::NoRole;
        // Scene units.
        QRectF rect;
        int parent = -1;
        QList<int> children;
        // Scrolled out of its list's window.
        bool offscreen = false;
        // Shown but not taking input now.
        bool disabled = false;
    };

    // Reads the stage as the shown scene rectangle shows it.
    SceneAccessTree(const Stage* stage, const QRectF& shown);

    const QList<Node>& nodes() const { return _nodes; }
    // The top nodes in reading order (only the dialog while one is open).
    const QList<int>& roots() const { return _roots; }
    // The node of the object, or -1.
    int indexOf(const QObject* object) const;
    // The open dialog's node, or -1.
    int dialog() const { return _dialog; }
    // The nodes that can be pressed, under the roots, in reading order.
    QList<int> controls() const;
    // The accessible face of the last of the nodes whose screen rectangle holds the point, or none.
    QAccessibleInterface* lastAt(const QList<int>& among, int x, int y) const;

    // Whether a node of this role is pressed or toggled by a user.
    static bool isControl(QAccessible::Role role);
    // What a listener hears for the object in the role: its tag's name, else its texts (those of
    // controls inside it left out) joined in reading order; a dialog's first text; nothing for a list.
    static QString nameOf(const QGraphicsObject* object, QAccessible::Role role);
    // The scene rectangle of the item and its shown parts.
    static QRectF visibleRect(const QGraphicsItem* item);

private:
    void visit(QGraphicsItem* item, int parent, bool inControl, bool inputBlocked, const QRectF* listWindow);
    void order(QList<int>& indices) const;
    void collectControls(int index, QList<int>& into) const;

    const Stage* _stage;
    QRectF _shown;
    QSet<const QGraphicsObject*> _listened;
    QList<Node> _nodes;
    QList<int> _roots;
    int _dialog = -1;
};
