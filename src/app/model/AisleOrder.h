#pragma once

#include <QString>
#include <QStringList>

// The order in which the shopping list shows its sections: the store categories
// and "Other" (the own items without a category), as the user walks the store.
// Kept in the local store under "aisleOrder"; the catalogue's order until changed.
class AisleOrder
{
public:
    static inline const QString KEY = QStringLiteral("aisleOrder");
    // The section of own items that have none; last in the catalogue's order.
    static inline const QString OTHER = QStringLiteral("Other");

    // The catalogue's order: the twelve categories, then "Other".
    static QStringList defaultOrder();
    // The user's order. Unknown texts are dropped and missing sections follow in the
    // catalogue's order; a damaged part gives the catalogue's order (logged).
    static QStringList sections();
    // Moves the section just before another one, or to the end when before is none. Writes.
    static void moveBefore(const QString& section, const QString& before);
    // Back to the catalogue's order. Writes.
    static void reset();
};
