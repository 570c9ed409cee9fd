#pragma once

#include <QImage>

// Soft masks for the filter effects: an image's alpha channel blurred by a box of
// the given width in pixels (three box passes, close to a Gaussian of the same spread).
class AlphaBlur
{
public:
    // The alpha of image as an 8-bit mask, blurred by blur pixels; with invert, the
    // transparency (1 - alpha) is blurred instead, with everything outside the image
    // counted as transparent.
    static QImage blurredAlpha(const QImage& image, qreal blur, bool invert = false);
};
