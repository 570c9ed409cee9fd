#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Bounds on what the remote document can make the app keep and draw: the length of
// each text, the length of an address, and the number of records of each list.
// The cache keeps sections within them; the records read within them again, for a
// cache written before.
class RemoteContentBounds
{
public:
    // Characters kept of a text (a label, a description, a recommendation, a name).
    static constexpr qsizetype MAX_TEXT_LENGTH = 500;
    // Characters an address may have; a longer one is no address at all.
    static constexpr qsizetype MAX_ADDRESS_LENGTH = 2000;
    // Records kept of each list.
    static constexpr qsizetype MAX_HOME_BUTTONS = 12;
    static constexpr qsizetype MAX_MORE_LINKS = 30;
    static constexpr qsizetype MAX_RECOMMENDATIONS = 1000;

    // The value as text, cut to MAX_TEXT_LENGTH; "" when it is no text.
    static QString text(const QJsonValue& value);
    // The value as an address; "" when it is no text or longer than MAX_ADDRESS_LENGTH.
    static QString address(const QJsonValue& value);

    // A record as cached: every text field cut, every address field ("..._url") that is
    // too long emptied; other values as they are.
    static QJsonObject record(const QJsonObject& fields);
    // A list section as cached: its first maxRecords entries, each object bounded as a
    // record. Anything but a list is returned as it is.
    static QJsonValue list(const QJsonValue& section, qsizetype maxRecords);
};
