#pragma once

#include "app/view/AppScreenView.h"
#include "meals/event/MealOptionEvent.h"
#include "platform/Subscription.h"

#include <QPointer>

class AddButton;
class Bitmap;
class QByteArray;
class FavoriteButton;
class IngredientListView;
class MealsDetailScreenModel;
class MealsTitleView;
class OptionSelector;
class PictureLoader;
class QGraphicsRectItem;
class Stage;
class TextField;

// The meal detail screen: the meal's large picture, its name, the favourite
// toggle and "Add This Meal", which leads (through one option selector per
// choice step) to the meals calendar.
class MealsDetailScreenView : public AppScreenView
{
    Q_OBJECT
public:
    MealsDetailScreenView();

    // "back" returns to the meals list; other texts are ignored.
    void passEvent(const QString& event) override;
    // The choice step whose option selector is open, if one is.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;
    QString screenName() const override;

    // Opens the option selector for a choice step / closes it.
    void promptOptionSetModal(int step);
    void cleanUpOptionSelector();
    // Hands the meal with its chosen options to the meals calendar.
    void goToCalendar();

    // For tests: the name, the picture and the band behind it, which the scene cannot single out.
    TextField* nameField() const { return _name; }
    Bitmap* picture() const { return _picture; }
    QGraphicsRectItem* pictureBand() const { return _band; }

protected:
    // Shows the meal, places the controls and starts loading the picture.
    void doInit() override;
    void doDispose() override;

private:
    // How much height the picture area gives up: on screens shorter than the canvas, enough
    // for the list to show its lines down to the first choice heading above the button (and
    // its three lines of room), at most twice what the screen lacks of the canvas height, and
    // never all of it; the name moves up over the picture only for what is still missing.
    qreal pictureCut() const;
    void repositionTextAndButton();
    void showPicture(const QByteArray& data);
    void showIngredients();
    void handleFavoriteTap();
    void handleAddTap();
    void handleMealOption(const MealOptionEvent& event);

    MealsDetailScreenModel* _model = nullptr;
    TextField* _name;
    IngredientListView* _ingredients;
    AddButton* _addButton;
    FavoriteButton* _favoriteButton;
    MealsTitleView* _mealTitle;
    Bitmap* _picture = nullptr;
    QGraphicsRectItem* _band;
    OptionSelector* _optionSelector = nullptr;
    PictureLoader* _loader = nullptr;
    // Where the favourite button sits before the layout moves it up.
    qreal _favoriteBaseY = 0;
    // Height the picture area gives up, its picture cropped evenly at the top and bottom.
    qreal _pictureCut = 0;
    QPointer<Stage> _stage;
    Subscription _addTapListener;
    Subscription _favoriteTapListener;
    Subscription _releaseListener;
};
