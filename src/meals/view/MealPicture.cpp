/*
 * Keeps the encoded bytes and decodes them afresh on each call, shrinking during the read where
 * the file is large enough and trimming the cut afterwards. Unreadable bytes give a null image.
 */
#include "meals/view/MealPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <utility>

MealPicture::MealPicture(QByteArray data, const QSizeF& size, qreal cut)
    : _data(std::move(data))
    , _size(size)
    , _cut(std::clamp<qreal>(cut, 0, size.height()))
{
}

QSizeF MealPicture::shownSize() const
{
    return {_size.width(), _size.height() - _cut};
}

QImage MealPicture::operator()(qreal pixelsPerUnit) const
{
    const qreal scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    // The small subtraction absorbs rounding noise: 100 units at 1.1 come to slightly over 110 and
    // would otherwise round up to 111.
    const QSize pixels(int(std::ceil(_size.width() * scale - 1e-6)), int(std::ceil(_size.height() * scale - 1e-6)));
    QBuffer buffer;
    buffer.setData(_data);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    // A file smaller than asked is read whole; the drawing scales it.
    if (full.isValid() && full.width() > pixels.width() && full.height() > pixels.height()) {
        reader.setScaledSize(pixels);
    }
    const QImage image = reader.read();
    if (_cut <= 0 || image.isNull()) {
        return image;
    }
    // Scaled by the height actually read, which may be below the one asked: a cut of 40 from 200
    // units takes 40 rows off each end of 400, or 10 off each end of 100.
    const int top = std::min(int(std::round(image.height() * _cut / 2 / _size.height())), image.height() / 2);
    return image.copy(0, top, image.width(), image.height() - 2 * top);
}
