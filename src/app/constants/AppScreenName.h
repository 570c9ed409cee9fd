/*
 * Holds the text keys that select a screen: AppModelFactory looks its model up by them, and the
 * root passes a screen's name on to the view.
 */
#pragma once

#include <QString>

// The names of the app's screens.
struct AppScreenName
{
    // Lookup compares the exact text, case included. A further name also needs an entry in
    // AppModelFactory's table, or creating that screen throws.
    static inline const QString HELP = QStringLiteral("help");
    static inline const QString HOME = QStringLiteral("home");
    static inline const QString KITCHEN_STAPLES = QStringLiteral("kitchen_staples");
    static inline const QString INTRO = QStringLiteral("intro");
    static inline const QString MARKETING = QStringLiteral("marketing");
    static inline const QString MEALS_CALENDAR = QStringLiteral("meals_calendar");
    static inline const QString MEALS_DETAIL = QStringLiteral("meals_detail");
    static inline const QString MEALS_LIST = QStringLiteral("meals_list");
    static inline const QString MORE = QStringLiteral("more");
    static inline const QString ONBOARDING = QStringLiteral("onboarding");
    static inline const QString SHOPPING_CALENDAR = QStringLiteral("shopping_calendar");
    static inline const QString SHOPPING_LIST = QStringLiteral("shopping_list");
    static inline const QString TITLE = QStringLiteral("title");
};
