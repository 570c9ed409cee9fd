/*
 * Trims JSON taken from the remote document by building bounded copies: list() caps the entry
 * count and passes each object to record(), which sends each string field through text() or
 * address() depending on its key. Only a record's direct string fields are checked; nested objects
 * and arrays are copied whole.
 */
#include "app/model/RemoteContentBounds.h"

#include <QJsonArray>

QString RemoteContentBounds::text(const QJsonValue& value)
{
    return value.toString().left(MAX_TEXT_LENGTH);
}

QString RemoteContentBounds::address(const QJsonValue& value)
{
    const QString url = value.toString();
    // Dropped, not cut: a shortened address would lead elsewhere.
    return url.size() > MAX_ADDRESS_LENGTH ? QString() : url;
}

QJsonObject RemoteContentBounds::record(const QJsonObject& fields)
{
    QJsonObject bounded = fields;
    for (auto field = bounded.begin(); field != bounded.end(); ++field) {
        if (field.value().isString()) {
            const bool isAddress = field.key().endsWith(QLatin1String("_url"));
            field.value() = isAddress ? address(field.value()) : text(field.value());
        }
    }
    return bounded;
}

QJsonValue RemoteContentBounds::list(const QJsonValue& section, qsizetype maxRecords)
{
    if (!section.isArray()) {
        return section;
    }
    const QJsonArray records = section.toArray();
    QJsonArray bounded;
    for (qsizetype index = 0; index < records.size() && index < maxRecords; ++index) {
        const QJsonValue entry = records[index];
        bounded.append(entry.isObject() ? QJsonValue(record(entry.toObject())) : entry);
    }
    return bounded;
}
