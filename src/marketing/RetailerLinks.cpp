/*
 * Looks up a retailer's page address by its code.
 */
#include "marketing/RetailerLinks.h"

#include <QHash>

QString RetailerLinks::url(const QString& code)
{
    // Built on the first call and kept. Each code in CODES needs an entry here, because the
    // marketing page's buttons get their address by it.
    static const QHash<QString, QString> urls = {
        {QStringLiteral("Amazon"), QStringLiteral("https://www.plumleafdiva.example/buy/amazon")},
        {QStringLiteral("BarnesAndNoble"), QStringLiteral("https://www.plumleafdiva.example/buy/barnes-and-noble")},
        {QStringLiteral("BAM"), QStringLiteral("https://www.plumleafdiva.example/buy/books-a-million")},
        {QStringLiteral("IndieBound"), QStringLiteral("https://www.plumleafdiva.example/buy/indiebound")},
        {QStringLiteral("Powells"), QStringLiteral("https://www.plumleafdiva.example/buy/powells")},
        {QStringLiteral("Walmart"), QStringLiteral("https://www.plumleafdiva.example/buy/walmart")},
        {QStringLiteral("Target"), QStringLiteral("https://www.plumleafdiva.example/buy/target")},
    };
    // The match is exact and case-sensitive: "amazon" finds nothing and gives an empty string.
    return urls.value(code);
}
