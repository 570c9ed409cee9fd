/*
 * Lays out one meal's screen and takes the user from there through the option steps to the
 * calendar. The constructor builds the items with their stacking order. doInit() then fills in
 * texts and ingredients, and only after that measures them to settle how much picture height to
 * give up and where everything sits. The picture arrives later through the loader, and its arrival
 * runs the same layout again. Taps on the add button open one selector per step, and each answer
 * either moves to another step, ends at the calendar or drops the choices made so far.
 */
#include "meals/detail/view/MealsDetailScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "meals/detail/model/MealsDetailScreenModel.h"
#include "meals/detail/view/ui/IngredientListView.h"
#include "meals/view/MealPicture.h"
#include "meals/view/MealsPalette.h"
#include "meals/view/MealsTitleView.h"
#include "meals/view/PictureLoader.h"
#include "meals/view/modal/OptionSelector.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/FavoriteButton.h"
#include "platform/render/Bitmap.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {
// The picture area under the title bar, and the name 15 units below it.
constexpr qreal PICTURE_AREA_HEIGHT = 629;
constexpr qreal NAME_GAP = 15;
constexpr qreal NAME_X = 45;
// The name starts at NAME_X and is 95 units narrower than the canvas, which leaves 50 units free
// on its right.
constexpr qreal NAME_SIZE = 42;
// The button's top leaves a fifth of its height free below it.
constexpr qreal BUTTON_RISE = 1.2;
// The band runs this far past the picture's bottom edge, so that its cover does not stop exactly
// on that edge.
constexpr qreal BAND_EXTRA = 5;
// The ingredient list always keeps about three lines of room below the name.
constexpr qreal MIN_LIST_HEIGHT = 120;
// What the picture area keeps when it gives up height on short screens.
constexpr qreal MIN_PICTURE_HEIGHT = 200;

// Used as z values, so the order is the stacking order: the band has to come after the picture it
// covers and before the name that is drawn on it.
enum Layer
{
    BACKGROUND,
    PICTURE,
    BAND,
    CONTENT,
    NAME,
    FAVORITE,
    TITLE_BAR,
    SELECTOR,
};

qreal pictureTop()
{
    return AppConfig::TITLE_RECT.height();
}
}

MealsDetailScreenView::MealsDetailScreenView()
    : _stage(SessionManager::stage())
{
    // The application's current model is used as it stands. Only when it is of another type does
    // the view make its own, which it then owns and has to initialise itself.
    _model = qobject_cast<MealsDetailScreenModel*>(AppModel::getInstance().currentScreen());
    if (!_model) {
        _model = new MealsDetailScreenModel;
        _model->setParent(this);
        _model->init();
    }
    const qreal width = AppConfig::APP_WIDTH;

    auto* background = new QGraphicsRectItem(0, 0, width, AppConfig::BOUNDS_RECT.height(), this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::white);
    background->setZValue(BACKGROUND);

    _band = new QGraphicsRectItem(this);
    _band->setPen(Qt::NoPen);
    _band->setBrush(Qt::white);
    _band->setZValue(BAND);
    // Stays hidden until a picture is there and the name has to move up over it;
    // repositionTextAndButton() decides that.
    _band->setVisible(false);

    _name = new TextField(this);
    _name->setFont(QStringLiteral("HelveticaNeueBold"), NAME_SIZE, true);
    _name->setColor(MealsPalette::TEXT);
    _name->setWidth(width - 95);
    _name->setWordWrap(true);
    _name->setX(NAME_X);
    _name->setZValue(NAME);

    _ingredients = new IngredientListView(this);
    _ingredients->setX(NAME_X);
    _ingredients->setZValue(CONTENT);

    _addButton = new AddButton(this);
    _addButton->setX((width - AddButton::WIDTH) / 2);
    _addButton->setZValue(CONTENT);

    // Until the picture has loaded, the toggle sits in the lower right corner of the picture area.
    _favoriteButton = new FavoriteButton(this);
    const QSizeF favoriteSize = _favoriteButton->imageSize();
    _favoriteBaseY = pictureTop() + PICTURE_AREA_HEIGHT - favoriteSize.height() / 2;
    _favoriteButton->setPos(width - favoriteSize.width() / 2, _favoriteBaseY);
    _favoriteButton->setZValue(FAVORITE);

    _mealTitle = new MealsTitleView(this);
    setTitleBar(_mealTitle);
    _mealTitle->setZValue(TITLE_BAR);
}

void MealsDetailScreenView::doInit()
{
    // The order matters down to repositionTextAndButton(): pictureCut() reads the name's text
    // height, the button's position and the heights of the ingredient lines, so all of them must
    // be set before it is called.
    _name->setText(_model->mealName());

    qreal buttonTop = AppConfig::BOUNDS_RECT.height() - BUTTON_RISE * AddButton::HEIGHT;
    if (AppConfig::SCREEN_RECT.height() > AppConfig::APP_HEIGHT) {
        // Never so far that the button would reach past the visible bottom.
        buttonTop = std::min(buttonTop + AppConfig::BOUNDS_RECT.y() / 2,
                             AppConfig::BOUNDS_RECT.height() - AddButton::HEIGHT);
    }
    _addButton->setY(buttonTop);
    _addButton->setText(QStringLiteral("Add This Meal"));
    // The check on active() keeps a repeated call from subscribing twice, which would handle one
    // tap two times.
    if (_stage && !_addTapListener.active()) {
        _addTapListener = _stage->subscribe(_addButton, PointerEvent::Tap, [this](PointerEvent&) { handleAddTap(); });
    }

    if (_model->isAFavorite()) {
        _favoriteButton->activate();
    }
    showIngredients();
    // Stored rather than computed again later, because showPicture() must crop the picture by the
    // same amount the layout was made for.
    _pictureCut = pictureCut();
    _favoriteBaseY -= _pictureCut;
    _favoriteButton->setY(_favoriteBaseY);
    repositionTextAndButton();

    // A meal without a picture name loads nothing, and the layout then works without picture and
    // band.
    if (!_model->mealArtSrcName().isEmpty()) {
        _loader = new PictureLoader(this);
        connect(_loader, &PictureLoader::loaded, this, &MealsDetailScreenView::showPicture);
        connect(_loader, &PictureLoader::failed, this, [this] {
            _loader->deleteLater();
            _loader = nullptr;
        });
        _loader->load(QStringLiteral("assets/description/") + _model->mealArtSrcName() + QStringLiteral(".jpg"));
    }

    if (_stage && !_favoriteTapListener.active()) {
        _favoriteTapListener =
            _stage->subscribe(_favoriteButton, PointerEvent::Tap, [this](PointerEvent&) { handleFavoriteTap(); });
        // A press on "Add This Meal" may end anywhere.
        _releaseListener = _stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent&) { _addButton->unselect(); });
    }
}

// The listeners capture this view, so they are dropped here together with the load in progress and
// an open selector.
void MealsDetailScreenView::doDispose()
{
    _name->setText(QString());
    _ingredients->dispose();
    _addTapListener.reset();
    _favoriteTapListener.reset();
    _releaseListener.reset();
    _addButton->dispose();
    if (_loader) {
        _loader->cancel();
    }
    cleanUpOptionSelector();
}

void MealsDetailScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel::getInstance().setScreen(AppScreenName::MEALS_LIST, true, std::make_shared<SlideTransition>("right"));
    }
}

QVariantMap MealsDetailScreenView::place() const
{
    if (!_optionSelector) {
        return {};
    }
    return {{QStringLiteral("selectorStep"), _optionSelector->optionSetStep()}};
}

// Only the step number is kept in a place, so the selector is opened anew for that step, with the
// option set the model gives for it.
void MealsDetailScreenView::restorePlace(const QVariantMap& place)
{
    if (place.contains(QStringLiteral("selectorStep"))) {
        promptOptionSetModal(place.value(QStringLiteral("selectorStep")).toInt());
    }
}

QString MealsDetailScreenView::screenName() const
{
    return AppScreenName::MEALS_DETAIL;
}

void MealsDetailScreenView::promptOptionSetModal(int step)
{
    // Closing the old selector first means that at most one is open, also when one step leads
    // straight to the next.
    cleanUpOptionSelector();
    _optionSelector = new OptionSelector(this);
    _optionSelector->setZValue(SELECTOR);
    _optionSelector->init(step);
    _optionSelector->populate(_model->getOptionSet(step));
    connect(_optionSelector, &OptionSelector::mealOption, this, &MealsDetailScreenView::handleMealOption);
}

void MealsDetailScreenView::cleanUpOptionSelector()
{
    if (!_optionSelector) {
        return;
    }
    // From here on nothing the old selector still emits reaches this view.
    disconnect(_optionSelector, nullptr, this, nullptr);
    // It may be the sender of the event being handled: take it off now, delete it later.
    _optionSelector->setParentItem(nullptr);
    if (_optionSelector->scene()) {
        _optionSelector->scene()->removeItem(_optionSelector);
    }
    _optionSelector->deleteLater();
    _optionSelector = nullptr;
}

void MealsDetailScreenView::goToCalendar()
{
    SessionManager::setMeal(_model->meal());
    // Only plain viewing turns into adding. Another activity, such as seeking a meal, which the
    // meals list leaves in place when a row is opened, stays as it is.
    if (SessionManager::activity() == SessionActivity::DISPLAY_MEAL) {
        SessionManager::setActivity(SessionActivity::ADD_MEAL);
    }
    AppModel::getInstance().setScreen(AppScreenName::MEALS_CALENDAR, true, std::make_shared<SlideTransition>("left"));
}

qreal MealsDetailScreenView::pictureCut() const
{
    const qreal shortfall = std::max<qreal>(0, AppConfig::APP_HEIGHT - AppConfig::BOUNDS_RECT.height());
    // Where the list would start if the picture area kept its full height.
    const qreal listTop = pictureTop() + PICTURE_AREA_HEIGHT + NAME_GAP + _name->textHeight() + NAME_GAP;
    // The window's fade below stays under the heading; the list keeps its room of three lines.
    const qreal listRoom = _ingredients->listHeight() > 0 ? MIN_LIST_HEIGHT : 0;
    const qreal window = std::max(_ingredients->leadHeight() + IngredientListView::FADE_HEIGHT, listRoom);
    // The height missing between the end of the wanted window and the gap above the button;
    // negative when there is room to spare.
    const qreal wanted = listTop + window + NAME_GAP - _addButton->y();
    // Whole rows, as many off the top as off the bottom.
    const qreal most = 2 * std::floor(std::min(2 * shortfall, PICTURE_AREA_HEIGHT - MIN_PICTURE_HEIGHT) / 2);
    // Rounds up to an even number, then limits it. With 50 units missing from the canvas height,
    // most is 100: a wanted 71 gives 72, and a wanted 130 gives 100. On a screen of full height
    // most is 0, so nothing is cut.
    return std::clamp<qreal>(2 * std::ceil(wanted / 2), 0, most);
}

// Works from the stored base positions and not from where the items are now, so it can run again
// after the picture has loaded without adding up shifts.
void MealsDetailScreenView::repositionTextAndButton()
{
    const qreal nameTop = pictureTop() + PICTURE_AREA_HEIGHT - _pictureCut + NAME_GAP;
    const qreal listRoom = _ingredients->listHeight() > 0 ? NAME_GAP + MIN_LIST_HEIGHT : 0;
    const qreal nameBottom = nameTop + _name->textHeight() + listRoom;
    const qreal buttonTop = _addButton->y();
    // What the cut could not provide. With the name and list room ending at 900 and the button at
    // 880, overlap is 20 + 15 = 35. The name rises by 35, and the list window comes out at exactly
    // MIN_LIST_HEIGHT.
    const qreal overlap = buttonTop < nameBottom ? nameBottom - buttonTop + NAME_GAP : 0;

    _name->setY(nameTop - overlap);
    _ingredients->setY(_name->y() + _name->textHeight() + NAME_GAP);
    _ingredients->setWindowHeight(buttonTop - NAME_GAP - _ingredients->y());
    _favoriteButton->setY(_favoriteBaseY - overlap);
    if (_picture) {
        // The picture rises by only half the overlap, and the band hides the other half at its
        // bottom. For an overlap of 35 both are 17.5, so a picture that fills its area ends its
        // visible part NAME_GAP above the name.
        _picture->setY(pictureTop() - overlap / 2);
        const qreal pictureBottom = _picture->y() + _picture->boundingRect().height();
        _band->setRect(0, pictureBottom - overlap / 2, AppConfig::APP_WIDTH, overlap / 2 + BAND_EXTRA);
        _band->setVisible(overlap > 0);
    }
    _name->setZValue(NAME);
}

// Replaces the assumed picture height by that of the loaded picture, so the favourite button's
// base is set again before the layout runs. The loader is the sender of this signal and is
// therefore deleted later.
void MealsDetailScreenView::showPicture(const QByteArray& data)
{
    const MealPicture picture(data, QSizeF(AppConfig::APP_WIDTH, PICTURE_AREA_HEIGHT), _pictureCut);
    _picture = new Bitmap(picture, picture.shownSize(), this);
    _picture->setPos(0, pictureTop());
    _picture->setZValue(PICTURE);

    const QSizeF favoriteSize = _favoriteButton->imageSize();
    _favoriteBaseY = pictureTop() + _picture->boundingRect().height() - favoriteSize.height() / 2;
    _favoriteButton->setPos(AppConfig::APP_WIDTH - favoriteSize.width() / 2, _favoriteBaseY);
    _favoriteButton->setZValue(FAVORITE);
    repositionTextAndButton();
    _loader->deleteLater();
    _loader = nullptr;
}

void MealsDetailScreenView::showIngredients()
{
    _ingredients->populate(_model->ingredientLines());
}

void MealsDetailScreenView::handleFavoriteTap()
{
    // The button follows the state the model returns, not its own earlier look.
    if (_model->toggleFavorite()) {
        _favoriteButton->activate();
    } else {
        _favoriteButton->deactivate();
    }
}

void MealsDetailScreenView::handleAddTap()
{
    // Without a recipe there is nothing to plan.
    if (!_model->mealRecipe()) {
        return;
    }
    // Steps count from 1; a meal without options goes to the calendar at once.
    if (_model->hasOptions()) {
        promptOptionSetModal(1);
    } else {
        goToCalendar();
    }
}

// With three steps, a selection in step 2 opens step 3 and one in step 3 goes to the calendar.
// Back in step 3 forgets the choice of step 2 and asks for it again. Back in step 1 has no earlier
// step, so it ends in the last branch like a cancel, with nothing to remove.
void MealsDetailScreenView::handleMealOption(const MealOptionEvent& event)
{
    const int step = event.optionStep();
    cleanUpOptionSelector();
    if (event.type() == MealOptionEvent::SELECTED) {
        _model->setOption(step, event.optionID());
        if (step < _model->numOptions()) {
            promptOptionSetModal(step + 1);
        } else {
            goToCalendar();
        }
    } else if (event.type() == MealOptionEvent::BACK && step > 1) {
        _model->removeOption(step - 1);
        promptOptionSetModal(step - 1);
    } else {
        // Cancel: no choice of this round is kept.
        for (int earlier = 1; earlier < step; ++earlier) {
            _model->removeOption(earlier);
        }
    }
    // Runs after every outcome, because each of them may have changed the options the model holds.
    showIngredients();
}
