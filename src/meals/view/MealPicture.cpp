#include "meals/view/MealPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <utility>

MealPicture::MealPicture(QByteArray data, const QSizeF& size)
    : _data(std::move(data))
    , _size(size)
{
}

QImage MealPicture::operator()(qreal pixelsPerUnit) const
{
    const qreal scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const QSize pixels(int(std::ceil(_size.width() * scale - 1e-6)), int(std::ceil(_size.height() * scale - 1e-6)));
    QBuffer buffer;
    buffer.setData(_data);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    // A file smaller than asked is read whole; the drawing scales it.
    if (full.isValid() && full.width() > pixels.width() && full.height() > pixels.height()) {
        reader.setScaledSize(pixels);
    }
    return reader.read();
}
