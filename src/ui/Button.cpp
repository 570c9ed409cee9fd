#include "ui/Button.h"

#include "app/constants/AppConfig.h"
#include "app/model/SessionManager.h"
#include "platform/DebugLog.h"
#include "platform/Stage.h"

qreal Button::effectScale()
{
    const qreal width = AppConfig::SCREEN_RECT.width();
    return width > 0 && AppConfig::APP_WIDTH > 0 ? width / AppConfig::APP_WIDTH : 1.0;
}

Button::Button(QGraphicsItem* parent)
    : Sprite(parent)
    , _stage(SessionManager::stage())
{
    if (!_stage) {
        DebugLog::log(QStringLiteral("Button: no stage to listen on; SessionManager::setStage() comes first"));
        return;
    }
    _pressListener = _stage->listen(this, PointerEvent::Press, [this](PointerEvent& event) { handleMouseDown(&event); });
    _releaseListener = _stage->listen(nullptr, PointerEvent::Release, [this](PointerEvent& event) { handleMouseUp(&event); });
    _cancelListener = _stage->listen(this, PointerEvent::Cancel, [this](PointerEvent& event) { handleMouseUp(&event); });
    _stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
}

Button::~Button()
{
    stopListening();
}

void Button::dispose()
{
    stopListening();
}

void Button::stopListening()
{
    if (!_stage) {
        return;
    }
    _stage->unlisten(_pressListener);
    _stage->unlisten(_releaseListener);
    _stage->unlisten(_cancelListener);
    _pressListener = 0;
    _releaseListener = 0;
    _cancelListener = 0;
}

void Button::handleMouseDown(PointerEvent*)
{
}

void Button::handleMouseUp(PointerEvent*)
{
}
