/*
 * Keeps one process-wide flag and compares each reported write with it before overwriting it, so
 * listeners hear only the step from success to failure.
 */
#include "app/model/SaveFailureNotice.h"

namespace {
bool& failingNow()
{
    static bool failing = false;
    return failing;
}
}

void SaveFailureNotice::report(bool written)
{
    const bool began = !written && !failingNow();
    failingNow() = !written;
    if (began) {
        listeners().changed();
    }
}

bool SaveFailureNotice::failing()
{
    return failingNow();
}

StoreListeners& SaveFailureNotice::listeners()
{
    static StoreListeners listeners;
    return listeners;
}

void SaveFailureNotice::reset()
{
    failingNow() = false;
}
