/*
 * Walks the app along one fixed path, from the first start to the kitchen staples, and calls the
 * caller's visit at named states on the way. run() seeds the store, starts the harness and chains
 * five stages; the first four end on the home screen, where the next one begins, and the first
 * failure ends the tour. A step finds its control in the scene, looks for a point where a hit test
 * reaches it, and puts a finger there, directly on the stage or as touch events through the
 * window. Failures are gathered in _errors together with the last visited state.
 */
#include "ScreenTour.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/model/CalendarManager.h"
#include "app/view/AppScreenView.h"
#include "app/vo/Recipe.h"
#include "home/HelpButton.h"
#include "home/MenuButton.h"
#include "intro/IntroScreenView.h"
#include "marketing/PageBullets.h"
#include "meals/calendar/view/CalendarTitleView.h"
#include "meals/calendar/view/MealsCalendarScreenView.h"
#include "meals/calendar/view/ui/AddButton.h"
#include "meals/calendar/view/ui/MealSection.h"
#include "meals/calendar/view/ui/MealsDay.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/list/view/MealsListScreenView.h"
#include "meals/list/view/modal/NoFavorites.h"
#include "meals/list/view/ui/MealButton.h"
#include "meals/list/view/ui/MealMenu.h"
#include "meals/view/modal/OptionSelector.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/FavoriteButton.h"
#include "meals/view/ui/MealInfoLine.h"
#include "meals/view/ui/OptionButton.h"
#include "platform/Clock.h"
#include "platform/KeyInput.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"
#include "shopping/calendar/view/modal/AreYouSureList.h"
#include "shopping/calendar/view/modal/StartNewList.h"
#include "shopping/calendar/view/ui/ViewShoppingListButton.h"
#include "shopping/list/view/ShoppingListScreenView.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/list/view/modal/OwnItemModal.h"
#include "shopping/list/view/ui/ItemTextField.h"
#include "shopping/list/view/ui/ShoppingCategory.h"
#include "shopping/list/view/ui/CategoryTitleButton.h"
#include "shopping/view/ui/StapleButton.h"
#include "ui/PillButton.h"
#include "home/NextMealLine.h"
#include "more/MoreScreenView.h"
#include <QLineEdit>
#include <QTest>
#include "shopping/view/ShoppingTitleView.h"
#include "shopping/view/ui/CheckButton.h"
#include "shopping/view/ui/IngredientCheckButton.h"
#include "shopping/view/ui/RecommendationBubble.h"
#include "utils/DragVerticalUtils.h"
#include "shopping/view/ui/RecommendationButton.h"
#include "ui/BackButton.h"
#include "ui/EditTitleBar.h"
#include "ui/ModalButton.h"
#include "ui/RectangleButton.h"
#include "ui/SupportTextButton.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Today on the app's clock: a Wednesday; the Saturday of its week is the 21st.
const QDate TODAY(2014, 6, 18);
// Has to lie on the same calendar page as TODAY, because shopping() turns no pages, and has to
// stay without planned meals, because the missing-meals question depends on that.
const QDate SATURDAY(2014, 6, 21);

// Lets a label match however it is broken into lines: "Meals &\nSnacks" and "Meals & Snacks" both
// become the latter.
QString joined(const QString& text)
{
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');
    return flat.simplified();
}
}

// Lists the names passed to at(), in the order the tour reaches them. It is kept by hand, so a
// state added to a stage needs its name here as well. The meal tabs and the numbered pages are put
// together from a prefix there, so a search for the full name finds just this list.
QStringList ScreenTour::stateNames()
{
    return {QStringLiteral("title"),
            QStringLiteral("intro"),
            QStringLiteral("marketing_1"),
            QStringLiteral("marketing_2"),
            QStringLiteral("marketing_3"),
            QStringLiteral("marketing_4"),
            QStringLiteral("onboarding_1"),
            QStringLiteral("onboarding_2"),
            QStringLiteral("onboarding_3"),
            QStringLiteral("onboarding_4"),
            QStringLiteral("onboarding_5"),
            QStringLiteral("onboarding_6"),
            QStringLiteral("home"),
            QStringLiteral("meals_breakfast"),
            QStringLiteral("meals_lunch"),
            QStringLiteral("meals_dinner"),
            QStringLiteral("meals_snack"),
            QStringLiteral("meals_no_favorites"),
            QStringLiteral("meal_detail"),
            QStringLiteral("option_selector"),
            QStringLiteral("meals_calendar_adding"),
            QStringLiteral("meals_favorites"),
            QStringLiteral("meals_calendar"),
            QStringLiteral("meals_calendar_edit"),
            QStringLiteral("meals_list_seeking"),
            QStringLiteral("meals_calendar_seeking"),
            QStringLiteral("home_next_meal"),
            QStringLiteral("shopping_calendar"),
            QStringLiteral("shopping_calendar_missing_meals"),
            QStringLiteral("shopping_list"),
            QStringLiteral("shopping_list_tip"),
            QStringLiteral("shopping_list_delete"),
            QStringLiteral("shopping_list_order"),
            QStringLiteral("shopping_list_add_item"),
            QStringLiteral("shopping_list_own_item"),
            QStringLiteral("shopping_list_staples"),
            QStringLiteral("shopping_calendar_start_new"),
            QStringLiteral("shopping_calendar_keep_items"),
            QStringLiteral("help"),
            QStringLiteral("more"),
            QStringLiteral("kitchen_staples")};
}

// Portrait sizes, from 4:3 (768x1024) to 20:9 (1080x2400). Some repeat a ratio at another size,
// such as 540x960 and 1080x1920, which separates trouble with scale from trouble with shape.
QList<QSize> ScreenTour::auditShapes()
{
    return {QSize(360, 780),   QSize(432, 936), QSize(1080, 2400), QSize(1440, 3200), QSize(1080, 1920),
            QSize(540, 960),   QSize(640, 1136), QSize(640, 960),  QSize(768, 1024),  QSize(1536, 2048)};
}

// The harness is built without starting the app, so that run() can fill the store first.
ScreenTour::ScreenTour(const TestDevice& device)
    : _device(device)
    , _app(std::make_unique<AppHarness>(device, false))
{
    // After the harness, which resets the clock.
    Clock::instance().setToday(TODAY);
}

ScreenTour::~ScreenTour() = default;

QRectF ScreenTour::deviceRect() const
{
    return QRectF(QPointF(0, 0), QSizeF(_device.screen));
}

// The size is part of the name, as in home-640x1136.png, so one folder can hold the same state for
// several devices.
QString ScreenTour::saveRender(const QString& folder, const QString& state) const
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(
        QStringLiteral("%1-%2x%3.png").arg(state).arg(_device.screen.width()).arg(_device.screen.height()));
    render().save(path);
    return path;
}

// The tour and the harness each keep a copy of the device. Both have to change, or deviceRect(),
// and with it tapPoint() and the scrolling, would work with the old size.
void ScreenTour::resizeWindow(const QSize& size)
{
    _device.screen = size;
    _app->resizeWindow(size);
}

// The ratio sets how many image pixels a device pixel gets: 640x1136 at ratio 2 gives an image of
// 1280x2272.
QImage ScreenTour::render(qreal ratio) const
{
    // As the window shows it: through the view, its background and caches included.
    QImage window((QSizeF(_device.screen) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the viewport paints in its own units and still fills the larger image.
    window.setDevicePixelRatio(ratio);
    _app->view()->viewport()->render(&window);
    // Set back to 1 so that callers measure and compare the result in plain pixels.
    window.setDevicePixelRatio(1);
    return window;
}

// Climbs from the descendant through its parents. An item contains itself, and a null descendant,
// as when a hit test finds nothing, gives false.
bool ScreenTour::contains(const QGraphicsItem* item, const QGraphicsItem* descendant)
{
    for (const QGraphicsItem* step = descendant; step; step = step->parentItem()) {
        if (step == item) {
            return true;
        }
    }
    return false;
}

// Unites an item's bounds with those of its visible children, level by level, because a container
// may have no bounds of its own while its children are what can be seen and touched.
QRectF ScreenTour::sceneRect(const QGraphicsItem* item)
{
    QRectF rect = item->sceneBoundingRect();
    for (const QGraphicsItem* child : item->childItems()) {
        if (child->isVisible()) {
            const QRectF inner = sceneRect(child);
            if (!inner.isEmpty()) {
                // An empty rectangle is replaced, not united. One at x 0 with no width but a
                // height would otherwise stretch a child spanning 100 to 150 into 0 to 150.
                rect = rect.isEmpty() ? inner : rect | inner;
            }
        }
    }
    return rect;
}

// A hit on a child counts as a hit on the item. Nothing is returned when the item lies off the
// screen or when something else is hit at each point tried, so the tour also uses this as its test
// for "can be touched now".
std::optional<QPointF> ScreenTour::tapPoint(const QGraphicsItem* item) const
{
    // Only what is on screen can be touched.
    const QRectF area = sceneRect(item) & deviceRect();
    if (area.isEmpty()) {
        return std::nullopt;
    }
    Stage* stage = _app->stage();
    // The centre first, then ever finer grids.
    if (contains(item, stage->hitTest(area.center()))) {
        return area.center();
    }
    // The worst case is 9 + 25 + 81 + 289 = 404 points after the centre. Coarse grids come first,
    // as they usually suffice for a partly covered control.
    for (int cells : {3, 5, 9, 17}) {
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                // Adding 0.5 takes the middle of each cell and so keeps off the edges: 3 cells
                // over a width of 300 give 50, 150 and 250.
                const QPointF point(area.left() + area.width() * (column + 0.5) / cells,
                                    area.top() + area.height() * (row + 0.5) / cells);
                if (contains(item, stage->hitTest(point))) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

bool ScreenTour::run(const Visit& visit)
{
    _visit = visit;
    // Filled before the app exists, so that its very first read already finds the seeded document.
    seed();
    _app->start();
    // Touch events go through the view's viewport, so that mode needs the window shown before the
    // first tap.
    if (_inWindow) {
        _app->showWindow();
    }
    // The order matters beyond the screens: shopping() needs the meals that the two stages before
    // it put on the calendar. The && stops at the first stage that fails.
    return firstRun() && mealsList() && mealsCalendar() && shopping() && helpAndMore();
}

void ScreenTour::seed()
{
    // A cached remote document; the request of the test run fails, so the cache stays in use.
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
    store.setValue(QStringLiteral("data_version"), 5);
    // Read from AppConfig, where the harness put it on construction, so the stored origin and the
    // configured address cannot drift apart.
    store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
    store.setValue(QStringLiteral("home"),
                   QJsonArray{QJsonObject{{QStringLiteral("button_text"), QStringLiteral("Plumleaf Blog")},
                                          {QStringLiteral("button_url"), QStringLiteral("https://links.example/blog")},
                                          {QStringLiteral("button_sort_order"), 1}}});
    QJsonArray more;
    const QStringList links = {QStringLiteral("Plumleaf Recipes Online"), QStringLiteral("Community Forum"),
                               QStringLiteral("Plumleaf on Video"), QStringLiteral("Newsletter")};
    for (int i = 0; i < links.size(); ++i) {
        more.append(QJsonObject{{QStringLiteral("link_description"), links[i]},
                                {QStringLiteral("link_url"), QStringLiteral("https://links.example/%1").arg(i)},
                                {QStringLiteral("link_sort_order"), i}});
    }
    store.setValue(QStringLiteral("more"), more);
    // A tip for every other ingredient, so the list has rows with and without one.
    QJsonArray tips;
    // Gives the odd ids from 1 to 999 a tip, 500 in total. shopping() needs at least one of them
    // on its list, since it opens a tip there.
    for (int id = 1; id < 1000; id += 2) {
        tips.append(QJsonObject{{QStringLiteral("ingredient_id"), QString::number(id)},
                                {QStringLiteral("ingredient_recommendation_text"),
                                 QStringLiteral("Choose the freshest you can find; a ripe one keeps two days.")}});
    }
    store.setValue(QStringLiteral("recommendations"), tips);
}

// The state is noted before the visit runs, so a later failure names it. A visit may resize the
// window and rebuild the views, so pointers to views or controls should be looked up again after
// this call.
void ScreenTour::at(const QString& state)
{
    _visited << state;
    if (_visit) {
        _visit(state);
    }
}

// Returns false in every case, so a step can end with "return fail(...)". A caller may add a
// broader message after tap() has already failed, which leaves two entries for one cause.
bool ScreenTour::fail(const QString& what)
{
    // The three texts go into one arg() call, so a percent sign inside one of them is not taken
    // for another placeholder.
    _errors << QStringLiteral("%1x%2 on %3 after %4: %5")
                   .arg(_device.screen.width())
                   .arg(_device.screen.height())
                   .arg(_app->currentScreenName(), _visited.isEmpty() ? QStringLiteral("start") : _visited.last(), what);
    return false;
}

// Counts time on the manual clock, not real time; what needs the real event loop goes through
// processUntil(). With frames of 16 ms, a limit of 1000 allows 63 frames, and the condition is
// tested once more after the last of them.
bool ScreenTour::waitFor(const std::function<bool()>& condition, qint64 limitMs)
{
    for (qint64 spent = 0; !condition(); spent += Clock::FRAME_MS) {
        if (spent >= limitMs) {
            return false;
        }
        _app->advance(Clock::FRAME_MS);
    }
    return true;
}

// Success means that the screen is current and has had time to settle, so callers can visit a
// state or tap right after it.
bool ScreenTour::expectScreen(const QString& name, qint64 limitMs)
{
    if (!waitFor([&] { return _app->currentScreenName() == name; }, limitMs)) {
        return fail(QStringLiteral("expected screen %1").arg(name));
    }
    // Let the slide, snaps and timers of the new screen finish.
    _app->advance(SLIDE_MS);
    return true;
}

// Call it before run(), which decides there whether to show the window. The pointer is merely
// kept, so the touchscreen has to outlive the tour.
void ScreenTour::useTouch(QPointingDevice* touchscreen)
{
    _touchscreen = touchscreen;
    _inWindow = true;
}

// Without a touchscreen the stage gets the exact scene point. With one, the point is mapped
// through the view to whole viewport pixels and takes the path of a real touch.
void ScreenTour::fingerDown(const QPointF& scenePoint)
{
    if (!_touchscreen) {
        _app->stage()->press(scenePoint);
        return;
    }
    // The temporary sequence sends its event when it is destroyed at the end of the statement.
    // Down, move and up share the touch id 0, which makes them one finger.
    QTest::touchEvent(_app->view(), _touchscreen).press(0, _app->view()->mapFromScene(scenePoint), _app->view()->viewport());
}

void ScreenTour::fingerMove(const QPointF& scenePoint)
{
    if (!_touchscreen) {
        _app->stage()->move(scenePoint);
        return;
    }
    QTest::touchEvent(_app->view(), _touchscreen).move(0, _app->view()->mapFromScene(scenePoint), _app->view()->viewport());
}

void ScreenTour::fingerUp(const QPointF& scenePoint)
{
    if (!_touchscreen) {
        _app->stage()->release(scenePoint);
        return;
    }
    QTest::touchEvent(_app->view(), _touchscreen).release(0, _app->view()->mapFromScene(scenePoint), _app->view()->viewport());
}

// A frame passes between press and release, unlike in AppHarness::tap(), and another one
// afterwards, so work tied to frames sees both. The result is true so that tap() can pass it on.
bool ScreenTour::tapScene(const QPointF& scenePoint)
{
    fingerDown(scenePoint);
    _app->advance(Clock::FRAME_MS);
    fingerUp(scenePoint);
    _app->advance(Clock::FRAME_MS);
    return true;
}

// Accepts null, so a lookup can be passed straight in: a control that was not found becomes the
// error "no ..." with the given description.
bool ScreenTour::tap(const QGraphicsItem* item, const QString& what)
{
    if (!item) {
        return fail(QStringLiteral("no %1").arg(what));
    }
    // Scrolling moves the item, so the point to tap is worked out afterwards.
    scrollIntoView(item);
    const std::optional<QPointF> point = tapPoint(item);
    if (!point) {
        return fail(QStringLiteral("%1 cannot be hit anywhere").arg(what));
    }
    return tapScene(*point);
}

void ScreenTour::scrollIntoView(const QGraphicsItem* item)
{
    // A finger drags the screen, slowly so that nothing is thrown, until the item is whole
    // on screen and can be touched: up for what lies below, down for what was scrolled past.
    const QRectF screen = deviceRect();
    // After eight drags it gives up without an error. tap() then asks tapPoint() itself and
    // reports an item that still cannot be hit.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QRectF rect = sceneRect(item);
        // Positive when the item reaches past the bottom edge. On a screen 1136 high, an item
        // ending at 1300 gives 164, and the drag becomes 164 + 56.8 = 220.8 upwards.
        const qreal below = rect.bottom() - screen.bottom();
        if (below <= 0 && tapPoint(item)) {
            return;
        }
        const qreal distance = below > 0 ? below + screen.height() * 0.05 : screen.height() * 0.4;
        // The start leaves room for the longest drag, 40 % of the height: from 0.7 up to 0.3, or
        // from 0.55 down to 0.95, so the finger stays on the screen.
        const QPointF from(screen.center().x(), screen.top() + screen.height() * (below > 0 ? 0.7 : 0.55));
        const QPointF to = from + QPointF(0, (below > 0 ? -1 : 1) * std::min(distance, screen.height() * 0.4));
        fingerDown(from);
        const int steps = 30;
        for (int step = 1; step <= steps; ++step) {
            _app->advance(Clock::FRAME_MS);
            fingerMove(from + (to - from) * (double(step) / steps));
        }
        // The finger rests before it lifts, so that its earlier movement falls outside the throw
        // window. Without the pause the screen could glide on and carry the item away.
        _app->advance(DragVerticalUtils::THROW_WINDOW_MS);
        fingerUp(to);
        _app->advance(SLIDE_MS);
    }
}

// Taps the first visible control of the type whose text matches, in drawing order. Both texts pass
// through joined(), so callers write labels on one line.
template <typename T>
bool ScreenTour::tapText(const QString& text)
{
    for (T* control : SceneItems::itemsOf<T>(_app->currentView())) {
        if (joined(control->text()) == joined(text)) {
            return tap(control, QStringLiteral("\"%1\"").arg(text));
        }
    }
    return fail(QStringLiteral("no control \"%1\"").arg(text));
}

bool ScreenTour::back()
{
    // The title bar's back arrow; screens without one take the device's Back key.
    const QList<BackButton*> buttons = SceneItems::itemsOf<BackButton>(_app->currentView());
    if (!buttons.isEmpty()) {
        return tap(buttons.first(), QStringLiteral("back button"));
    }
    // Whether the key was handled is not checked here; backTo() notices by the screen's name.
    _app->pressKey(KeyInput::BACK);
    return true;
}

// Does nothing but settle when the screen is already current. Otherwise it goes back up to five
// times.
bool ScreenTour::backTo(const QString& screen)
{
    for (int step = 0; step < 5 && _app->currentScreenName() != screen; ++step) {
        const QString before = _app->currentScreenName();
        if (!back()) {
            return false;
        }
        // A step without effect is no error yet, it just uses up one of the five tries. The
        // closing expectScreen() decides.
        waitFor([&] { return _app->currentScreenName() != before; }, 2000);
        _app->advance(SLIDE_MS);
    }
    return expectScreen(screen);
}

bool ScreenTour::goHome()
{
    return backTo(AppScreenName::HOME);
}

void ScreenTour::swipeLeft()
{
    // A finger across 40 % of the screen's width, in six frames, from its middle.
    const QPointF start = deviceRect().center();
    // On a screen 640 wide the finger goes from x 320 to 64, about 43 per frame.
    const QPointF by(-0.4 * _device.screen.width(), 0);
    fingerDown(start);
    const int steps = 6;
    for (int step = 1; step <= steps; ++step) {
        _app->advance(Clock::FRAME_MS);
        fingerMove(start + by * step / steps);
    }
    fingerUp(start + by);
    _app->advance(SLIDE_MS);
}

bool ScreenTour::firstRun()
{
    // No time passes, so the title screen has to be there from the start itself, without help from
    // a timer.
    _app->advance(0);
    if (_app->currentScreenName() != AppScreenName::TITLE) {
        return fail(QStringLiteral("the app did not open on the title screen"));
    }
    at(QStringLiteral("title"));
    // Runs the real event loop, because the failing request is answered there and not by the
    // manual clock. The stores count as ready once CalendarManager exists.
    if (!_app->processUntil([] { return CalendarManager::hasInstance(); })) {
        return fail(QStringLiteral("the stores never came"));
    }
    if (!expectScreen(AppScreenName::INTRO, 10000)) {
        return false;
    }
    at(QStringLiteral("intro"));
    if (!tapText<RectangleButton>(IntroScreenView::NO) || !expectScreen(AppScreenName::MARKETING)) {
        return false;
    }
    // For each swipe tour: its screen, the prefix of its state names, its number of pages, and the
    // screen that the swipe past its last page leads to.
    const struct
    {
        QString screen;
        QString prefix;
        int pages;
        QString next;
    } tours[] = {{AppScreenName::MARKETING, QStringLiteral("marketing_"), 4, AppScreenName::ONBOARDING},
                 {AppScreenName::ONBOARDING, QStringLiteral("onboarding_"), 6, AppScreenName::HOME}};
    for (const auto& tour : tours) {
        for (int page = 1; page <= tour.pages; ++page) {
            // The bullets tell which page is showing. They count from 0 and the state names from
            // 1, so "marketing_1" goes with highlighted page 0.
            const QList<PageBullets*> bullets = SceneItems::itemsOf<PageBullets>(_app->currentView());
            if (_app->currentScreenName() != tour.screen || bullets.isEmpty()
                || bullets.first()->highlightedPage() != page - 1) {
                return fail(QStringLiteral("expected page %1 of %2").arg(page).arg(tour.screen));
            }
            at(tour.prefix + QString::number(page));
            swipeLeft();
        }
        if (!expectScreen(tour.next)) {
            return false;
        }
    }
    at(QStringLiteral("home"));
    return true;
}

// Takes the route from meal to place: a breakfast is picked in the list and then put on the
// calendar. It leaves a favourite and a planned breakfast behind.
bool ScreenTour::mealsList()
{
    if (!tapText<MenuButton>(QStringLiteral("Meals & Snacks")) || !expectScreen(AppScreenName::MEALS_LIST)) {
        return false;
    }
    // Views are looked up afresh after each visit, which may build them anew (a resize does).
    const auto list = [this] { return qobject_cast<MealsListScreenView*>(_app->currentView()); };
    if (!list()) {
        return fail(QStringLiteral("no meals list view"));
    }
    // Both conditions are needed, as an empty list that is not loading does not show the tab's
    // rows either. It may be called only while the meals list is the current screen, since list()
    // is null elsewhere.
    const auto rowsBuilt = [&] { return !list()->loadingMeals() && !list()->currentMeals().isEmpty(); };
    const auto showTab = [&](const QString& key) {
        // A tab already showing is not tapped again. The favourites filter leaves the category as
        // it is, so it is asked for separately; otherwise the filtered rows would pass for the
        // full tab.
        if (list()->currentMealCategory() != key || list()->favoritesOnly()) {
            if (!tap(SceneItems::firstOf<MealMenu>(list(), false)->tab(key), QStringLiteral("tab %1").arg(key))) {
                return false;
            }
        }
        if (!waitFor([&] { return list()->currentMealCategory() == key && rowsBuilt(); }, 5000)) {
            return fail(QStringLiteral("the %1 rows never came").arg(key));
        }
        _app->advance(SLIDE_MS);
        return true;
    };
    for (const QString& key :
         {MealCategories::BREAKFAST, MealCategories::LUNCH, MealCategories::DINNER, MealCategories::SNACKS}) {
        if (!showTab(key)) {
            return false;
        }
        at(QStringLiteral("meals_") + key);
    }
    // No snack is a favourite yet: the filter is refused.
    if (!tap(SceneItems::firstOf<MealMenu>(list(), false)->tab(MealCategories::FAVORITES), QStringLiteral("favourites tab"))) {
        return false;
    }
    if (!waitFor([&] { return list()->noFavoritesShown(); }, 1000)) {
        return fail(QStringLiteral("the No Favorites modal did not open"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("meals_no_favorites"));
    if (!tap(SceneItems::withText<ModalButton>(SceneItems::firstOf<NoFavorites>(list()), QStringLiteral("OK")), QStringLiteral("No Favorites OK"))) {
        return false;
    }
    _app->advance(SLIDE_MS);

    // A breakfast with choice steps, on screen: its detail, marked a favourite, then added.
    if (!showTab(MealCategories::BREAKFAST)) {
        return false;
    }
    // Takes the first row that has more than one option and can be touched without scrolling. If
    // there is none, chosen stays null and tap() reports it.
    MealInfoLine* chosen = nullptr;
    for (MealInfoLine* line : list()->currentMeals()) {
        if (line->mealRecipe()->numOptions() > 1 && tapPoint(line)) {
            chosen = line;
            break;
        }
    }
    if (!tap(chosen, QStringLiteral("breakfast row with choice steps")) || !expectScreen(AppScreenName::MEALS_DETAIL)) {
        return false;
    }
    const auto detail = [this] { return qobject_cast<MealsDetailScreenView*>(_app->currentView()); };
    // The result is ignored on purpose of the flow: a picture that does not arrive within 2
    // seconds delays the state but does not fail the tour.
    waitFor([&] { return detail()->picture() != nullptr; }, 2000);
    at(QStringLiteral("meal_detail"));
    if (!tap(SceneItems::firstOf<FavoriteButton>(detail(), false), QStringLiteral("favourite button"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    if (!tap(SceneItems::firstOf<AddButton>(detail(), false), QStringLiteral("Add This Meal"))) {
        return false;
    }
    if (!waitFor([&] { return SceneItems::firstOf<OptionSelector>(detail(), false) != nullptr; }, 1000)) {
        return fail(QStringLiteral("the option selector did not open"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("option_selector"));
    // Choosing in the last step leads to the calendar, where the meal waits to be given a place.
    if (!chooseOptionsUntil(AppScreenName::MEALS_CALENDAR)) {
        return false;
    }
    at(QStringLiteral("meals_calendar_adding"));
    auto* calendar = qobject_cast<MealsCalendarScreenView*>(_app->currentView());
    MealSection* place = SceneItems::firstOf<MealsDay>(calendar, false)->section(MealCategories::BREAKFAST);
    if (!place) {
        return fail(QStringLiteral("no breakfast place on the calendar"));
    }
    const QList<mealcalendar::AddButton*> adds = SceneItems::itemsOf<mealcalendar::AddButton>(place);
    // A place without a visible add button is tapped itself. The cast gives both branches the same
    // pointer type.
    if (!tap(adds.isEmpty() ? static_cast<QGraphicsItem*>(place) : adds.first(), QStringLiteral("breakfast place"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // The pointer from before the tap can still be used, because no state is visited in between.
    if (!place->isFilled()) {
        return fail(QStringLiteral("the meal did not land in the breakfast place"));
    }
    // Back to the list, now with a favourite breakfast.
    if (!backTo(AppScreenName::MEALS_LIST)) {
        return false;
    }
    if (!showTab(MealCategories::BREAKFAST)
        || !tap(SceneItems::firstOf<MealMenu>(list(), false)->tab(MealCategories::FAVORITES), QStringLiteral("favourites tab"))) {
        return false;
    }
    // The category alone would not tell the filter from the plain tab, so favoritesOnly() is
    // waited for as well. The modal showing here would mean that the favourite marked above was
    // not kept.
    if (!waitFor([&] { return list()->favoritesOnly() && rowsBuilt(); }, 5000) || list()->noFavoritesShown()) {
        return fail(QStringLiteral("the favourites filter did not show the favourite"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("meals_favorites"));
    return goHome();
}

// Takes the first option of each step until the wanted screen appears, for ten steps at most. If
// the screen is already current, as after adding a meal without choices, the loop is skipped and
// the call just settles.
bool ScreenTour::chooseOptionsUntil(const QString& screen)
{
    for (int step = 0; step < 10 && _app->currentScreenName() != screen; ++step) {
        auto* detail = qobject_cast<MealsDetailScreenView*>(_app->currentView());
        OptionSelector* selector = detail ? SceneItems::firstOf<OptionSelector>(detail, false) : nullptr;
        if (!selector || selector->optionButtons().isEmpty()) {
            return fail(QStringLiteral("no option to choose"));
        }
        // The step number is how progress is seen: the selector may stay the same object while its
        // options change.
        const int before = selector->optionSetStep();
        if (!tap(selector->optionButtons().first(), QStringLiteral("first option of step %1").arg(before))) {
            return false;
        }
        // The order of the conditions matters. Once the screen has changed, the detail view may be
        // gone, and the first test keeps the second from touching it. A selector that is briefly
        // missing counts as not ready yet.
        waitFor([&] {
            return _app->currentScreenName() == screen
                || (SceneItems::firstOf<OptionSelector>(detail, false) && SceneItems::firstOf<OptionSelector>(detail, false)->optionSetStep() != before);
        }, 2000);
        _app->advance(SLIDE_MS);
    }
    return expectScreen(screen);
}

// Takes the route opposite to mealsList(): an empty lunch place is tapped first, and the meal
// chosen for it lands there without the place being tapped again.
bool ScreenTour::mealsCalendar()
{
    if (!tapText<MenuButton>(QStringLiteral("My Meal Calendar")) || !expectScreen(AppScreenName::MEALS_CALENDAR)) {
        return false;
    }
    const auto calendar = [this] { return qobject_cast<MealsCalendarScreenView*>(_app->currentView()); };
    at(QStringLiteral("meals_calendar"));
    // The title's control has no text to search for, so it is found by its accessible name. In
    // edit mode it is looked up as "Done".
    if (!tap(SceneItems::withAccessibleName(calendar()->title(), QStringLiteral("Edit")), QStringLiteral("Edit"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    if (!calendar()->isEditing()) {
        return fail(QStringLiteral("Edit did not start edit mode"));
    }
    at(QStringLiteral("meals_calendar_edit"));
    if (!tap(SceneItems::withAccessibleName(calendar()->title(), QStringLiteral("Done")), QStringLiteral("Done"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // An empty place seeks its meal in the list.
    MealSection* place = SceneItems::firstOf<MealsDay>(calendar(), false)->section(MealCategories::LUNCH);
    // A missing place gives an empty list instead of a null access; the next condition tests place
    // before using it.
    const QList<mealcalendar::AddButton*> adds = place ? SceneItems::itemsOf<mealcalendar::AddButton>(place) : QList<mealcalendar::AddButton*>();
    if (!place || !tap(adds.isEmpty() ? static_cast<QGraphicsItem*>(place) : adds.first(), QStringLiteral("lunch place"))
        || !expectScreen(AppScreenName::MEALS_LIST)) {
        return false;
    }
    const auto list = [this] { return qobject_cast<MealsListScreenView*>(_app->currentView()); };
    if (!waitFor([&] { return !list()->loadingMeals() && !list()->currentMeals().isEmpty(); }, 5000)) {
        return fail(QStringLiteral("the sought rows never came"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("meals_list_seeking"));
    MealInfoLine* chosen = nullptr;
    // Any touchable row will do, with or without choice steps, since chooseOptionsUntil() copes
    // with both.
    for (MealInfoLine* line : list()->currentMeals()) {
        if (tapPoint(line)) {
            chosen = line;
            break;
        }
    }
    if (!tap(chosen, QStringLiteral("sought row")) || !expectScreen(AppScreenName::MEALS_DETAIL)) {
        return false;
    }
    auto* detail = qobject_cast<MealsDetailScreenView*>(_app->currentView());
    if (!tap(SceneItems::firstOf<AddButton>(detail, false), QStringLiteral("Add This Meal"))) {
        return false;
    }
    // Waits a fixed time instead of for a selector, because a meal without choices goes to the
    // calendar without opening one.
    _app->advance(SLIDE_MS);
    if (!chooseOptionsUntil(AppScreenName::MEALS_CALENDAR)) {
        return false;
    }
    // The calendar was left and opened again since the first lookup, so the place is found anew.
    MealSection* sought = SceneItems::firstOf<MealsDay>(calendar(), false)->section(MealCategories::LUNCH);
    if (!sought || !sought->isFilled()) {
        return fail(QStringLiteral("the sought meal did not land in the lunch place"));
    }
    at(QStringLiteral("meals_calendar_seeking"));
    return goHome();
}

// Makes a shopping list from planned meals, works through its tips, edit mode, own items and
// staples, then opens the shopping calendar a second time. That second visit depends on the first:
// the stored list brings up the start-new question, and the own item the keep-items one.
bool ScreenTour::shopping()
{
    // The calendar has meals planned from today on: home names the next one.
    if (!SceneItems::firstOf<NextMealLine>(_app->currentView())) {
        return fail(QStringLiteral("no next-meal line on home"));
    }
    at(QStringLiteral("home_next_meal"));
    if (!tapText<MenuButton>(QStringLiteral("My Shopping List")) || !expectScreen(AppScreenName::SHOPPING_CALENDAR)) {
        return false;
    }
    const auto calendar = [this] { return qobject_cast<ShoppingCalendarScreenView*>(_app->currentView()); };
    const auto tapDate = [&](const QDate& date) {
        ShoppingCalendar* page = calendar()->page(calendar()->currentPageIndex());
        for (ShoppingCalendarDate* cell : page ? page->cells() : QList<ShoppingCalendarDate*>()) {
            // Only the day's number is compared, so disabled cells are passed over first. The 18th
            // means the one that can be chosen on the page shown.
            if (!cell->isDisabled() && cell->dateValue() == date.day()) {
                const bool done = tap(cell, QStringLiteral("date %1").arg(date.toString(Qt::ISODate)));
                _app->advance(SLIDE_MS);
                return done;
            }
        }
        return fail(QStringLiteral("no date %1 on the page").arg(date.toString(Qt::ISODate)));
    };
    if (!tapDate(TODAY) || !tapDate(SATURDAY)) {
        return false;
    }
    at(QStringLiteral("shopping_calendar"));
    // The Saturday has no meals: the app asks.
    if (!tap(SceneItems::firstOf<ViewShoppingListButton>(calendar(), false), QStringLiteral("View Shopping List"))) {
        return false;
    }
    if (!waitFor([&] { return SceneItems::firstOf<AreYouSureList>(calendar(), false) != nullptr; }, 1000)) {
        return fail(QStringLiteral("no missing-meals question"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("shopping_calendar_missing_meals"));
    // value(0) gives null for an empty list, where first() would be invalid, and tap() turns the
    // null into an error.
    if (!tap(SceneItems::firstOf<AreYouSureList>(calendar(), false)->buttons().value(0), QStringLiteral("Get Shopping List"))
        || !expectScreen(AppScreenName::SHOPPING_LIST)) {
        return false;
    }
    const auto list = [this] { return qobject_cast<ShoppingListScreenView*>(_app->currentView()); };
    at(QStringLiteral("shopping_list"));
    // The first row with a tip whose tip button can be hit; found again by its text later.
    QString tipText;
    for (IngredientCheckButton* row : SceneItems::itemsOf<IngredientCheckButton>(list())) {
        const RecommendationButton* tip = SceneItems::firstOf<RecommendationButton>(row);
        if (tip && tapPoint(tip)) {
            tipText = row->text();
            break;
        }
    }
    // Goes by text because row pointers may not survive a visit. It returns null when no tip could
    // be hit above, and tap() then reports the missing button. Of two rows with the same text it
    // takes the first.
    const auto tipRow = [&]() -> IngredientCheckButton* {
        for (IngredientCheckButton* row : SceneItems::itemsOf<IngredientCheckButton>(list())) {
            if (!tipText.isEmpty() && row->text() == tipText) {
                return row;
            }
        }
        return nullptr;
    };
    const auto tip = [&]() -> RecommendationButton* { return tipRow() ? SceneItems::firstOf<RecommendationButton>(tipRow(), false) : nullptr; };
    if (!tap(tip(), QStringLiteral("tip button"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    if (!SceneItems::firstOf<RecommendationBubble>(list())) {
        return fail(QStringLiteral("no tip bubble"));
    }
    at(QStringLiteral("shopping_list_tip"));
    // The same button closes the bubble again, which clears the row for the edit steps that
    // follow.
    if (!tap(tip(), QStringLiteral("tip button again"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    if (tipRow()->isRecommendationOpen()) {
        return fail(QStringLiteral("the tip bubble did not close"));
    }
    if (!tap(SceneItems::withAccessibleName(list()->title(), QStringLiteral("Edit")), QStringLiteral("Edit"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // In edit mode a tap on the row brings up the delete prompt instead of checking it off.
    if (!tap(tipRow(), QStringLiteral("row to delete"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    auto* prompt = SceneItems::firstOf<AreYouSureDelete>(list());
    if (!prompt) {
        return fail(QStringLiteral("no delete prompt"));
    }
    at(QStringLiteral("shopping_list_delete"));
    // Looked up again because the visit may have rebuilt the view and left the earlier pointer
    // dangling. Cancelling keeps the row on the list.
    prompt = SceneItems::firstOf<AreYouSureDelete>(list());
    if (!tap(SceneItems::withText<ModalButton>(prompt, QStringLiteral("Cancel")), QStringLiteral("delete prompt Cancel"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // Checked but not tapped, so the order stays as it is. It has to be on screen already, since
    // tapPoint() does not scroll.
    const PillButton* resetOrder = SceneItems::withText<PillButton>(list(), ShoppingListScreenView::RESET_ORDER_TEXT);
    if (!resetOrder || !tapPoint(resetOrder)) {
        return fail(QStringLiteral("no Reset Order in edit mode"));
    }
    at(QStringLiteral("shopping_list_order"));
    if (!tap(SceneItems::withAccessibleName(list()->title(), QStringLiteral("Done")), QStringLiteral("Done"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // The item saved in here is the one that the keep-items question asks about further down.
    if (!ownItemAndStaples()) {
        return false;
    }
    if (!goHome()) {
        return false;
    }
    // With a finished list stored, the calendar asks first.
    if (!tapText<MenuButton>(QStringLiteral("My Shopping List")) || !expectScreen(AppScreenName::SHOPPING_CALENDAR)) {
        return false;
    }
    if (!waitFor([&] { return SceneItems::firstOf<StartNewList>(calendar(), false) != nullptr; }, 1000)) {
        return fail(QStringLiteral("no start-new-list question"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("shopping_calendar_start_new"));
    // The second button starts over; the position is what counts, the text is used just for the
    // error message.
    if (!tap(SceneItems::firstOf<StartNewList>(calendar(), false)->buttons().value(1), QStringLiteral("Create New List"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // A list from new dates asks about the own item added above.
    if (!tapDate(TODAY) || !tap(SceneItems::firstOf<ViewShoppingListButton>(calendar(), false), QStringLiteral("View Shopping List"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // This question may or may not come, depending on what is planned for today. It is answered if
    // it is there, and its absence is no failure.
    if (SceneItems::firstOf<AreYouSureList>(calendar(), false)
        && !tap(SceneItems::firstOf<AreYouSureList>(calendar(), false)->buttons().value(0), QStringLiteral("Get Shopping List"))) {
        return false;
    }
    if (!waitFor([&] { return SceneItems::firstOf<KeepOwnItems>(calendar(), false) != nullptr; }, 1000)) {
        return fail(QStringLiteral("no keep-own-items question"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("shopping_calendar_keep_items"));
    if (!tap(SceneItems::firstOf<KeepOwnItems>(calendar(), false)->buttons().value(0), QStringLiteral("Keep Them"))
        || !expectScreen(AppScreenName::SHOPPING_LIST)) {
        return false;
    }
    return goHome();
}

// Expects the shopping list outside edit mode and leaves it there, with one own item saved and one
// row moved to the staples.
bool ScreenTour::ownItemAndStaples()
{
    // Looked up again after each state: a window change builds the view anew.
    const auto list = [this] { return qobject_cast<ShoppingListScreenView*>(_app->currentView()); };
    if (!tapText<PillButton>(ShoppingListScreenView::ADD_ITEM_TEXT)) {
        return false;
    }
    _app->advance(SLIDE_MS);
    // Finds visible modals only, so null means closed, whether the modal was hidden or destroyed.
    const auto modal = [&] { return SceneItems::firstOf<OwnItemModal>(list()); };
    if (!modal()) {
        return fail(QStringLiteral("no Add Item modal"));
    }
    // Typed through the editors as the keyboard would.
    const auto editor = [&](const QString& placeholder) { return SceneItems::editorWithPlaceholder(modal(), placeholder); };
    // A QLineEdit is a widget and not a scene item. Its proxy stands for it in the scene, and the
    // proxy's parent is the field that a finger taps.
    if (!tap(editor(QStringLiteral("Name"))->graphicsProxyWidget()->parentItem(), QStringLiteral("item name"))) {
        return false;
    }
    // The keys go straight to the given editor, so the amount and unit need no tap of their own
    // first.
    QTest::keyClicks(editor(QStringLiteral("Name")), QStringLiteral("Coffee"));
    QTest::keyClicks(editor(QStringLiteral("Amount")), QStringLiteral("2"));
    QTest::keyClicks(editor(QStringLiteral("Unit")), QStringLiteral("packs"));
    at(QStringLiteral("shopping_list_add_item"));
    // The visit may have rebuilt the view, and the form has to have come through that still open.
    if (!modal()) {
        return fail(QStringLiteral("the Add Item modal closed"));
    }
    // The section is chosen before saving; the || keeps Save from being tapped when that fails.
    if (!tap(SceneItems::firstOf<PillButton>(modal()), QStringLiteral("section"))
        || !tap(SceneItems::withText<ModalButton>(modal(), QStringLiteral("Save")), QStringLiteral("Save"))) {
        return false;
    }
    _app->advance(SLIDE_MS);
    if (modal()) {
        return fail(QStringLiteral("the Add Item modal did not close"));
    }
    at(QStringLiteral("shopping_list_own_item"));
    // The first row that can be marked as a staple, then its folded line opened.
    IngredientCheckButton* stapleRow = nullptr;
    for (IngredientCheckButton* row : SceneItems::itemsOf<IngredientCheckButton>(list())) {
        const StapleButton* staple = SceneItems::firstOf<StapleButton>(row);
        // Rows whose staple button is off the screen or covered are passed over, so the tap needs
        // no scrolling.
        if (staple && tapPoint(staple)) {
            stapleRow = row;
            break;
        }
    }
    if (!stapleRow || !tap(SceneItems::firstOf<StapleButton>(stapleRow, false), QStringLiteral("staple button"))) {
        return fail(QStringLiteral("no staple button to tap"));
    }
    _app->advance(SLIDE_MS);
    // The staples line is looked up after a row was marked, and tapping its title unfolds it for
    // the picture.
    ShoppingCategory* staples = list()->category(ShoppingListScreenView::STAPLES);
    if (!staples || !tap(staples->title(), QStringLiteral("staples left off"))) {
        return fail(QStringLiteral("no staples line"));
    }
    _app->advance(SLIDE_MS);
    at(QStringLiteral("shopping_list_staples"));
    return true;
}

// The last stage ends on the kitchen staples without going home, so a stage added after it would
// have to call goHome() first.
bool ScreenTour::helpAndMore()
{
    const QList<HelpButton*> help = SceneItems::itemsOf<HelpButton>(_app->currentView());
    if (!tap(help.value(0), QStringLiteral("Help button")) || !expectScreen(AppScreenName::HELP)) {
        return false;
    }
    at(QStringLiteral("help"));
    if (!tapText<SupportTextButton>(QStringLiteral("More Plumleaf")) || !expectScreen(AppScreenName::MORE)) {
        return false;
    }
    at(QStringLiteral("more"));
    // Fetched after the visit to "more", which may have replaced the view.
    auto* more = qobject_cast<MoreScreenView*>(_app->currentView());
    if (!more || !tap(SceneItems::withText<SupportTextButton>(more, QStringLiteral("Kitchen Staples")), QStringLiteral("Kitchen Staples"))
        || !expectScreen(AppScreenName::KITCHEN_STAPLES)) {
        return false;
    }
    at(QStringLiteral("kitchen_staples"));
    return true;
}
