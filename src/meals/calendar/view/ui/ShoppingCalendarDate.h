#pragma once

#include "meals/calendar/view/ui/CalendarDate.h"

// A date cell of the month grid: it carries its day-of-month number. A cell shown
// in the disabled look (a day of a neighbouring month) stays disabled for good:
// it ignores deselect() and never takes a date choice. Its hit area is one column square.
class ShoppingCalendarDate : public CalendarDate
{
    Q_OBJECT
public:
    static inline const QColor DISABLED_COLOR{0x66, 0x66, 0x66};

    explicit ShoppingCalendarDate(QGraphicsItem* parent = nullptr);

    // Shows the day number in a look ("", "Selected" or "Disabled").
    void populate(int value, const QString& look = FORMAT_NORMAL);
    // Restores the normal look, unless the cell is disabled.
    void deselect() override;
    // The day of month shown.
    int dateValue() const { return _dateValue; }
    // Tests: a greyed date differs by its colour only.
    bool isDisabled() const { return _disabled; }

private:
    int _dateValue = -1;
    bool _disabled = false;
};
