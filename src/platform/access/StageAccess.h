#pragma once

class KeyboardFocus;
class QGraphicsView;

// Makes a view onto a stage usable with assistive technology and the keyboard: installs the
// app's accessibility interfaces (once per process) and gives the view its keyboard focus and
// its announcer of changes.
class StageAccess
{
public:
    // Returns the view's keyboard focus, which the view hands its keys and its foreground.
    static KeyboardFocus* attach(QGraphicsView* view);
};
