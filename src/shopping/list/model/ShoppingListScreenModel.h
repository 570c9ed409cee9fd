#pragma once

#include "app/model/OwnShoppingItem.h"
#include "app/view/AppScreenModel.h"
#include "app/vo/Ingredient.h"
#include "app/vo/RecipeIngredient.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The shopping list screen's model: the stored list as display rows per section, in
// the user's aisle order, for the number of people shopped for; the kitchen staples
// it leaves out; the user's own items; and the store's check and delete operations.
class ShoppingListScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // One row of the list.
    struct Entry
    {
        // The id read as a whole number (0 when it is not one); rows sort by it.
        int ingredientID;
        // The ingredient (a stand-in for an own item) with the amount for everyone
        // shopped for, its display name and recommendation.
        RecipeIngredient ingredient;
        bool checked;
        // The row text: the quantity in kitchen units and the name.
        QString text;
        // An item the user added himself.
        bool own = false;
        bool staple = false;
    };
    // Section text -> its rows: the catalogue's in ascending id order, then own items as added.
    using ShoppingLists = QHash<QString, std::vector<Entry>>;

    QString screenName() const override;

    // The stored list and the own items as rows, rebuilt on every call, staples left
    // out. Ids the catalogue does not know are left out (and logged).
    ShoppingLists getShoppingLists() const;
    // The list's kitchen staples, in aisle order.
    std::vector<Entry> getStaples() const;
    // The sections in the user's aisle order.
    QStringList sectionOrder() const;
    // The list as plain text to share, checked items and staples left out.
    QString getShareText() const;
    // The catalogue ingredient, or null.
    std::shared_ptr<const Ingredient> getIngredientByID(const QString& ingredientID) const;
    // Deletes the ingredient (or own item) and its check, which writes.
    void removeIngredient(const QString& type, const QString& ingredientID);
    // Toggles the ingredient's (or own item's) check; returns whether it is checked now.
    bool toggleIngredientCheck(const QString& ingredientID);
    // The remote recommendation text, or none (an empty text counts as none).
    std::optional<QString> getRecommendationByID(const QString& ingredientID) const;

    // Whether the id names an own item rather than a catalogue ingredient.
    static bool isOwnItem(const QString& ingredientID);
    // Marks the ingredient as a kitchen staple, or unmarks it; returns whether it is one now.
    bool toggleStaple(const QString& ingredientID);
    // How many people the list is for, and setting it (1 to 8).
    int people() const;
    void setPeople(int people);
    // The own item, or none.
    std::optional<OwnShoppingItem> ownItem(const QString& id) const;
    // Adds a new own item, or replaces the one with the item's id when it has one.
    void saveOwnItem(const OwnShoppingItem& item);
    // Moves the section just before another (to the end for none); back to the catalogue's order.
    void moveSection(const QString& section, const QString& before);
    void resetOrder();

private:
    Entry catalogueEntry(const QString& id, double amount, int people) const;
};
