/*
 * Reads a link record through the field names its subclass supplies. A record that is not a JSON
 * object turns into an empty one, so each reader then receives an undefined value.
 */
#include "app/vo/RemoteLink.h"

#include "app/model/RemoteContentBounds.h"
#include "utils/JsonInteger.h"

#include <QJsonObject>

RemoteLink::RemoteLink(const QJsonValue& record, const QString& textField, const QString& urlField,
                       const QString& sortField)
{
    const QJsonObject fields = record.toObject();
    _text = RemoteContentBounds::text(fields.value(textField));
    _url = RemoteContentBounds::address(fields.value(urlField));
    _sort = JsonInteger::read(fields.value(sortField));
}
