#pragma once

#include "app/model/StoreListeners.h"

// Hears whether each change of user data reached the disk, and tells its listeners once when
// changes begin to fail (a full disk, a read-only folder): a later failure in the same streak
// tells nobody; the first change written again ends the streak.
class SaveFailureNotice
{
public:
    // The result of one change's write.
    static void report(bool written);
    // Whether the last change failed to be written.
    static bool failing();
    // Told when a streak of failed writes begins.
    static StoreListeners& listeners();
    // Forgets the streak (tests, as a new start would).
    static void reset();
};
