#pragma once

#include "ui/EditTitleBar.h"

// The meals calendar's title bar, "My Meal Calendar", with an Edit control that
// passes "edit_list" and "done_with_list" to the meals calendar.
class CalendarTitleView : public EditTitleBar
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("My Meal Calendar");

    explicit CalendarTitleView(QGraphicsItem* parent = nullptr);

    QString titleName() const override;
};
