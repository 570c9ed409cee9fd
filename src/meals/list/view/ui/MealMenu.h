#pragma once

#include "meals/event/MealListEvent.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QList>
#include <QString>

#include <vector>

class MealButton;

// The meals tab bar under the title bar: Breakfast, Lunch, Dinner, Snacks and
// the favourites filter. It reports what the user asks for; the screen decides.
class MealMenu : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 81;

    explicit MealMenu(QGraphicsItem* parent = nullptr);

    // Highlights the category's tab (filter off) and starts listening for taps on the tabs.
    void init(const QString& activeCategory);
    // Makes the category's tab the selected one and shows the filter state.
    void highlightCategory(const QString& category, bool favorite = false);
    // A tap at a point of the parent's coordinates reaches the first tab whose rectangle holds it.
    void checkPointAsClick(qreal x, qreal y);
    void pause() {}
    void resume() {}
    // Stops listening for taps.
    void dispose();

    // The tab of a key ("breakfast" ... "favorites"), or none.
    MealButton* tab(const QString& key) const;

signals:
    // "change": another category or filter state is asked for.
    void change(const MealListEvent& event);

private:
    void handleTap(MealButton* tab);

    QList<MealButton*> _tabs;
    MealButton* _favoritesTab = nullptr;
    MealButton* _selectedTab = nullptr;
    QString _currentCategory;
    bool _favorites = false;
    std::vector<Subscription> _listeners;
};
