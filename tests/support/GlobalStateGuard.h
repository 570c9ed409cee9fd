#pragma once

#include "platform/Device.h"

// Puts back what a test sets for the whole process when it goes, whether the test's checks
// passed or not: the cache folder to its default, the clock's mode and the device's facts
// to what they were.
class GlobalStateGuard
{
public:
    GlobalStateGuard();
    ~GlobalStateGuard();
    GlobalStateGuard(const GlobalStateGuard&) = delete;
    GlobalStateGuard& operator=(const GlobalStateGuard&) = delete;

private:
    bool _manualClock;
    DeviceFacts _facts;
};
