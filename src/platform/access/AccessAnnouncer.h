#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class KeyboardFocus;
class QGraphicsObject;
class QGraphicsView;

// Tells assistive technology what changed on the stage, by comparing what the view shows with
// what it showed before: another screen (its headings changed), a dialog opened or closed, a
// list appeared, a check box was checked or cleared. Runs after the scene changed, only while
// assistive technology listens.
class AccessAnnouncer : public QObject
{
    Q_OBJECT
public:
    AccessAnnouncer(QGraphicsView* view, KeyboardFocus* focus);

    // Compares the shown tree with the last one and sends the events for what changed.
    void update();

private:
    QGraphicsView* _view;
    KeyboardFocus* _focus;
    QString _headings;
    QPointer<QGraphicsObject> _dialog;
    QSet<const QObject*> _lists;
    QHash<const QObject*, bool> _checked;
};
