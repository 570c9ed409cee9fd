#pragma once

#include "platform/render/Sprite.h"
#include "shopping/event/ShoppingListEvent.h"
#include "shopping/list/model/ShoppingListScreenModel.h"

#include <QString>

#include <vector>

class CategoryTitleButton;
class IngredientCheckButton;

// One store category of the shopping list: its title bar and, while open, its
// rows stacked under it. It relays its rows' events and reports taps on its title.
class ShoppingCategory : public Sprite
{
    Q_OBJECT
public:
    // The rows start this far below the category's top, tucked under the title.
    static constexpr qreal ROWS_TOP = 59;

    explicit ShoppingCategory(QGraphicsItem* parent = nullptr);
    ~ShoppingCategory() override;

    // Builds the title (text typeName) and one row per entry, in entry order.
    void populate(const QString& type, const QString& typeName,
                  const std::vector<ShoppingListScreenModel::Entry>& ingredients);
    // Shows the rows and turns the title's arrow down.
    void open();
    // Takes the rows off the display and turns the title's arrow right.
    void close();
    // Whether edit mode shows the grip that drags the section to another place.
    void setMovable(bool movable) { _movable = movable; }
    // Passes edit mode to every row, and shows the grip of a movable section.
    void setEditMode(bool flag);
    // Removes the row and closes the gap it leaves.
    void removeIngredient(const QString& ingredientID);
    // The row's checked or unchecked look.
    void checkIngredient(const QString& ingredientID);
    void uncheckIngredient(const QString& ingredientID);
    // Switches the row's recommendation icon on.
    void enableRecommendation(const QString& ingredientID);
    // Switches every row's recommendation icon off.
    void disableRecommendations();
    // The row's y inside the rows area (0 when there is no such row).
    qreal getIngredientPosition(const QString& ingredientID) const;
    // The row's height (0 when there is no such row).
    qreal getIngredientHeight(const QString& ingredientID) const;
    // The recommendation text the row was built with (empty when there is no such row).
    QString recommendationText(const QString& ingredientID) const;
    // Stops listening to the title.
    void dispose();

    // The category text.
    const QString& id() const { return _id; }
    bool isOpen() const { return _isOpen; }
    // The height the category takes in the list: the title alone when folded.
    qreal categoryHeight() const;
    CategoryTitleButton* title() const { return _title; }
    // The row of the ingredient, or none.
    IngredientCheckButton* row(const QString& ingredientID) const;
    // The rows top to bottom.
    const std::vector<IngredientCheckButton*>& rows() const { return _rows; }

signals:
    // hide_category or show_category from the title; the rows' events relayed.
    void shoppingListEvent(const ShoppingListEvent& event);
    // A press on the title's grip in edit mode, at the scene point.
    void gripPressed(ShoppingCategory* category, const QPointF& scenePos);

private:
    void restackRows();
    qreal rowsHeight() const;

    QString _id;
    bool _isOpen = true;
    bool _movable = false;
    CategoryTitleButton* _title;
    // Owned by the category even while folded away.
    Sprite* _rowsArea;
    std::vector<IngredientCheckButton*> _rows;
};
