#include "app/vo/RemoteLink.h"

#include "utils/JsonInteger.h"

#include <QJsonObject>

RemoteLink::RemoteLink(const QJsonValue& record, const QString& textField, const QString& urlField,
                       const QString& sortField)
{
    const QJsonObject fields = record.toObject();
    _text = fields.value(textField).toString();
    _url = fields.value(urlField).toString();
    _sort = JsonInteger::read(fields.value(sortField));
}
