#pragma once

#include "platform/render/Sprite.h"
#include "shopping/event/ShoppingListEvent.h"

#include <QString>

class CheckButton;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class RecipeIngredient;
class RecommendationButton;
class StapleButton;
class TextField;

// One row of the shopping list: the quantity and name of an ingredient, its check
// mark, a recommendation icon when the ingredient has a recommendation text, and in
// edit mode a delete icon with the whole row as one delete target. The row shows
// state and reports taps; the screen changes the store and calls back into the row.
class IngredientCheckButton : public Sprite
{
    Q_OBJECT
public:
    // The height of a row of one or two lines; longer texts make the row taller.
    static constexpr qreal BUTTON_HEIGHT = 122;
    // How far a row slides right in edit mode, and how long the slide takes.
    static constexpr qreal EDIT_OFFSET = 75;
    static constexpr double EDIT_SLIDE_SECONDS = 0.2;

    // What a row shows besides its ingredient.
    struct Options
    {
        // The row text.
        QString text;
        // A staple control beside the text, on or off.
        bool stapleControl = false;
        bool staple = false;
        // An own item: a tap on the row outside edit mode asks to edit it.
        bool own = false;
    };

    explicit IngredientCheckButton(QGraphicsItem* parent = nullptr);

    // Builds the row for the ingredient line of category typeID, then shows it checked or not.
    void populate(const QString& typeID, const RecipeIngredient& ingredient, bool checked = false);
    // The same with the row text and controls given.
    void populate(const QString& typeID, const RecipeIngredient& ingredient, bool checked, const Options& options);
    // The checked look: grey text struck through on a light background. The store is not touched.
    void check();
    // The unchecked look: black text under a separator line.
    void uncheck();
    // Slides the row right with its delete icon showing, or back.
    void setEditMode(bool flag);
    // Switches the recommendation icon on or off.
    void openRecommendation();
    void closeRecommendation();

    const QString& ingredientID() const { return _ingredientID; }
    const QString& categoryID() const { return _categoryID; }
    // This row's height: BUTTON_HEIGHT, or 40 units a line plus 30 for three lines or more.
    qreal buttonHeight() const { return _buttonHeight; }
    // The row text: the quantity, one blank and the name.
    QString text() const;
    bool isEditing() const { return _editing; }
    bool isRecommendationOpen() const { return _recommendationOpen; }
    // The recommendation text the row was built with (empty when it has no icon).
    const QString& recommendationText() const { return _recommendationText; }

signals:
    // check_ingredient, delete_ingredient, show_recommendation, hide_recommendation,
    // toggle_staple and edit_item, bubbling.
    void shoppingListEvent(const ShoppingListEvent& event);

private:
    void send(const QString& type);
    void tapCheck();
    void tapBlocker();
    void tapRecommendation();
    void drawStrikeThrough(qreal lineHeight);
    // Puts the parts in their order, bottom to top: outside edit mode the blocker lies
    // under the controls, so only they take taps (edit mode raises it above all).
    void stackParts();

    QString _ingredientID;
    QString _categoryID;
    QString _recommendationText;
    qreal _buttonHeight = BUTTON_HEIGHT;
    bool _checked = false;
    bool _editing = false;
    bool _recommendationOpen = false;
    bool _own = false;

    QGraphicsLineItem* _line = nullptr;
    QGraphicsRectItem* _checkedBackground = nullptr;
    TextField* _text = nullptr;
    QGraphicsPathItem* _strikeThrough = nullptr;
    QGraphicsObject* _deleteIcon = nullptr;
    Sprite* _blocker = nullptr;
    CheckButton* _checkButton = nullptr;
    RecommendationButton* _recommendationButton = nullptr;
    StapleButton* _stapleButton = nullptr;
};
