#pragma once

#include <QString>

// What the shopping list's rows, categories, title bar and delete prompt report.
// Rows send theirs bubbling, so their category relays them to the screen.
class ShoppingListEvent
{
public:
    static inline const QString HIDE_CATEGORY = QStringLiteral("hide_category");
    static inline const QString SHOW_CATEGORY = QStringLiteral("show_category");
    static inline const QString SHOW_RECOMMENDATION = QStringLiteral("show_recommendation");
    static inline const QString HIDE_RECOMMENDATION = QStringLiteral("hide_recommendation");
    // Sent for checking and for un-checking alike; the store knows which it is.
    static inline const QString CHECK_INGREDIENT = QStringLiteral("check_ingredient");
    // Defined for listeners that check for it; never sent.
    static inline const QString UNCHECK_INGREDIENT = QStringLiteral("uncheck_ingredient");
    static inline const QString DELETE_INGREDIENT = QStringLiteral("delete_ingredient");
    static inline const QString EDIT_LIST = QStringLiteral("edit_list");
    static inline const QString DONE_WITH_LIST = QStringLiteral("done_list");
    static inline const QString CANCEL = QStringLiteral("cancel");
    // A row's staple control: the ingredient is always at home, or no longer.
    static inline const QString TOGGLE_STAPLE = QStringLiteral("toggle_staple");
    // A tap on an own item's row outside edit mode.
    static inline const QString EDIT_ITEM = QStringLiteral("edit_item");

    explicit ShoppingListEvent(const QString& type, const QString& categoryID = QString(),
                               const QString& ingredientID = QString(), bool bubbles = false);

    const QString& type() const { return _type; }
    // The category text of the sender ("" when none).
    const QString& categoryID() const { return _categoryID; }
    // The ingredient id of the sender ("" when none).
    const QString& ingredientID() const { return _ingredientID; }
    // Whether a container relays it from its children.
    bool bubbles() const { return _bubbles; }

private:
    QString _type;
    QString _categoryID;
    QString _ingredientID;
    bool _bubbles;
};
