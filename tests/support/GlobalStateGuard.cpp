/*
 * Copies the clock's mode and the device's facts on construction, so that its destructor restores
 * them after early returns too.
 */
#include "GlobalStateGuard.h"

#include "platform/CacheFolder.h"
#include "platform/Clock.h"

GlobalStateGuard::GlobalStateGuard()
    : _manualClock(Clock::instance().isManual())
    , _facts(Device::instance().facts())
{
}

GlobalStateGuard::~GlobalStateGuard()
{
    CacheFolder::setPath(QString());
    Clock::instance().setManual(_manualClock);
    Device::instance().setFacts(_facts);
}
