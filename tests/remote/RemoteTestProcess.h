#pragma once

#include "app/constants/AppConfig.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"

// The process the remote content tests run in: a quiet log, the manual clock and a Linux
// device with the test app's id.
inline void startRemoteTestProcess()
{
    DebugLog::setEcho(false);
    Clock::instance().setManual(true);
    DeviceFacts facts;
    facts.osName = QStringLiteral("Linux");
    facts.appId = AppConfig::APP_TEST_ID;
    facts.appVersion = QStringLiteral("1.0.0");
    Device::instance().setFacts(facts);
}
