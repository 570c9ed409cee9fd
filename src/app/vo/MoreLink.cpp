#include "app/vo/MoreLink.h"

#include "utils/JsonInteger.h"

#include <QJsonObject>

MoreLink::MoreLink(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    _text = fields.value(QStringLiteral("link_description")).toString();
    _url = fields.value(QStringLiteral("link_url")).toString();
    _sort = JsonInteger::read(fields.value(QStringLiteral("link_sort_order")));
}
