#pragma once

#include "meals/calendar/view/ui/CalendarDate.h"

#include <QDate>

// A date cell of the week strip: it carries the full date it shows. Its hit area
// reaches from half a column above the number down to five sixths of a column below.
class MealsCalendarDate : public CalendarDate
{
    Q_OBJECT
public:
    static inline const QColor DISABLED_COLOR{0x99, 0x99, 0x99};

    explicit MealsCalendarDate(QGraphicsItem* parent = nullptr);

    // Shows the date's day number in a look ("", "Selected" or "Disabled").
    void populate(const QDate& value, const QString& look = FORMAT_NORMAL);
    // The date of the cell.
    const QDate& dateValue() const { return _dateValue; }

private:
    QDate _dateValue;
};
