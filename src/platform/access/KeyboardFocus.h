#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

class QGraphicsObject;
class QGraphicsView;
class QKeyEvent;
class QPainter;
class SceneAccessTree;
class Stage;

// Keyboard focus over the controls the view shows (only the open dialog's while one is open):
// Tab and Shift+Tab move through them in reading order, the arrow keys to the nearest control
// in their direction (within tabs, day strips, grids and lists), Enter and Space tap the focused
// control. What gains focus is scrolled into view; a ring in the app's accent colour shows it.
class KeyboardFocus : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardFocus(QGraphicsView* view);

    // Handles a focus key; false for other keys.
    bool handleKey(const QKeyEvent* event);
    // The focused control while it is on display, or none.
    QGraphicsObject* current() const;
    // Focuses a control (none drops the focus).
    void setCurrent(QGraphicsObject* control);
    // Draws the ring around the focused control (scene units).
    void drawRing(QPainter* painter) const;

    // The tree of what the view shows now.
    SceneAccessTree tree() const;
    // The scene rectangle the view shows.
    QRectF shownRect() const;

private:
    enum class Direction { Left, Right, Up, Down };

    void step(bool forward);
    void move(Direction direction);
    bool press();
    static bool swipesFor(const SceneAccessTree& tree, int index);

    QGraphicsView* _view;
    QPointer<QGraphicsObject> _current;
};
