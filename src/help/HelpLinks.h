#pragma once

#include <QString>

// Web addresses the help screen opens (compiled-in settings).
struct HelpLinks
{
    // The programme's page listing its books.
    static inline const QString BOOKS_PAGE = QStringLiteral("https://www.plumleafdiva.example/books");
};
