#pragma once

// The help and More screens' artwork: their splash pictures under the title
// bar and the light gradient behind their rows.
class InfoArtwork
{
public:
    // Registers HelpSplashImage_spr, MoreSplashImage_spr and LightBackgroundGradient_spr.
    static void registerAssets();
};
