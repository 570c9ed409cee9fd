#include "app/vo/Sponsor.h"

#include <QJsonObject>

Sponsor::Sponsor(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    _name = fields.value(QStringLiteral("sponsor_name")).toString();
    _url = fields.value(QStringLiteral("sponsor_url")).toString();
    _imageSrcURL = fields.value(QStringLiteral("sponsor_image_src_url")).toString();
}
