#pragma once

#include <QAccessibleWidget>

class KeyboardFocus;
class QGraphicsView;

// The accessible face of the window onto the stage: its children are the tops of the scene's
// accessibility tree (the screen's title bar, content and bottom controls, or the open dialog).
class StageAccessible : public QAccessibleWidget
{
public:
    explicit StageAccessible(QGraphicsView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The keyboard focus of a view onto a stage, or none.
    static KeyboardFocus* focusOf(const QGraphicsView* view);

private:
    QGraphicsView* view() const;
};
