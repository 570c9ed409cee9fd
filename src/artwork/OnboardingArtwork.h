#pragma once

// The six pages of the onboarding tour, each a sketch of one part of the
// app with a short explanation.
class OnboardingArtwork
{
public:
    // Registers OnboardingScreen0_bm to OnboardingScreen5_bm.
    static void registerAssets();
};
