#pragma once

// The artwork every screen shares: the green burst background, the title
// bar's back button and the list rows' arrow icons.
class ShellArtwork
{
public:
    // Registers BackgroundGreenBurst_spr, BackButton_bm, NextIcon_spr and DepartIcon_spr.
    static void registerAssets();
};
