#pragma once

// The intro screen's artwork: its sunny background and the large book.
class IntroArtwork
{
public:
    // Registers BackgroundIntro_spr and BookLarge_bm.
    static void registerAssets();
};
