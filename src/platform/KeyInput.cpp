#include "platform/KeyInput.h"

#include <algorithm>

KeyInput& KeyInput::instance()
{
    static KeyInput* input = new KeyInput;
    return *input;
}

int KeyInput::listen(Handler handler)
{
    const int id = _nextId++;
    _listeners.push_back(Listener{id, std::move(handler)});
    return id;
}

void KeyInput::unlisten(int id)
{
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                    [id](const Listener& listener) { return listener.id == id; }),
                     _listeners.end());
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
    std::vector<int> ids;
    for (const Listener& listener : _listeners) {
        ids.push_back(listener.id);
    }
    for (int id : ids) {
        auto found = std::find_if(_listeners.begin(), _listeners.end(),
                                  [id](const Listener& listener) { return listener.id == id; });
        if (found == _listeners.end()) {
            continue;
        }
        Handler handler = found->handler;
        handler(event);
        if (event.propagationStopped()) {
            break;
        }
    }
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
