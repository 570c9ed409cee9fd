#include "TestAssets.h"

#include "artwork/Artwork.h"

void TestAssets::registerOnce()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Artwork::registerAll();
}
