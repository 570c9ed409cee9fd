#include "TestAssets.h"

void TestAssets::registerOnce()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
}
