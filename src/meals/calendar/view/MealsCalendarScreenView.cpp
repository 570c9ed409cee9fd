/*
 * Shows one date's meals under a week strip and stores the meals added to or removed from that
 * date. A date chosen on the strip arrives through the paging's signal, and the old day plan is
 * torn down and a new one built. A tap on a place arrives as a meal event and goes to the model,
 * from which the day plan is then filled again. SessionManager carries the date, place, meal and
 * activity between screens, and the activity decides what a tap, a resume and going back do. The
 * pressed, dragging and editing flags feed updateInput(), so a finger on one part switches the
 * other off.
 */
#include "meals/calendar/view/MealsCalendarScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppView.h"
#include "event/DragEvent.h"
#include "event/NavigationEvent.h"
#include "meals/calendar/event/CalendarEvent.h"
#include "meals/calendar/event/MealCalendarEvent.h"
#include "meals/calendar/model/MealsCalendarScreenModel.h"
#include "meals/calendar/view/CalendarPaging.h"
#include "meals/calendar/view/CalendarTitleView.h"
#include "meals/calendar/view/ui/MealsCalendar.h"
#include "meals/calendar/view/ui/MealsDay.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "platform/Tween.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

#include <utility>

namespace {
// A tap that ends a glide adds only once the glide has all but stopped.
constexpr qreal ADD_VELOCITY_LIMIT = 2;
// A remove request during a drag needs the content at most this fast.
constexpr qreal REMOVE_VELOCITY_LIMIT = 1;

// Stacking order, lowest first. The day plan lies under the band, so meals scrolled upwards pass
// behind the strip and the title bar.
enum Layer
{
    BACKGROUND,
    DAY_PLAN,
    BAND,
    TITLE_BAR,
};

// The day plan starts where the band ends: a title bar 90 high would give 90 + 165 = 255.
qreal planTop()
{
    return AppConfig::TITLE_RECT.height() + MealsCalendarScreenView::BAND_HEIGHT;
}

// Switches an item together with its children. updateInput() uses it for the strip but sets just
// the children's flag on the day plan.
void setTakesInput(QGraphicsItem* item, bool on)
{
    Stage::setMouseEnabled(item, on);
    Stage::setMouseChildren(item, on);
}

// A place the store can hold: a main meal at position 0 or a snack at 1 to 3.
bool isPlace(const QString& category, int position)
{
    if (category == MealCategories::SNACKS) {
        return position >= 1 && position <= 3;
    }
    return MealCategories::MEALS.contains(category) && position == 0;
}
}

MealsCalendarScreenView::MealsCalendarScreenView()
{
    // The cast gives null when the current screen's model is of another type. The view then makes
    // its own, parented to it so that it is destroyed with the view.
    _model = qobject_cast<MealsCalendarScreenModel*>(AppModel::getInstance().currentScreen());
    if (!_model) {
        _model = new MealsCalendarScreenModel;
        _model->setParent(this);
    }
    _model->init();

    // The date has to be settled before the weeks are made, since makeWeek() hands _currentDate to
    // each page.
    if (!SessionManager::mealDate().isValid()) {
        SessionManager::setMealDate(Clock::instance().today());
    }
    _currentDate = SessionManager::mealDate();

    auto* background = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    background->setPen(Qt::NoPen);
    background->setBrush(Qt::white);
    background->setZValue(BACKGROUND);

    auto* band = new QGraphicsRectItem(0, AppConfig::TITLE_RECT.height(), AppConfig::APP_WIDTH, BAND_HEIGHT, this);
    band->setPen(Qt::NoPen);
    band->setBrush(BAND_COLOR);
    band->setZValue(BAND);

    // The holder and the month label share the band's z value. They are made after it, so Qt's
    // order among siblings draws them on top.
    _stripHolder = new Sprite(this);
    _stripHolder->setY(AppConfig::TITLE_RECT.height() + STRIP_TOP);
    _stripHolder->setZValue(BAND);
    _strip = new Sprite(_stripHolder);
    _paging = new CalendarPaging(
        _strip,
        [this](const CalendarPage& current, int direction, int index) {
            // Works from the date of the page beside it: a page dated the 8th leads to the 15th
            // for direction 1 and to the 1st for -1. The cast holds because the pages added here
            // all come from makeWeek().
            return makeWeek(static_cast<const MealsCalendar&>(current).date().addDays(7 * direction), index);
        },
        this);
    _paging->setConsumesRelease(true);
    const QDate start = weekStart(_currentDate);
    // Index 0 is the week of the session's date; -1 and 1 start 7 days before and after it, ready
    // for a first swipe either way.
    for (int index : {0, -1, 1}) {
        _paging->addPage(index, makeWeek(start.addDays(7 * index), index));
    }

    _monthLabel = new TextField(this);
    _monthLabel->setFont(QStringLiteral("HelveticaNeueBold"), LABEL_SIZE, true);
    _monthLabel->setWidth(AppConfig::APP_WIDTH);
    _monthLabel->setAlign(TextField::Align::Center);
    // The text comes from page 0, so the pages have to be added first.
    _monthLabel->setText(currentWeek()->label());
    _monthLabel->setY(AppConfig::TITLE_RECT.height() + LABEL_TOP);
    _monthLabel->setZValue(BAND);
    Stage::setMouseEnabled(_monthLabel, false);

    _title = new CalendarTitleView(this);
    setTitleBar(_title);
    _title->setZValue(TITLE_BAR);
}

MealsCalendarScreenView::~MealsCalendarScreenView()
{
    // Runs while the child items still exist, which dropScroller() needs because it may end in
    // updateInput().
    dropScroller();
}

void MealsCalendarScreenView::doInit()
{
    // Qt can check uniqueness only for member functions; the two lambdas below rely on doDispose()
    // to cut them before another doInit().
    connect(_paging, &CalendarPaging::calendarEvent, this, &MealsCalendarScreenView::handleSelectDate,
            Qt::UniqueConnection);
    connect(_paging, &CalendarPaging::pressed, this, [this] {
        _stripPressed = true;
        updateInput();
    });
    connect(_paging, &CalendarPaging::released, this, [this] {
        _stripPressed = false;
        // The current index is already the new one when this signal arrives, so the label names
        // the week the pages are sliding to.
        _monthLabel->setText(currentWeek()->label());
        updateInput();
    });
    _paging->start();
    loadDate(SessionManager::mealDate());
}

void MealsCalendarScreenView::doPause()
{
    _paging->hideNeighbours();
    dropScroller();
}

void MealsCalendarScreenView::doResume()
{
    if (SessionManager::activity() == SessionActivity::SEEKING_MEAL) {
        completeSeeking();
    }
    if (!SessionManager::mealDate().isValid()) {
        SessionManager::setMealDate(Clock::instance().today());
    }
    _paging->showNeighbours();
    // completeSeeking() may just have set up a scroller through loadDate(); a second one would
    // work on the same day plan.
    if (!_scroller) {
        setUpScroller();
    }
}

void MealsCalendarScreenView::doDispose()
{
    // Stopping comes first, so a swipe under way ends and the pages settle while they still exist.
    _paging->stop();
    disconnect(_paging, nullptr, this, nullptr);
    _paging->disposePages();
    unloadDate();
}

void MealsCalendarScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        goBack();
    } else if (event == MealCalendarEvent::EDIT_LIST) {
        _editing = true;
        if (_dayPlan) {
            if (adding()) {
                _dayPlan->setEditMode(true, addingCategories());
            } else {
                _dayPlan->setEditMode(true);
            }
        }
        updateInput();
    } else if (event == MealCalendarEvent::DONE_WITH_LIST) {
        _editing = false;
        if (_dayPlan) {
            _dayPlan->setEditMode(false);
            if (adding()) {
                // While adding, leaving edit mode returns to what loadDate() sets up: just the
                // carried recipe's sections enabled.
                _dayPlan->disableAll();
                _dayPlan->enableOnly(addingCategories());
            }
        }
        updateInput();
    }
}

QVariantMap MealsCalendarScreenView::place() const
{
    return {{QStringLiteral("editing"), _editing}, {QStringLiteral("week"), currentWeek()->date()}};
}

void MealsCalendarScreenView::restorePlace(const QVariantMap& place)
{
    // The pages count weeks from the chosen date's week, 0.
    const QDate week = place.value(QStringLiteral("week")).toDate();
    if (week.isValid()) {
        // A week 14 days after the week of _currentDate gives index 2, one 7 days before it gives
        // -1.
        _paging->showPage(int(weekStart(_currentDate).daysTo(week) / 7));
        _monthLabel->setText(currentWeek()->label());
    }
    if (place.value(QStringLiteral("editing")).toBool()) {
        // Editing is started through the title bar; _editing itself changes only in passEvent().
        _title->startEditing();
    }
}

QString MealsCalendarScreenView::screenName() const
{
    return AppScreenName::MEALS_CALENDAR;
}

QString MealsCalendarScreenView::monthLabel() const
{
    return _monthLabel->text();
}

MealsCalendar* MealsCalendarScreenView::currentWeek() const
{
    // Null when there is no page at the current index, as after disposePages(), and the cast keeps
    // it null.
    return static_cast<MealsCalendar*>(_paging->currentPage());
}

bool MealsCalendarScreenView::stripTakesInput() const
{
    // No date can be chosen while editing or while a finger is on the day plan.
    return !_editing && !_planPressed;
}

bool MealsCalendarScreenView::dayPlanTakesInput() const
{
    // A press alone leaves the places active so that a tap can reach them. A real drag of the
    // plan, or a finger on the strip, turns them off.
    return _dayPlan && !_stripPressed && !_planDragging;
}

QDate MealsCalendarScreenView::weekStart(const QDate& date)
{
    // Steps back by the weekday's number: a Wednesday, 3 when Sunday is 0, goes back three days.
    return date.addDays(-MealsCalendar::weekday(date));
}

CalendarPage* MealsCalendarScreenView::makeWeek(const QDate& start, int index) const
{
    // Made without a parent; it becomes a child of the strip when the paging adds it.
    auto* week = new MealsCalendar;
    week->populate(start, _currentDate, index);
    return week;
}

// Builds the day plan for a date and makes that date current. It does not remove an earlier day
// plan, so unloadDate() has to run first when there is one. An invalid date changes nothing.
void MealsCalendarScreenView::loadDate(const QDate& date)
{
    if (!date.isValid()) {
        return;
    }
    if (MealsCalendar* week = currentWeek()) {
        week->selectDay(MealsCalendar::weekday(date));
    }
    _dayPlan = new MealsDay(this);
    _dayPlan->setY(planTop());
    _dayPlan->setZValue(DAY_PLAN);
    connect(_dayPlan, &MealsDay::mealCalendarEvent, this, &MealsCalendarScreenView::handleMealEvent);
    _dayPlan->populate(_model->getMealsForDate(date));
    if (adding()) {
        _dayPlan->enableOnly(addingCategories());
    } else {
        _dayPlan->enableAll();
        _dayPlan->setEditMode(_editing);
    }
    dropScroller();
    setUpScroller();
    _currentDate = date;
    updateInput();
}

void MealsCalendarScreenView::unloadDate()
{
    // The scroller goes first because it works on the day plan, and dropping it still resets the
    // plan's cache mode.
    dropScroller();
    if (!_dayPlan) {
        return;
    }
    // Cut before dispose(), so nothing sent from there can reach handleMealEvent().
    disconnect(_dayPlan, nullptr, this, nullptr);
    _dayPlan->dispose();
    _dayPlan->setParentItem(nullptr);
    if (_dayPlan->scene()) {
        _dayPlan->scene()->removeItem(_dayPlan);
    }
    // The lift that chose the new date may still be on its way through the stage.
    _dayPlan->deleteLater();
    _dayPlan = nullptr;
    _planPressed = false;
    _planDragging = false;
}

void MealsCalendarScreenView::setUpScroller()
{
    if (!_dayPlan) {
        return;
    }
    // QRectF takes a height, not a bottom edge, so planTop() is subtracted as well as the margin.
    const QRectF window(0, planTop(), AppConfig::APP_WIDTH,
                        AppConfig::BOUNDS_RECT.height() - PLAN_BOTTOM_MARGIN - planTop());
    _scroller = new DragVerticalUtils(this);
    _scroller->enable(_dayPlan, window);
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &MealsCalendarScreenView::handleDrag);
}

void MealsCalendarScreenView::dropScroller()
{
    if (!_scroller) {
        return;
    }
    // It may be sending the notification that ends it.
    std::exchange(_scroller, nullptr)->discard();
    // A dropped scroller may not report the end of its drag. Left set, _planPressed would keep the
    // strip switched off.
    _planPressed = false;
    _planDragging = false;
    if (_dayPlan) {
        _dayPlan->setCacheMode(QGraphicsItem::NoCache);
    }
    updateInput();
}

void MealsCalendarScreenView::handleSelectDate(const CalendarEvent& event)
{
    // The event counts months from 0 and QDate from 1, so month 0 becomes January.
    const QDate date(event.year(), event.month() + 1, event.date());
    if (!date.isValid() || date == _currentDate) {
        return;
    }
    // The old date may lie on a page other than the one showing, so every page is cleared before
    // loadDate() marks the new day.
    for (const auto& [index, page] : _paging->pages()) {
        static_cast<MealsCalendar*>(page)->deselectAll();
    }
    if (MealsCalendar* week = currentWeek()) {
        week->unselectDay(MealsCalendar::weekday(_currentDate));
    }
    unloadDate();
    loadDate(date);
}

void MealsCalendarScreenView::handleMealEvent(const MealCalendarEvent& event)
{
    if (event.type() == MealCalendarEvent::ADD_MEAL) {
        addMeal(event.category(), event.position());
    } else if (event.type() == MealCalendarEvent::REMOVE_MEAL) {
        removeMeal(event.category(), event.position());
    }
}

void MealsCalendarScreenView::addMeal(const QString& category, int position)
{
    if (_scroller && (_scroller->isDragging() || Tween::isTweening(_dayPlan))) {
        const qreal velocity = _scroller->velocity();
        // During a drag or glide, a velocity of 1.5 or -1.5 stops the plan and the tap counts.
        // Exactly 0, or 2 and more either way, drops the tap.
        if (velocity == 0 || qAbs(velocity) >= ADD_VELOCITY_LIMIT) {
            return;
        }
        _scroller->forceStop();
    }
    if (adding()) {
        if (!SessionManager::meal()) {
            DebugLog::log(QStringLiteral("MealsCalendar: no meal to add"));
            return;
        }
        _model->assignMeal(_currentDate, *SessionManager::meal(), category, position);
        _dayPlan->populate(_model->getMealsForDate(_currentDate));
        // The carried meal now has its place, so all sections open again. With the activity no
        // longer ADD_MEAL, the next tap starts seeking a meal instead.
        _dayPlan->enableAll();
        SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
        return;
    }
    SessionManager::setActivity(SessionActivity::SEEKING_MEAL);
    // completeSeeking() reads the date, position and category back when this screen resumes, so
    // they are stored before the switch.
    SessionManager::setMealDate(_currentDate);
    SessionManager::setMealPosition(position);
    SessionManager::setMealType(category);
    AppView::getInstance().disposeScreen(AppScreenName::MEALS_LIST);
    AppModel::getInstance().setScreen(AppScreenName::MEALS_LIST, true, std::make_shared<SlideTransition>("right"));
}

void MealsCalendarScreenView::removeMeal(const QString& category, int position)
{
    if (_scroller && _scroller->isDragging()) {
        const qreal velocity = _scroller->velocity();
        // Stricter than addMeal(): a speed of 1 still passes, 1.5 does not. The movement is not
        // stopped here.
        if (velocity == 0 || qAbs(velocity) > REMOVE_VELOCITY_LIMIT) {
            return;
        }
    }
    _model->removeMeal(_currentDate, category, position);
    _dayPlan->populate(_model->getMealsForDate(_currentDate));
}

void MealsCalendarScreenView::completeSeeking()
{
    // The highlight is taken off while _currentDate still names the old day; loadDate() changes it
    // below.
    if (MealsCalendar* week = currentWeek()) {
        week->unselectDay(MealsCalendar::weekday(_currentDate));
    }
    unloadDate();
    loadDate(SessionManager::mealDate().isValid() ? SessionManager::mealDate() : _currentDate);
    const QString category = SessionManager::mealType();
    const int position = SessionManager::mealPosition();
    // The place comes from the session, so it is checked first: a snack at 0 or a main meal at 1
    // is logged and not stored.
    if (SessionManager::meal() && isPlace(category, position)) {
        _model->assignMeal(_currentDate, *SessionManager::meal(), category, position);
        _dayPlan->populate(_model->getMealsForDate(_currentDate));
    } else {
        DebugLog::log(QStringLiteral("MealsCalendar: no sought meal to place at ") + category + u' '
                      + QString::number(position));
    }
    _dayPlan->enableAll();
    // Leaving SEEKING_MEAL keeps the next doResume() from placing the same meal again, also when
    // nothing was placed this time.
    SessionManager::setActivity(SessionActivity::VIEW_MEAL_CALENDAR_AFTER_SEEKING);
}

// START marks a press, which turns the strip off while the places can still be tapped. INIT marks
// a real drag, which turns the places off too. END clears both.
void MealsCalendarScreenView::handleDrag(const DragEvent& event)
{
    if (event.type() == DragEvent::START) {
        _planPressed = true;
    } else if (event.type() == DragEvent::INIT) {
        _planPressed = true;
        _planDragging = true;
        // Scrolled from a cached picture while it moves.
        _dayPlan->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    } else if (event.type() == DragEvent::END) {
        _planPressed = false;
        _planDragging = false;
        _dayPlan->setCacheMode(QGraphicsItem::NoCache);
    }
    updateInput();
}

// Has to run after a change to the editing, pressed or dragging flags, since the stage keeps the
// earlier setting until then.
void MealsCalendarScreenView::updateInput()
{
    setTakesInput(_stripHolder, stripTakesInput());
    if (_dayPlan) {
        // Its places stop taking input; the day plan itself still takes the press that catches a glide.
        Stage::setMouseChildren(_dayPlan, dayPlanTakesInput());
    }
}

QStringList MealsCalendarScreenView::addingCategories() const
{
    const auto& recipe = SessionManager::recipe();
    return recipe ? recipe->category() : QStringList();
}

bool MealsCalendarScreenView::adding() const
{
    return SessionManager::activity() == SessionActivity::ADD_MEAL;
}

void MealsCalendarScreenView::goBack()
{
    // The neighbour weeks lie just outside the screen's edges and would show beside it during the
    // slide.
    _paging->hideNeighbours();
    QString target = AppScreenName::MEALS_LIST;
    // Any activity other than these two, such as DISPLAY_MEAL after an add, leads back to the
    // meals list.
    if (SessionManager::activity() == SessionActivity::ADD_MEAL) {
        target = AppScreenName::MEALS_DETAIL;
    } else if (SessionManager::activity() == SessionActivity::VIEW_MEAL_CALENDAR) {
        target = AppScreenName::HOME;
    }
    AppModel::getInstance().setScreen(target, true, std::make_shared<SlideTransition>("right"));
}
