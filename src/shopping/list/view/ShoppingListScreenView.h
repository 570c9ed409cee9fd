#pragma once

#include "app/view/AppScreenView.h"
#include "shopping/event/ShoppingListEvent.h"
#include "shopping/list/model/ShoppingListScreenModel.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/list/view/modal/OwnItemModal.h"
#include "shopping/view/ui/RecommendationBubble.h"

#include "platform/Subscription.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

#include <map>
#include <memory>

class DragEvent;
class DragVerticalUtils;
class MessageModal;
class PillButton;
class ShoppingCategory;
class TextField;
class ShoppingListScreenModel;
class ShoppingTitleView;

// The shopping list screen: the stored list as a scrolling page of store categories
// in their fixed order, each folding away under its title. Rows are checked off, and
// deleted after a prompt in edit mode; rows with a recommendation open a bubble.
// A band under the title sets how many people the list is for and adds own items;
// kitchen staples are left off under one folded line; in edit mode the sections
// are dragged by their grips into the user's aisle order.
class ShoppingListScreenView : public AppScreenView
{
    Q_OBJECT
public:
    // The band under the title bar: people shopped for, Add Item (Reset Order in edit mode).
    static constexpr qreal HEAD_TOP = 108;
    static constexpr qreal HEAD_HEIGHT = 84;
    static inline const QString ADD_ITEM_TEXT = QStringLiteral("Add Item");
    static inline const QString RESET_ORDER_TEXT = QStringLiteral("Reset Order");
    // The folded section of the kitchen staples the list leaves off.
    static inline const QString STAPLES = QStringLiteral("staples");
    // The list scrolls between the band and this much above the visible bottom.
    static constexpr qreal LIST_TOP = HEAD_TOP + HEAD_HEIGHT;
    static constexpr qreal LIST_BOTTOM_MARGIN = 20;
    // The bubble's distance from the left edge.
    static constexpr qreal BUBBLE_X = 40;
    // The bubble keeps this far inside the visible area's top and bottom edges.
    static constexpr qreal BUBBLE_MARGIN = 20;
    // A list left past its new bounds after a re-layout slides back in this long.
    static constexpr double SETTLE_SECONDS = 0.2;
    // The bar along the visible bottom that holds "Share List" while the list has items.
    static constexpr qreal SHARE_BAR_HEIGHT = 110;
    static constexpr qreal SHARE_BUTTON_WIDTH = 320;
    static constexpr qreal SHARE_BUTTON_HEIGHT = 72;
    static inline const QString SHARE_TEXT = QStringLiteral("Share List");

    // Builds the list from the store, with every category open.
    ShoppingListScreenView();
    ~ShoppingListScreenView() override;

    // "back" goes home; "edit_list" and "done_list" switch edit mode; others are ignored.
    void passEvent(const QString& event) override;
    // Edit mode, and the ingredient whose tip is open or whose deletion is asked about.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;
    QString screenName() const override;

    // Re-lays out the list after the category changed its height by heightDifference
    // (old height minus new): drops emptied categories and moves the later ones.
    void resetCategoriesPosition(const QString& categoryID, qreal heightDifference);

    // The category shown under the text, or none.
    ShoppingCategory* category(const QString& categoryID) const;
    // The texts of the categories shown, top to bottom.
    QStringList shownCategories() const;
    // The scrolling container of the categories (tests: a plain sprite the scene cannot single out).
    Sprite* list() const { return _list; }
    // "Shopping for 1", "Shopping for 3 people".
    QString peopleText() const;
    // "3 staples left off", "1 staple left off".
    static QString staplesText(int count);
    bool isEditing() const { return _editing; }
    ShoppingTitleView* title() const { return _title; }

protected:
    // Also stops the scroller.
    void doDispose() override;

private:
    void handleEvent(const ShoppingListEvent& event);
    void toggleCategory(const ShoppingListEvent& event);
    void toggleCheck(const ShoppingListEvent& event);
    void showRecommendation(const ShoppingListEvent& event);
    void hideBubble();
    void askToDelete(const ShoppingListEvent& event);
    void handlePrompt(const ShoppingListEvent& event);
    void closePrompt();
    void deleteIngredient(const QString& categoryID, const QString& ingredientID);
    void startScroller();
    void stopScroller();
    QRectF scrollBounds() const;
    void settleList();
    void handleDrag(const DragEvent& event);
    void showShareBar();
    void shareList();
    void buildHead();
    void buildCategories();
    ShoppingCategory* addCategory(const QString& id, const QString& name,
                                  const std::vector<ShoppingListScreenModel::Entry>& entries, qreal top);
    void disposeCategory(ShoppingCategory* category);
    // Builds every section again from the store, keeping folds, edit mode and the scroll.
    void rebuildList();
    void changePeople(int step);
    void toggleStaple(const ShoppingListEvent& event);
    void openItemModal(const OwnShoppingItem& item);
    void closeItemModal();
    void dragSection(ShoppingCategory* category, const QPointF& scenePos);
    void dropSection(ShoppingCategory* category);

    std::unique_ptr<ShoppingListScreenModel> _model;
    Sprite* _list;
    ShoppingTitleView* _title;
    Sprite* _shareBar;
    PillButton* _shareButton;
    std::map<QString, ShoppingCategory*> _categories;
    // Every category placed, in order; texts stay after their category is gone.
    QStringList _placedCategories;
    QPointer<RecommendationBubble> _bubble;
    QPointer<AreYouSureDelete> _prompt;
    QPointer<OwnItemModal> _itemModal;
    Sprite* _head = nullptr;
    TextField* _peopleLabel = nullptr;
    PillButton* _fewer = nullptr;
    PillButton* _more = nullptr;
    PillButton* _addItem = nullptr;
    PillButton* _resetOrder = nullptr;
    // Sections the user folded (the staples line starts folded, the others open).
    QSet<QString> _folded;
    bool _staplesOpen = false;
    bool _editing = false;
    // The section being dragged to another place.
    Subscription _dragMove;
    Subscription _dragRelease;
    DragVerticalUtils* _scroller = nullptr;
    bool _disposed = false;
};
