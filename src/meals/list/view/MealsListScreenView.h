#pragma once

#include "app/view/AppScreenView.h"
#include "app/vo/Recipe.h"
#include "meals/event/MealListEvent.h"
#include "platform/Subscription.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

class DragEvent;
class DragVerticalUtils;
class MealInfoLine;
class MealMenu;
class MealsListScreenModel;
class MealsTitleView;
class NoFavorites;
class OneShotTimer;
class Stage;

// The meals list: the meals of one category as a scrolling column of rows under
// the tab bar. A tapped row opens the meal detail screen; while a meal is sought
// for a calendar slot the list keeps to that slot's category (lunch and dinner
// may be swapped).
class MealsListScreenView : public AppScreenView
{
    Q_OBJECT
public:
    MealsListScreenView();
    ~MealsListScreenView() override;

    // "back" leaves the list; "click" (a tap on the title bar) may reach the tab bar.
    void passEvent(const QString& event) override;
    QString screenName() const override;
    // The tab, the filter, the no-favourites modal and how far the rows are scrolled.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;

    // The category on display, the filter, and whether rows are still being added (tests: states
    // with no item of their own).
    const QString& currentMealCategory() const { return _currentMealCategory; }
    bool favoritesOnly() const { return _favoritesOnly; }
    bool loadingMeals() const { return _loadingMeals; }
    // The rows on display in list order; the row of a recipe id, or none.
    const QList<MealInfoLine*>& currentMeals() const { return _currentMeals; }
    MealInfoLine* mealLine(const QString& recipeID) const { return _mealsObject.value(recipeID); }
    // Whether the no-favourites modal is on display.
    bool noFavoritesShown() const;
    // For tests: the scroller, and the rows' container, a plain sprite the scene cannot single out.
    DragVerticalUtils* dragUtil() const { return _scroller; }
    Sprite* rowContainer() const { return _rowContainer; }

protected:
    // Opens on the sought slot's category, or on breakfast.
    void doInit() override;
    void doPause() override;
    // Refreshes the favourite marks, or re-runs the favourites filter when it is on.
    void doResume() override;
    void doDispose() override;

private:
    void populateMealCategory(const QString& category);
    void handlePopulateTimerComplete();
    void createMealInfoLine(const std::shared_ptr<const Recipe>& recipe);
    void handleMealInfoLineComplete(MealInfoLine* line);
    void handleMealListChange(const MealListEvent& event);
    void assessFavorites(const QString& category, bool favorites);
    void handleMealClick(MealInfoLine* line);
    void handleDrag(const DragEvent& event);
    void showNoFavorites();
    void handleNoFavoritesCancel();
    // Stops listening to every row on display and forgets them.
    void dropRows();
    void dropScroller();
    void goBack();

    MealsListScreenModel* _model = nullptr;
    QString _currentMealCategory;
    bool _favoritesOnly = false;
    bool _loadingMeals = false;
    bool _initialised = false;
    // How far the rows are to be scrolled once they are all built (a restored place), or none.
    std::optional<qreal> _scrollOnceBuilt;
    QList<MealInfoLine*> _currentMeals;
    QHash<QString, MealInfoLine*> _mealsObject;
    Sprite* _rowContainer = nullptr;
    OneShotTimer* _populateTimer;
    DragVerticalUtils* _scroller = nullptr;
    NoFavorites* _noFavoritesModal;
    MealMenu* _mealMenu;
    MealsTitleView* _mealTitle;
    QPointer<Stage> _stage;
    std::vector<Subscription> _releaseListeners;
    Subscription _titleReleaseListener;
    QPointF _lastTitleRelease;
};
