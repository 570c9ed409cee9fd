/*
 * Turns the stage's pointer events into two hooks that subclasses override to draw their look, and
 * into the tapped() signal.
 */
#include "ui/Button.h"

#include "app/constants/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Stage.h"

qreal Button::effectScale()
{
    const qreal width = AppConfig::SCREEN_RECT.width();
    // A screen 1280 wide with a canvas of 640 gives 2; without usable widths effects keep their
    // plain size.
    return width > 0 && AppConfig::APP_WIDTH > 0 ? width / AppConfig::APP_WIDTH : 1.0;
}

Button::Button(QGraphicsItem* parent)
    : Sprite(parent)
{
    Stage* stage = Stage::current();
    if (!stage) {
        DebugLog::log(QStringLiteral("Button: no stage to listen on; the stage is made first"));
        return;
    }
    _pressListener = stage->subscribe(this, PointerEvent::Press, [this](PointerEvent& event) { handleMouseDown(&event); });
    // Releases that began elsewhere arrive here too, so handleMouseUp() must cope with a release
    // that no press on this button came before.
    _releaseListener = stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent& event) { handleMouseUp(&event); });
    _cancelListener = stage->subscribe(this, PointerEvent::Cancel, [this](PointerEvent& event) { handleMouseUp(&event); });
    stage->listen(this, PointerEvent::Tap, [this](PointerEvent&) { emit tapped(); });
}

void Button::dispose()
{
    _pressListener.reset();
    _releaseListener.reset();
    _cancelListener.reset();
}

void Button::handleMouseDown(PointerEvent*)
{
}

void Button::handleMouseUp(PointerEvent*)
{
}
