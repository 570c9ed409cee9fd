#pragma once

// The marketing pages about the book and the retailer buttons on the last one.
class MarketingArtwork
{
public:
    // Registers MarketingScreen1_bm to MarketingScreen4_bm and the seven Marketing_* buttons.
    static void registerAssets();
};
