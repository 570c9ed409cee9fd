#include "app/vo/HomeButton.h"

#include "utils/JsonInteger.h"

#include <QJsonObject>

HomeButton::HomeButton(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    _text = fields.value(QStringLiteral("button_text")).toString();
    _url = fields.value(QStringLiteral("button_url")).toString();
    _sort = JsonInteger::read(fields.value(QStringLiteral("button_sort_order")));
}
