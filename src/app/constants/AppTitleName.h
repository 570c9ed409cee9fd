/*
 * Gives the title views a shared set of texts to report.
 */
#pragma once

#include <QString>

// The names title views report as their titleName.
struct AppTitleName
{
    static inline const QString NONE = QString();
    static inline const QString CALENDAR = QStringLiteral("calendar");
    static inline const QString HELP = QStringLiteral("help");
    static inline const QString KITCHEN_STAPLES = QStringLiteral("kitchen_staples");
    static inline const QString MEALS = QStringLiteral("meals");
    static inline const QString MORE = QStringLiteral("more");
    // Reads "shopping", whereas AppScreenName's list screen is "shopping_list", so the two sets
    // are not interchangeable.
    static inline const QString SHOPPING_LIST = QStringLiteral("shopping");
};
