#pragma once

#include <QColor>
#include <QString>

// The colours and lettering families every painting shares, so the artwork
// reads as one set: the app's purple, its fresh greens and warm food tones.
class ArtPalette
{
public:
    // The app's accent purple, its pressed shade and the title glow.
    static inline const QColor PURPLE{0x6B, 0x3E, 0x99};
    static inline const QColor PURPLE_DARK{0x46, 0x20, 0x6C};
    static inline const QColor PURPLE_GLOW{0x36, 0x0E, 0x60};
    static inline const QColor LAVENDER{0xEF, 0xE7, 0xF7};

    // The greens of the burst backgrounds and the small home buttons.
    static inline const QColor GREEN{0x6F, 0x94, 0x1D};
    static inline const QColor GREEN_DARK{0x4C, 0x69, 0x0C};
    static inline const QColor GREEN_MID{0xAB, 0xCC, 0x62};
    static inline const QColor GREEN_LIGHT{0xD7, 0xEF, 0xA2};
    static inline const QColor GREEN_PALE{0xF1, 0xF8, 0xE2};

    // Food and paper tones.
    static inline const QColor PLUM{0x5E, 0x2C, 0x8A};
    static inline const QColor PLUM_HIGHLIGHT{0xA0, 0x72, 0xCF};
    static inline const QColor PLUM_SHADE{0x38, 0x13, 0x5A};
    static inline const QColor LEAF{0x6C, 0xAA, 0x2A};
    static inline const QColor LEAF_DARK{0x3F, 0x74, 0x12};
    static inline const QColor ORANGE{0xF3, 0x92, 0x2F};
    static inline const QColor LEMON{0xF6, 0xD1, 0x4B};
    static inline const QColor TOMATO{0xE5, 0x4B, 0x3C};
    static inline const QColor WHEAT{0xE2, 0xB5, 0x6E};
    static inline const QColor CREAM{0xFF, 0xF9, 0xEE};
    static inline const QColor PAPER{0xFF, 0xFF, 0xFF};

    // Text and interface greys.
    static inline const QColor INK{0x3A, 0x2B, 0x47};
    static inline const QColor INK_SOFT{0x6E, 0x62, 0x78};
    static inline const QColor ICON_GREY{0xA4, 0xA4, 0xAA};

    // The colour at the given opacity (0 to 255), for shadows and glows.
    static QColor translucent(const QColor& colour, int alpha)
    {
        QColor result = colour;
        result.setAlpha(alpha);
        return result;
    }

    // The embedded lettering families.
    static inline const QString DISPLAY_FONT{QStringLiteral("BurbankSmall")};
    static inline const QString DISPLAY_BLACK_FONT{QStringLiteral("BurbankSmallBlack")};
    static inline const QString TEXT_FONT{QStringLiteral("HelveticaNeue")};
    static inline const QString TEXT_BOLD_FONT{QStringLiteral("HelveticaNeueBold")};
};
