#pragma once

#include "app/vo/Recipe.h"
#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QPointer>

#include <memory>

class Bitmap;
class QByteArray;
class OneShotTimer;
class PictureLoader;
class QGraphicsRectItem;
class Stage;
class TextField;

// One meal row: thumbnail, name, favourite mark and arrow. A press highlights
// it after a short delay, so a press that turns into a scroll can cancel it;
// whoever shows the row listens for the release on it.
class MealInfoLine : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 224;

    explicit MealInfoLine(QGraphicsItem* parent = nullptr);
    ~MealInfoLine() override;

    // Shows the recipe: name, favourite mark, thumbnail (loading), optional arrow and bottom line;
    // when clickable the row takes presses at once.
    void populate(std::shared_ptr<const Recipe> recipe, bool favorite, bool navArrow = true, bool bottomBorder = true,
                  bool clickable = true);
    // The recipe shown.
    const std::shared_ptr<const Recipe>& mealRecipe() const { return _mealRecipe; }
    // Starts loading the thumbnail; only the first call loads.
    void loadThumbnail();
    // Shows or hides the favourite mark.
    void updateFavoriteStatus(bool favorite);
    bool favoriteShown() const;

    // Highlights at once.
    void select();
    // Cancels a pending highlight and removes the highlight.
    void unselect();
    // Cancels a pending highlight only.
    void disableTimer();
    bool selected() const { return _selected; }

    // Takes presses (and lets its parts take taps) / takes no input at all.
    void enable();
    void disable();
    bool isEnabled() const { return _enabled; }
    // Stops taking input and drops a running thumbnail load.
    void dispose();

signals:
    // The thumbnail has loaded, or loading it failed.
    void loadComplete(MealInfoLine* line);

private:
    void highlight(bool on);
    void showThumbnail(const QByteArray& data);
    void endLoad();

    std::shared_ptr<const Recipe> _mealRecipe;
    QGraphicsRectItem* _background;
    QGraphicsRectItem* _bottomLine;
    QGraphicsRectItem* _hitArea;
    TextField* _name;
    QGraphicsObject* _favoriteMark;
    QGraphicsObject* _arrow;
    Bitmap* _thumbnail = nullptr;
    OneShotTimer* _highlightTimer;
    PictureLoader* _loader = nullptr;
    bool _loadStarted = false;
    bool _selected = false;
    bool _enabled = false;
    QPointer<Stage> _stage;
    Subscription _pressListener;
    Subscription _cancelListener;
};
