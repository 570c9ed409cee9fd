#pragma once

#include <QJsonValue>
#include <QString>

// A link record of the remote document: a text, an address and a sort position,
// read from the record's fields under the given names, within RemoteContentBounds.
class RemoteLink
{
public:
    RemoteLink(const QJsonValue& record, const QString& textField, const QString& urlField, const QString& sortField);

    const QString& text() const { return _text; }
    // Opened in the browser on a tap.
    const QString& url() const { return _url; }
    // The sort position as an integer.
    int sort() const { return _sort; }

private:
    QString _text;
    QString _url;
    int _sort;
};
