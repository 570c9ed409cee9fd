#pragma once

#include <QObject>
#include <QPointF>

class QEventPoint;
class QGraphicsView;
class Stage;

// Turns a touchscreen's touches on a view of the stage into the stage's finger input: the
// first finger down presses, moves and releases as the mouse does, and a touch the system
// cancels ends the press as a drag. Mouse events made up from those touches are dropped, so
// a touch is never heard twice.
class StageTouch : public QObject
{
    Q_OBJECT
public:
    // Listens on the view's viewport; goes with the view.
    StageTouch(Stage* stage, QGraphicsView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool touch(QEvent* event);
    QPointF scenePos(const QEventPoint& point) const;

    Stage* _stage;
    QGraphicsView* _view;
    // The finger that drives the stage, while it is down; -1 when none is.
    int _finger = -1;
};
