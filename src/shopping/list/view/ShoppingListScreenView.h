#pragma once

#include "app/view/AppScreenView.h"
#include "shopping/event/ShoppingListEvent.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/view/ui/RecommendationBubble.h"

#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>

class DragEvent;
class DragVerticalUtils;
class PillButton;
class ShoppingCategory;
class ShoppingListScreenModel;
class ShoppingTitleView;

// The shopping list screen: the stored list as a scrolling page of store categories
// in their fixed order, each folding away under its title. Rows are checked off, and
// deleted after a prompt in edit mode; rows with a recommendation open a bubble.
class ShoppingListScreenView : public AppScreenView
{
    Q_OBJECT
public:
    // The list scrolls between the title bar and this much above the visible bottom.
    static constexpr qreal LIST_TOP = 108;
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
    // The scrolling container of the categories.
    Sprite* list() const { return _list; }
    RecommendationBubble* bubble() const { return _bubble; }
    AreYouSureDelete* prompt() const { return _prompt; }
    ShoppingTitleView* title() const { return _title; }
    Sprite* shareBar() const { return _shareBar; }
    PillButton* shareButton() const { return _shareButton; }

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
    DragVerticalUtils* _scroller = nullptr;
    bool _disposed = false;
};
