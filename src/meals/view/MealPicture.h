#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

// A meal picture's file bytes, decoded at the size it is shown: as a Bitmap's source it
// makes the device pixels of its display size in units at the pixels per unit asked (the
// display size itself when asked before it is drawn), never the whole file, so a small
// screen holds no more than it shows.
class MealPicture
{
public:
    MealPicture(QByteArray data, const QSizeF& size);

    QImage operator()(qreal pixelsPerUnit) const;

private:
    QByteArray _data;
    QSizeF _size;
};
