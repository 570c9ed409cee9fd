/*
 * Stores both views and the callback, then hands over to the virtual _doTransition(), which here
 * finishes immediately without placing any view.
 */
#include "app/transition/AppScreenTransition.h"

#include "app/view/AppScreenView.h"

void AppScreenTransition::doTransition(QGraphicsObject* doc, AppScreenView* first, AppScreenView* second,
                                       std::function<void()> callback)
{
    screen1 = first;
    screen2 = second;
    _callback = std::move(callback);
    _doTransition(doc);
}

void AppScreenTransition::_doTransition(QGraphicsObject* doc)
{
    Q_UNUSED(doc);
    _doCallback();
}

void AppScreenTransition::_doCallback()
{
    // Emptied before the call, so a repeated _doCallback(), even from inside the callback, runs
    // nothing.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) {
        callback();
    }
}
