#pragma once

#include <QAccessible>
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
// list appeared, a check box was checked or cleared. Compares on every frame of the app's clock,
// only while assistive technology listens (no frames are asked for otherwise).
class AccessAnnouncer : public QObject, public QAccessible::ActivationObserver
{
    Q_OBJECT
public:
    AccessAnnouncer(QGraphicsView* view, KeyboardFocus* focus);
    ~AccessAnnouncer() override;

    struct Sent
    {
        QAccessible::Event type;
        QObject* object;
    };

    // Compares the shown tree with the last one and sends the events for what changed; returns them.
    QList<Sent> update();

    void accessibilityActiveChanged(bool active) override;

private:
    void send(QList<Sent>& sent, QAccessibleEvent& event);

    int _frameListener = -1;
    QGraphicsView* _view;
    KeyboardFocus* _focus;
    QString _headings;
    QPointer<QGraphicsObject> _dialog;
    bool _hadDialog = false;
    QSet<const QObject*> _lists;
    QHash<const QObject*, bool> _checked;
};
