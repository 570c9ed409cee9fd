#pragma once

// The fonts compiled into the app (resources under ":/fonts"), registered with
// Qt under the family names the app asks for: BurbankSmall, BurbankSmallBlack,
// HelveticaNeue, HelveticaNeueBold and HelveticaNeueMedium.
class EmbeddedFonts
{
public:
    // Registers every embedded font once; later calls do nothing. A font that
    // cannot be registered leaves a debug-log line and Qt's fallback font.
    static void registerAll();
};
