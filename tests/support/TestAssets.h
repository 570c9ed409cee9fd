#pragma once

// Registers the app's artwork and fonts once per test process.
class TestAssets
{
public:
    static void registerOnce();
};
