#pragma once

#include <QJsonValue>
#include <QString>

// A link row of the "more" screen, from one record of the remote document's "More" list.
class MoreLink
{
public:
    explicit MoreLink(const QJsonValue& record);

    // "link_description"
    const QString& text() const { return _text; }
    // "link_url": opened in the browser on a tap.
    const QString& url() const { return _url; }
    // "link_sort_order" as an integer: the position among the links.
    int sort() const { return _sort; }

private:
    QString _text;
    QString _url;
    int _sort;
};
