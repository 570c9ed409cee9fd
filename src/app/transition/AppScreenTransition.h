#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AppScreenView;
class QGraphicsObject;

// Animates one switch between two screen views inside the root view. A
// transition serves a single switch; callers make a new one each time.
class AppScreenTransition : public std::enable_shared_from_this<AppScreenTransition>
{
public:
    virtual ~AppScreenTransition() = default;

    virtual void dispose() {}
    // "" in the base; a slide reports its direction.
    virtual QString direction() const { return QString(); }
    // Stores the views and the callback and runs the transition on doc (the root view).
    // A transition leaves screen2 on doc and then runs the callback exactly once.
    void doTransition(QGraphicsObject* doc, AppScreenView* screen1, AppScreenView* screen2,
                      std::function<void()> callback = {});

protected:
    // Runs the callback at once in the base.
    virtual void _doTransition(QGraphicsObject* doc);
    // Runs the callback, if any.
    void _doCallback();

    QPointer<AppScreenView> screen1;
    QPointer<AppScreenView> screen2;

private:
    std::function<void()> _callback;
};
