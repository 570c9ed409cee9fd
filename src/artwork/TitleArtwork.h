#pragma once

// The title screen's artwork: the app's logo on the green burst, over a
// light panel that holds the sponsor picture.
class TitleArtwork
{
public:
    // Registers BackgroundTitleScreen_spr.
    static void registerAssets();
};
