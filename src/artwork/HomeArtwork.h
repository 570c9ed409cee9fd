#pragma once

// The home screen's artwork: the small picture of the book above the menu.
class HomeArtwork
{
public:
    // Registers BookSmall_bm.
    static void registerAssets();
};
