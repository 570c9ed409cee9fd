#pragma once

// Registers the app's artwork and fonts once per test process; bitmaps drawn once are kept.
class TestAssets
{
public:
    static void registerOnce();
};
