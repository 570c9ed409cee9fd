/*
 * Reads the three sponsor fields through the shared bounds. toObject() gives an empty object for
 * any other kind of value, so no separate check of the record is needed.
 */
#include "app/vo/Sponsor.h"

#include "app/model/RemoteContentBounds.h"

#include <QJsonObject>

Sponsor::Sponsor(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    _name = RemoteContentBounds::text(fields.value(QStringLiteral("sponsor_name")));
    _url = RemoteContentBounds::address(fields.value(QStringLiteral("sponsor_url")));
    _imageSrcURL = RemoteContentBounds::address(fields.value(QStringLiteral("sponsor_image_src_url")));
}
