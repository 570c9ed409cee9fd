#include "TestAssets.h"

#include "artwork/Artwork.h"
#include "platform/render/AssetLibrary.h"

void TestAssets::registerOnce()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Artwork::registerAll();
    // Every test starts the app afresh: the screens' bitmaps are drawn once per process.
    AssetLibrary::setBitmapCacheLimit(1024 * 1024);
}
