/*
 * Lays the tabs out in a row and turns taps into change requests. A tap does not alter the bar:
 * handleTap() emits the category and filter wanted, and the look and the stored state move only
 * when highlightCategory() is called. A refused request therefore leaves the bar as it was. Taps
 * come either from the stage, once init() has subscribed, or through checkPointAsClick(), and both
 * end in handleTap().
 */
#include "meals/list/view/ui/MealMenu.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "meals/list/view/ui/MealButton.h"
#include "platform/DebugLog.h"
#include "platform/render/DropShadow.h"
#include "platform/Stage.h"

#include <QBrush>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
struct Tab
{
    QString key;
    QString label;
    qreal width;
};

// The order here is both the order on screen and the order of searches. The widths add up to 640,
// putting the tabs at x 0, 160, 280, 406 and 544.
const QList<Tab>& tabs()
{
    static const QList<Tab> all = {
        {MealCategories::BREAKFAST, QStringLiteral("Breakfast"), 160},
        {MealCategories::LUNCH, QStringLiteral("Lunch"), 120},
        {MealCategories::DINNER, QStringLiteral("Dinner"), 126},
        {MealCategories::SNACKS, QStringLiteral("Snacks"), 138},
        {MealCategories::FAVORITES, QString(), 96},
    };
    return all;
}

// The selected tab sits in front of the others, so its pointer overlaps its neighbours.
constexpr qreal TAB_LAYER = 1;
constexpr qreal SELECTED_TAB_LAYER = 2;
}

MealMenu::MealMenu(QGraphicsItem* parent)
    : Sprite(parent)
{
    // Qt measures a drop shadow effect in device pixels, unaffected by the item's scale, so the
    // shadow's lengths are converted by hand: with k at 0.5, 3 and 8 become 1.5 and 4.
    const qreal k = AppConfig::SCREEN_RECT.width() / AppConfig::APP_WIDTH;
    auto* background = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, HEIGHT, this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::white);
    background->setGraphicsEffect(DropShadow::create(3 * k, 0.25, 8 * k, 90));

    qreal x = 0;
    for (const Tab& entry : tabs()) {
        auto* tab = new MealButton(this);
        if (entry.key == MealCategories::FAVORITES) {
            tab->populate(entry.label, entry.key, entry.width, HEIGHT, false, QStringLiteral("MenuFavoriteOn_spr"),
                          QStringLiteral("MenuFavoriteOff_spr"));
            _favoritesTab = tab;
        } else {
            tab->populate(entry.label, entry.key, entry.width, HEIGHT);
        }
        tab->setX(x);
        tab->setZValue(TAB_LAYER);
        x += entry.width;
        _tabs << tab;
    }
}

void MealMenu::init(const QString& activeCategory)
{
    highlightCategory(activeCategory, false);
    Stage* stage = Stage::current();
    // A second init() only moves the highlight, since subscribing again would handle each tap
    // twice. Without a current stage nothing is subscribed, and a later init() can still do it.
    if (!_listeners.empty() || !stage) {
        return;
    }
    for (MealButton* tab : _tabs) {
        _listeners.push_back(stage->subscribe(tab, PointerEvent::Tap, [this, tab](PointerEvent&) { handleTap(tab); }));
    }
}

void MealMenu::highlightCategory(const QString& category, bool favorite)
{
    MealButton* next = tab(category);
    // The favourites tab is a filter, not a category, so it can't become the selected tab. It and
    // unknown keys leave the bar unchanged.
    if (!next || next == _favoritesTab) {
        return;
    }
    // The old tab is switched off before the new one is switched on because they may be the same,
    // as when only the filter changes. The reverse order would leave that tab inactive.
    if (_selectedTab) {
        _selectedTab->setZValue(TAB_LAYER);
        _selectedTab->deactivate();
    }
    next->setZValue(SELECTED_TAB_LAYER);
    next->activate();
    _selectedTab = next;
    _currentCategory = category;
    _favorites = favorite;
    if (favorite) {
        _favoritesTab->activate();
    } else {
        _favoritesTab->deactivate();
    }
}

void MealMenu::checkPointAsClick(qreal x, qreal y)
{
    const QPointF point = mapFromParent(QPointF(x, y));
    for (MealButton* tab : _tabs) {
        // Rectangle edges count as inside, so a point at x 160 lies in both Breakfast and Lunch,
        // and Breakfast, the earlier one, takes it.
        if (tab->hitRect().contains(point)) {
            handleTap(tab);
            return;
        }
    }
}

void MealMenu::dispose()
{
    _listeners.clear();
}

MealButton* MealMenu::tab(const QString& key) const
{
    for (MealButton* tab : _tabs) {
        if (tab->category() == key) {
            return tab;
        }
    }
    return nullptr;
}

// The favourites tab keeps the category and flips the filter, while a category tab keeps the
// filter: with lunch shown unfiltered, a tap on favourites asks for lunch with the filter on. The
// favourites key itself is never sent as a category.
void MealMenu::handleTap(MealButton* tab)
{
    if (tab == _favoritesTab) {
        emit change(MealListEvent(MealListEvent::CHANGE, _currentCategory, !_favorites));
        return;
    }
    if (tab == _selectedTab) {
        DebugLog::log(QStringLiteral("Attempted to select the already selected option."));
        return;
    }
    emit change(MealListEvent(MealListEvent::CHANGE, tab->category(), _favorites));
}
