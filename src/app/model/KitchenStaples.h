#pragma once

#include <QSet>
#include <QString>

// The ingredients the user always has at home, kept in the local store under
// "kitchenStaples" as a list of catalogue ids. New shopping lists leave them out.
class KitchenStaples
{
public:
    static inline const QString KEY = QStringLiteral("kitchenStaples");

    // The staple ids; none when nothing is stored or the stored part is damaged (logged).
    static QSet<QString> ids();
    static bool isStaple(const QString& ingredientID);
    // Marks or unmarks the ingredient. Writes when it changes.
    static void setStaple(const QString& ingredientID, bool staple);
};
