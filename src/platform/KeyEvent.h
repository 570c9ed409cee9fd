#pragma once

// A key press delivered app-wide. Listeners can stop it from reaching later
// listeners and prevent its default action (the Back key leaves the app).
class KeyEvent
{
public:
    explicit KeyEvent(int keyCode)
        : _keyCode(keyCode)
    {
    }

    int keyCode() const { return _keyCode; }
    void stopImmediatePropagation() { _stopped = true; }
    bool propagationStopped() const { return _stopped; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    int _keyCode;
    bool _stopped = false;
    bool _defaultPrevented = false;
};
