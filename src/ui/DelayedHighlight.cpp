#include "ui/DelayedHighlight.h"

#include "app/model/SessionManager.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"

#include <utility>

DelayedHighlight::DelayedHighlight(QGraphicsObject* control, qint64 delayMs, std::function<void(bool)> showLook)
    : QObject(control)
    , _control(control)
    , _stage(SessionManager::stage())
    , _delay(new OneShotTimer(delayMs, this))
    , _showLook(std::move(showLook))
{
    connect(_delay, &OneShotTimer::fired, this, [this] { show(true); });
}

DelayedHighlight::~DelayedHighlight()
{
    disable();
}

void DelayedHighlight::enable()
{
    if (!_stage) {
        _stage = SessionManager::stage();
    }
    if (!_stage || _pressListener) {
        return;
    }
    _pressListener = _stage->listen(_control, PointerEvent::Press, [this](PointerEvent&) { _delay->start(); });
    _releaseListener = _stage->listen(_control, PointerEvent::Release, [this](PointerEvent&) { show(false); });
    _cancelListener = _stage->listen(_control, PointerEvent::Cancel, [this](PointerEvent&) { unselect(); });
}

void DelayedHighlight::disable()
{
    if (_stage) {
        _stage->unlisten(_pressListener);
        _stage->unlisten(_releaseListener);
        _stage->unlisten(_cancelListener);
    }
    _pressListener = 0;
    _releaseListener = 0;
    _cancelListener = 0;
}

void DelayedHighlight::unselect()
{
    _delay->stop();
    show(false);
}

void DelayedHighlight::show(bool on)
{
    _selected = on;
    _showLook(on);
}
