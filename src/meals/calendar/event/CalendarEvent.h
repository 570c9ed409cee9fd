#pragma once

#include <QString>

// What a calendar page reports when a finger is lifted over one of its dates: the
// page's index and the date (day of month, month counted from 0, full year). Pages
// send it to the container that holds them, which relays it to the screen.
class CalendarEvent
{
public:
    static inline const QString SELECT_DATE = QStringLiteral("select_date");
    // Defined for listeners that check for it; never sent.
    static inline const QString UPDATE = QStringLiteral("update");

    explicit CalendarEvent(const QString& type, int position = -1, int date = -1, int month = -1, int year = -1);

    const QString& type() const { return _type; }
    // The index of the page that sent it.
    int position() const { return _position; }
    // Day of month.
    int date() const { return _date; }
    // Month counted from 0 (January 0).
    int month() const { return _month; }
    int year() const { return _year; }

private:
    QString _type;
    int _position;
    int _date;
    int _month;
    int _year;
};
