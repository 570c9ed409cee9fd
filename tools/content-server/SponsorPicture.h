#pragma once

#include <QByteArray>

// The sample sponsor's picture: a banner drawn at start-up, served as PNG.
class SponsorPicture
{
public:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 380;

    // The banner, encoded as PNG.
    static QByteArray png();
};
