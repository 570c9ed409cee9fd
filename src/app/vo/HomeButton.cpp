/*
 * Hands its three field names to RemoteLink, whose constructor does the reading.
 */
#include "app/vo/HomeButton.h"

HomeButton::HomeButton(const QJsonValue& record)
    : RemoteLink(record, QStringLiteral("button_text"), QStringLiteral("button_url"), QStringLiteral("button_sort_order"))
{
}
