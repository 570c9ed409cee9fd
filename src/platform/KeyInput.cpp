/*
 * Passes key presses to the listeners in registration order, then runs the Back action if none of
 * them prevented it. One KeyEvent is shared by the whole delivery, so what a listener sets on it
 * is seen by the next.
 */
#include "platform/KeyInput.h"


KeyInput& KeyInput::instance()
{
    static KeyInput* input = new KeyInput;
    return *input;
}

int KeyInput::listen(Handler handler)
{
    return _listeners.add(std::move(handler));
}

void KeyInput::unlisten(int id)
{
    _listeners.remove(id);
}

Subscription KeyInput::subscribe(Handler handler)
{
    const int id = listen(std::move(handler));
    // The handle keeps a plain pointer to this, which stays valid because the instance is never
    // deleted.
    return Subscription([this, id] { unlisten(id); });
}

int KeyInput::codeForQtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return BACK;
    case Qt::Key_Menu:
        return MENU;
    case Qt::Key_Home:
        return HOME;
    default:
        return 0;
    }
}

bool KeyInput::dispatch(int keyCode)
{
    KeyEvent event(keyCode);
    _listeners.deliver([](const Handler&) { return true; },
                       [&event](const Handler& handler) {
                           handler(event);
                           // Stopping delivery is separate from preventing the default: a listener
                           // that only stops it still lets Back act.
                           return !event.propagationStopped();
                       });
    if (!event.isDefaultPrevented() && keyCode == BACK && _backDefault) {
        _backDefault();
    }
    return event.isDefaultPrevented();
}

void KeyInput::setBackDefaultAction(std::function<void()> action)
{
    _backDefault = std::move(action);
}

void KeyInput::reset()
{
    _listeners.clear();
    _backDefault = nullptr;
}
