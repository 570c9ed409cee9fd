/*
 * Gives each session activity a fixed text value, so code can hold and compare the current
 * activity as a QString; being inline static members, the constants need no source file of their
 * own.
 */
#pragma once

#include <QString>

// What the user is in the middle of doing.
struct SessionActivity
{
    static inline const QString MENU = QStringLiteral("menu");
    static inline const QString SELECT_MEAL = QStringLiteral("select_meal");
    static inline const QString DISPLAY_MEAL = QStringLiteral("display_meal");
    static inline const QString ADD_MEAL = QStringLiteral("add_meal");
    static inline const QString SEEKING_MEAL = QStringLiteral("seeking_meal");
    static inline const QString VIEW_MEAL_CALENDAR = QStringLiteral("view_meal_calendar");
    static inline const QString VIEW_MEAL_CALENDAR_AFTER_SEEKING = QStringLiteral("view_meal_calendar_after_seeking");
};
