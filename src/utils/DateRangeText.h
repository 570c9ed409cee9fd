#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A set of dates as short English text, runs of following days joined:
// "Mar 5–7, 2014", "Mar 5 and Mar 9, 2014", "Mar 30 – Apr 2, 2014".
class DateRangeText
{
public:
    // "" for no dates; order and repeats do not matter.
    static QString of(QList<QDate> dates);

private:
    static QString run(const QDate& first, const QDate& last, bool withYear);
};
