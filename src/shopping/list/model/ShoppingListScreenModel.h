#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Ingredient.h"
#include "app/vo/RecipeIngredient.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The shopping list screen's model: the stored list as display rows per store
// category, and the check and delete operations of the store.
class ShoppingListScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // One row of the list.
    struct Entry
    {
        // The id read as a whole number (0 when it is not one); rows sort by it.
        int ingredientID;
        // The catalogue ingredient with the stored amount, its display name and recommendation.
        RecipeIngredient ingredient;
        bool checked;
    };
    // Category text -> its rows in ascending id order.
    using ShoppingLists = QHash<QString, std::vector<Entry>>;

    QString screenName() const override;

    // The stored list as rows, rebuilt from the store on every call. Ids the
    // catalogue does not know are left out (and logged).
    ShoppingLists getShoppingLists() const;
    // The list as plain text to share, checked items left out.
    QString getShareText() const;
    // The catalogue ingredient, or null.
    std::shared_ptr<const Ingredient> getIngredientByID(const QString& ingredientID) const;
    // Deletes the ingredient and its check from the store, which writes the file.
    void removeIngredient(const QString& type, const QString& ingredientID);
    // Toggles the ingredient's check in the store; returns whether it is checked now.
    bool toggleIngredientCheck(const QString& ingredientID);
    // The remote recommendation text, or none (an empty text counts as none).
    std::optional<QString> getRecommendationByID(const QString& ingredientID) const;
};
