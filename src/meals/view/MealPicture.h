#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

// A meal picture's file bytes, decoded at the size it is shown: as a Bitmap's source it
// makes the device pixels of its display size in units at the pixels per unit asked (the
// display size itself when asked before it is drawn), never the whole file, so a small
// screen holds no more than it shows. A picture may give up `cut` units of its height, as
// many off its top as off its bottom.
class MealPicture
{
public:
    MealPicture(QByteArray data, const QSizeF& size, qreal cut = 0);

    QImage operator()(qreal pixelsPerUnit) const;
    // The display size in units, less the cut.
    QSizeF shownSize() const;

private:
    QByteArray _data;
    QSizeF _size;
    qreal _cut;
};
