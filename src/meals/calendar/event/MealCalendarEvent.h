#pragma once

#include <QString>

// What the day plan and the calendar's title bar report: a meal wanted at a place
// ("add_meal") or to go from it ("remove_meal"), both sent by a section and relayed
// by the day plan, and the edit mode switched on ("edit_list") or off ("done_with_list"),
// passed to the screen as texts.
class MealCalendarEvent
{
public:
    static inline const QString ADD_MEAL = QStringLiteral("add_meal");
    static inline const QString REMOVE_MEAL = QStringLiteral("remove_meal");
    static inline const QString EDIT_LIST = QStringLiteral("edit_list");
    static inline const QString DONE_WITH_LIST = QStringLiteral("done_with_list");

    explicit MealCalendarEvent(const QString& type, const QString& category = QString(), int position = 0);

    const QString& type() const { return _type; }
    // The slot name of the place ("breakfast" ... "snack").
    const QString& category() const { return _category; }
    // The place within its slot: 0 for the main meals, 1 to 3 for snacks.
    int position() const { return _position; }

private:
    QString _type;
    QString _category;
    int _position;
};
