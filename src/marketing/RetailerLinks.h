#pragma once

#include <QString>
#include <QStringList>

// The book retailers of the last marketing page and the web address of each
// retailer's page for the book (compiled-in settings).
struct RetailerLinks
{
    // The retailer codes in the order of their buttons.
    static inline const QStringList CODES = {
        QStringLiteral("Amazon"),  QStringLiteral("BarnesAndNoble"), QStringLiteral("BAM"),
        QStringLiteral("IndieBound"), QStringLiteral("Powells"), QStringLiteral("Walmart"),
        QStringLiteral("Target"),
    };

    // The address of the retailer's page for the book ("" for an unknown code).
    static QString url(const QString& code);
    // The library clip of the retailer's button: "Marketing_" and the code.
    static QString clipName(const QString& code) { return QStringLiteral("Marketing_") + code; }
};
