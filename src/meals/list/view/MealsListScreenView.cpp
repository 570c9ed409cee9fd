/*
 * Shows the recipes of a category, or only its favourites, as a scrolling column of rows and opens
 * the one tapped. A change of tab or filter passes through assessFavorites() to
 * populateMealCategory(), which clears the old rows and has new ones built, at once on iOS and
 * after a short timer elsewhere. In the second case rows are made one at a time, each when the one
 * before has loaded, for as long as _loadingMeals is set. While a meal is being sought for the
 * calendar, the session's activity limits the categories and changes where back leads.
 */
#include "meals/list/view/MealsListScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "event/DragEvent.h"
#include "event/NavigationEvent.h"
#include "meals/list/model/MealsListScreenModel.h"
#include "meals/list/view/modal/NoFavorites.h"
#include "meals/list/view/ui/MealMenu.h"
#include "meals/view/MealsTitleView.h"
#include "meals/view/ui/MealInfoLine.h"
#include "platform/render/BitmapCacheMask.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/OneShotTimer.h"
#include "platform/Stage.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <utility>

namespace {
constexpr qint64 POPULATE_DELAY_MS = 10;
// The rows' window ends this far above the visible area's bottom.
constexpr qreal LIST_BOTTOM_MARGIN = 35;
constexpr qreal IOS7_STATUS_BAR = 40;

// Used as z values: the rows lie below both bars, so they pass under them while scrolling.
enum Layer
{
    BACKGROUND,
    ROWS,
    TAB_BAR,
    TITLE_BAR,
    MODAL,
};

bool isIOS()
{
    return Device::instance().osName().contains(QLatin1String("iPhone OS"));
}

bool isIOS7()
{
    return Device::instance().osName().contains(QLatin1String("iPhone OS 7"));
}

bool isLunchOrDinner(const QString& category)
{
    return category == MealCategories::LUNCH || category == MealCategories::DINNER;
}

bool seeking()
{
    return SessionManager::activity() == SessionActivity::SEEKING_MEAL;
}

qreal listTop()
{
    return AppConfig::TITLE_RECT.height() + MealMenu::HEIGHT;
}
}

MealsListScreenView::MealsListScreenView()
    : _populateTimer(new OneShotTimer(POPULATE_DELAY_MS, this))
    , _stage(SessionManager::stage())
{
    _model = qobject_cast<MealsListScreenModel*>(AppModel::getInstance().currentScreen());
    if (!_model) {
        _model = new MealsListScreenModel;
        _model->setParent(this);
    }
    // Runs for the application's model as well as for one made here, because the rows need the
    // favourites and recipes it fetches.
    _model->init();

    auto* background = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::white);
    background->setZValue(BACKGROUND);

    _mealMenu = new MealMenu(this);
    _mealMenu->setY(AppConfig::TITLE_RECT.height());
    _mealMenu->setZValue(TAB_BAR);

    _noFavoritesModal = new NoFavorites(this);
    _noFavoritesModal->setZValue(MODAL);
    _noFavoritesModal->setVisible(false);

    _mealTitle = new MealsTitleView(this);
    setTitleBar(_mealTitle);
    _mealTitle->setZValue(TITLE_BAR);
    if (_stage) {
        // The title bar passes only "click"; where the finger was decides whether the tab bar gets it.
        _titleReleaseListener = _stage->subscribe(_mealTitle, PointerEvent::Release,
                                                  [this](PointerEvent& event) { _lastTitleRelease = event.posIn(this); });
    }

    connect(_populateTimer, &OneShotTimer::fired, this, &MealsListScreenView::handlePopulateTimerComplete);
}

MealsListScreenView::~MealsListScreenView()
{
    dropScroller();
    dropRows();
}

void MealsListScreenView::doInit()
{
    QString start = MealCategories::BREAKFAST;
    // A sought meal type picks the first tab only if it is a known category; otherwise the list
    // opens on breakfast.
    if (seeking() && MealCategories::MEALS.contains(SessionManager::mealType())) {
        start = SessionManager::mealType();
    }
    _mealMenu->init(start);
    populateMealCategory(start);
    // The flag keeps a second run from connecting again, which would handle one change twice.
    if (!_initialised) {
        _initialised = true;
        connect(_mealMenu, &MealMenu::change, this, &MealsListScreenView::handleMealListChange);
    }
}

void MealsListScreenView::doPause()
{
    _mealMenu->pause();
}

void MealsListScreenView::doResume()
{
    _mealMenu->resume();
    // Favourites may have changed on another screen. The filtered list is built anew, and if none
    // are left assessFavorites() shows the modal and falls back to the full list. The full list
    // only refreshes its marks, so it keeps its rows and scroll position.
    if (_favoritesOnly) {
        assessFavorites(_currentMealCategory, true);
        return;
    }
    for (MealInfoLine* line : _currentMeals) {
        line->updateFavoriteStatus(_model->checkForFavoriteByMealID(_currentMealCategory, line->mealRecipe()->id()));
        line->unselect();
    }
}

void MealsListScreenView::doDispose()
{
    disconnect(_mealMenu, &MealMenu::change, this, &MealsListScreenView::handleMealListChange);
    _mealMenu->dispose();
    // A kept list that is thrown away stops building and scrolling at once.
    _loadingMeals = false;
    // A timer still pending would otherwise build rows after the screen was disposed.
    _populateTimer->stop();
    dropScroller();
    dropRows();
}

void MealsListScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        goBack();
    } else if (event == NavigationEvent::CLICK) {
        // Both the tab bar's bounds and the last release are in this view's coordinates, so they
        // can be compared directly.
        const QRectF tabBar = _mealMenu->mapRectToParent(_mealMenu->contentBounds());
        if (tabBar.contains(_lastTitleRelease)) {
            _mealMenu->checkPointAsClick(_lastTitleRelease.x(), _lastTitleRelease.y());
        }
    }
}

QString MealsListScreenView::screenName() const
{
    return AppScreenName::MEALS_LIST;
}

QVariantMap MealsListScreenView::place() const
{
    // The scroll offset is positive once the list has moved up, and 0 while there is no row
    // container.
    return {{QStringLiteral("category"), _currentMealCategory},
            {QStringLiteral("favorites"), _favoritesOnly},
            {QStringLiteral("noFavorites"), noFavoritesShown()},
            {QStringLiteral("scrolled"), _rowContainer ? listTop() - _rowContainer->y() : 0}};
}

void MealsListScreenView::restorePlace(const QVariantMap& place)
{
    const QString category = place.value(QStringLiteral("category")).toString();
    const bool favorites = place.value(QStringLiteral("favorites")).toBool();
    // A list that already shows the wanted category and filter is kept and not built again.
    if (category != _currentMealCategory || favorites != _favoritesOnly) {
        _favoritesOnly = favorites;
        _mealMenu->highlightCategory(category, favorites);
        _loadingMeals = false;
        populateMealCategory(category);
    }
    // Only noted here, because rows built one by one do not yet give the list its full height.
    // handleMealInfoLineComplete() applies it when the last one has loaded.
    _scrollOnceBuilt = place.value(QStringLiteral("scrolled")).toReal();
    if (place.value(QStringLiteral("noFavorites")).toBool()) {
        showNoFavorites();
    }
}

bool MealsListScreenView::noFavoritesShown() const
{
    return _noFavoritesModal->isVisible();
}

void MealsListScreenView::populateMealCategory(const QString& category)
{
    // The scroller goes first, as it moves the container that is removed below. dropRows() only
    // detaches the rows; as children of the container they are deleted with it.
    dropScroller();
    dropRows();
    if (_rowContainer) {
        _rowContainer->setParentItem(nullptr);
        if (_rowContainer->scene()) {
            _rowContainer->scene()->removeItem(_rowContainer);
        }
        _rowContainer->deleteLater();
        _rowContainer = nullptr;
    }
    _currentMealCategory = category;
    if (isIOS()) {
        handlePopulateTimerComplete();
    } else {
        // The category is read when the timer fires, so of several quick changes the last one is
        // shown.
        _populateTimer->start();
    }
}

// Expects the old scroller and container to be gone already, as populateMealCategory() leaves
// them, since both members are overwritten here.
void MealsListScreenView::handlePopulateTimerComplete()
{
    _populateTimer->stop();
    dropRows();

    const QList<std::shared_ptr<const Recipe>> meals = _model->getMealsByCategory(_currentMealCategory, _favoritesOnly);
    _rowContainer = new Sprite(this);
    _rowContainer->setY(listTop());
    _rowContainer->setZValue(ROWS);
    if (isIOS()) {
        for (const auto& recipe : meals) {
            createMealInfoLine(recipe);
        }
    } else if (!meals.isEmpty()) {
        // Set before the first row is made, because handleMealInfoLineComplete() goes on to the
        // next only while it is set.
        _loadingMeals = true;
        createMealInfoLine(meals.first());
    }

    // With a list top of 200 and bounds 1000 high that start at y 100, this gives 1000 - 200 - 35
    // + 50 = 815, which the limit below reduces to 800.
    qreal viewportHeight = AppConfig::BOUNDS_RECT.height() - listTop() - LIST_BOTTOM_MARGIN + AppConfig::BOUNDS_RECT.y() / 2;
    if (isIOS7()) {
        viewportHeight += IOS7_STATUS_BAR;
    }
    // On screens much wider than the canvas the offset would carry the window past the
    // visible bottom, where the last rows could never be scrolled into view.
    viewportHeight = std::min(viewportHeight, AppConfig::BOUNDS_RECT.height() - listTop());
    const QRectF viewport(0, listTop(), AppConfig::APP_WIDTH, viewportHeight);
    auto* mask = new BitmapCacheMask(_rowContainer, viewport);
    _scroller = new DragVerticalUtils(this);
    _scroller->enable(_rowContainer, viewport, {.mask = mask, .bitmapCaching = true});
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &MealsListScreenView::handleDrag);
}

void MealsListScreenView::createMealInfoLine(const std::shared_ptr<const Recipe>& recipe)
{
    const bool favorite = _model->checkForFavoriteByMealID(_currentMealCategory, recipe->id());
    if (!favorite && _favoritesOnly) {
        return;
    }
    auto* line = new MealInfoLine(_rowContainer);
    // The row is not in _currentMeals yet, so the number of rows before it gives its place: the
    // third sits at twice the row height.
    line->setY(_currentMeals.size() * MealInfoLine::HEIGHT);
    connect(line, &MealInfoLine::loadComplete, this, &MealsListScreenView::handleMealInfoLineComplete);
    // Building one by one relies on loadComplete arriving after this call has returned: the row
    // joins _currentMeals only below, and the handler ignores a row that is not in it.
    line->populate(recipe, favorite);
    _mealsObject.insert(recipe->id(), line);
    _currentMeals << line;
    if (_stage) {
        _releaseListeners.push_back(
            _stage->subscribe(line, PointerEvent::Release, [this, line](PointerEvent&) { handleMealClick(line); }));
    }
}

void MealsListScreenView::handleMealInfoLineComplete(MealInfoLine* line)
{
    disconnect(line, &MealInfoLine::loadComplete, this, &MealsListScreenView::handleMealInfoLineComplete);
    // Rows of a list that has been replaced or left may still finish loading; they must not add
    // rows to the present one.
    if (!_loadingMeals || !_currentMeals.contains(line)) {
        return;
    }
    // The list is asked for again and the finished row found by its id, so no position has to be
    // kept between rows. If the row is the last, or is no longer in the list, the building ends.
    const QList<std::shared_ptr<const Recipe>> meals = _model->getMealsByCategory(_currentMealCategory, _favoritesOnly);
    for (qsizetype i = 0; i < meals.size(); ++i) {
        if (meals.at(i)->id() != line->mealRecipe()->id()) {
            continue;
        }
        if (i + 1 < meals.size()) {
            createMealInfoLine(meals.at(i + 1));
            return;
        }
        break;
    }
    _loadingMeals = false;
    // Taken out as it is read, so a stored offset is used only once. It is limited to what the
    // list can scroll: with content of 1500 in a window of 800, a stored 900 becomes 700.
    if (const std::optional<qreal> scrolled = std::exchange(_scrollOnceBuilt, std::nullopt); scrolled && _scroller) {
        const qreal reach = std::max<qreal>(0, _scroller->contentHeight() - _scroller->bounds().height());
        _rowContainer->setY(listTop() - std::clamp<qreal>(*scrolled, 0, reach));
    }
}

void MealsListScreenView::handleMealListChange(const MealListEvent& event)
{
    if (seeking()) {
        // While a meal is sought, lunch and dinner may be exchanged for each other; from another
        // category only its own favourites filter can be switched.
        const bool allowed = isLunchOrDinner(_currentMealCategory) ? isLunchOrDinner(event.mealCategory())
                                                                    : event.mealCategory() == _currentMealCategory;
        if (!allowed) {
            return;
        }
    }
    assessFavorites(event.mealCategory(), event.mealFavorites());
}

void MealsListScreenView::assessFavorites(const QString& category, bool favorites)
{
    // Has to be read before _favoritesOnly is overwritten below.
    const bool showingFullList = _currentMealCategory == category && !_favoritesOnly;
    _favoritesOnly = favorites;
    bool rebuild = true;
    // Without favourites the full list is shown behind the modal. Asked for from the same
    // category's full list, the rows simply stay; asked for from lunch about dinner, dinner's full
    // list is built.
    if (favorites && _model->getFavoritesCountForCategory(category) == 0) {
        showNoFavorites();
        _favoritesOnly = false;
        if (showingFullList) {
            rebuild = false;
        }
    }
    _mealMenu->highlightCategory(category, _favoritesOnly);
    if (rebuild) {
        // Only a rebuild ends the building of the rows on display.
        _loadingMeals = false;
        populateMealCategory(category);
    }
}

void MealsListScreenView::handleMealClick(MealInfoLine* line)
{
    if (_scroller && _scroller->isDragging()) {
        const qreal velocity = _scroller->velocity();
        // A release that ends a drag, or lands on a fast throw, opens nothing.
        if (velocity == 0 || velocity <= -1 || velocity >= 1) {
            return;
        }
        DebugLog::log(QStringLiteral("force stop"));
        _scroller->forceStop();
        // Rows are disabled while the list moves, so the tapped one is marked here.
        line->select();
    }
    // The session carries the choice to the next screen, so it is filled before the switch.
    SessionManager::setMealCategory(_currentMealCategory);
    SessionManager::setRecipe(line->mealRecipe());
    if (!seeking()) {
        SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    }
    AppModel::getInstance().setScreen(AppScreenName::MEALS_DETAIL, false, std::make_shared<SlideTransition>("left"));
}

void MealsListScreenView::handleDrag(const DragEvent& event)
{
    // The rows take no presses while the list moves.
    if (event.type() == DragEvent::INIT) {
        for (MealInfoLine* line : _currentMeals) {
            line->disable();
        }
    } else if (event.type() == DragEvent::END) {
        for (MealInfoLine* line : _currentMeals) {
            line->enable();
        }
    }
}

void MealsListScreenView::showNoFavorites()
{
    // The unique connection keeps a modal that is shown twice from reporting its cancel twice.
    connect(_noFavoritesModal, &NoFavorites::cancel, this, &MealsListScreenView::handleNoFavoritesCancel,
            Qt::UniqueConnection);
    _noFavoritesModal->setVisible(true);
}

void MealsListScreenView::handleNoFavoritesCancel()
{
    disconnect(_noFavoritesModal, &NoFavorites::cancel, this, &MealsListScreenView::handleNoFavoritesCancel);
    _noFavoritesModal->setVisible(false);
}

// Takes the rows out of use without deleting them, which is left to their container. The release
// listeners hold plain pointers to the rows, so they must be dropped before the rows are deleted.
void MealsListScreenView::dropRows()
{
    for (MealInfoLine* line : _currentMeals) {
        line->disable();
        disconnect(line, nullptr, this, nullptr);
    }
    _releaseListeners.clear();
    _currentMeals.clear();
    _mealsObject.clear();
}

void MealsListScreenView::dropScroller()
{
    if (!_scroller) {
        return;
    }
    std::exchange(_scroller, nullptr)->discard();
}

void MealsListScreenView::goBack()
{
    // No further rows are added once the screen is being left.
    _loadingMeals = false;
    QString target = AppScreenName::HOME;
    // Leaving a search returns to the calendar and clears the sought meal type, so it does not
    // pick the tab next time. Otherwise the chosen recipe is cleared and the way leads home.
    if (seeking()) {
        target = AppScreenName::MEALS_CALENDAR;
        SessionManager::setMealType(QString());
        SessionManager::setActivity(SessionActivity::VIEW_MEAL_CALENDAR);
    } else {
        SessionManager::setRecipe(nullptr);
        SessionManager::setActivity(SessionActivity::MENU);
    }
    AppModel::getInstance().setScreen(target, true, std::make_shared<SlideTransition>("right"));
}
