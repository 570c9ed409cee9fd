/*
 * Sorts the dates, drops repeats, cuts the list into runs of consecutive days and joins the runs
 * into a phrase. If all dates share a year it is written once at the end; otherwise each run
 * carries its own.
 */
#include "utils/DateRangeText.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {
QString monthDay(const QDate& date)
{
    // The C locale keeps month names English whatever the system language is.
    return QLocale::c().toString(date, QStringLiteral("MMM d"));
}

QString year(const QDate& date)
{
    return QStringLiteral(", ") + QString::number(date.year());
}
}

QString DateRangeText::of(QList<QDate> dates)
{
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    if (dates.isEmpty()) {
        return QString();
    }
    const bool oneYear = dates.first().year() == dates.last().year();
    QStringList runs;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= dates.size(); ++i) {
        // The loop goes one past the end to close the last run; the size test comes first so that
        // dates[i] is not read there.
        if (i == dates.size() || dates[i - 1].daysTo(dates[i]) != 1) {
            runs << run(dates[start], dates[i - 1], !oneYear);
            start = i;
        }
    }
    QString text = runs.last();
    if (runs.size() > 1) {
        text = QStringList(runs.begin(), runs.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + text;
    }
    return oneYear ? text + year(dates.first()) : text;
}

QString DateRangeText::run(const QDate& first, const QDate& last, bool withYear)
{
    // A run across New Year names both years: "Dec 30, 2013 – Jan 2, 2014".
    const QString from = monthDay(first) + (withYear && first.year() != last.year() ? year(first) : QString());
    QString text;
    if (first == last) {
        text = from;
    } else if (first.month() == last.month() && first.year() == last.year()) {
        text = from + QChar(0x2013) + QString::number(last.day());
    } else {
        text = from + QStringLiteral(" \u2013 ") + monthDay(last);
    }
    return withYear ? text + year(last) : text;
}
