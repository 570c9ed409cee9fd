#pragma once

#include "platform/render/Bitmap.h"

#include <QImage>

// A red picture source that counts how often it is asked to make its pixels.
inline Bitmap::Source countingSource(int& made)
{
    return [&made](qreal) {
        ++made;
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    };
}
