/*
 * Names the three fields of its record for RemoteLink, which reads them.
 */
#include "app/vo/MoreLink.h"

MoreLink::MoreLink(const QJsonValue& record)
    : RemoteLink(record, QStringLiteral("link_description"), QStringLiteral("link_url"), QStringLiteral("link_sort_order"))
{
}
