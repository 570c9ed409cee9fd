#pragma once

#include "platform/KeyEvent.h"
#include "platform/ListenerList.h"
#include "platform/Subscription.h"

#include <QObject>

#include <functional>

// Application-wide key presses with the app's key codes.
class KeyInput : public QObject
{
    Q_OBJECT
public:
    static constexpr int BACK = 16777238;
    static constexpr int MENU = 16777234;
    static constexpr int HOME = 36;

    using Handler = std::function<void(KeyEvent&)>;

    static KeyInput& instance();

    // Listens for every key press. Returns an id for unlisten().
    int listen(Handler handler);
    void unlisten(int id);
    // Listens as listen() does, until the returned handle goes.
    [[nodiscard]] Subscription subscribe(Handler handler);

    // The app's code for a Qt key: Back (and Escape, its desktop stand-in), Menu, Home;
    // 0 for keys the app does not know.
    static int codeForQtKey(int qtKey);
    // Delivers a key press to the listeners; runs the default action unless prevented.
    // Returns whether the default action was prevented.
    bool dispatch(int keyCode);
    // What the Back key does when no listener prevents it (leaving the app).
    void setBackDefaultAction(std::function<void()> action);
    // Drops every listener (tests).
    void reset();

private:
    KeyInput() = default;

    ListenerList<Handler> _listeners;
    std::function<void()> _backDefault;
};
