#pragma once

#include <QJsonValue>
#include <QString>

// An extra link button of the home screen, from one record of the remote document's "Home" list.
class HomeButton
{
public:
    explicit HomeButton(const QJsonValue& record);

    // "button_text"
    const QString& text() const { return _text; }
    // "button_url": opened in the browser on a tap.
    const QString& url() const { return _url; }
    // "button_sort_order" as an integer: the position among the remote buttons.
    int sort() const { return _sort; }

private:
    QString _text;
    QString _url;
    int _sort;
};
