#pragma once

#include "app/view/AppScreenView.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

class CalendarEvent;
class CalendarPaging;
class CalendarPage;
class CalendarTitleView;
class DragEvent;
class DragVerticalUtils;
class MealCalendarEvent;
class MealsCalendar;
class MealsCalendarScreenModel;
class MealsDay;
class TextField;

// The meals calendar: one date's meal plan under a swipeable week strip. The user
// picks a date, plans a meal into an empty place and removes planned meals in edit
// mode. A meal carried here from its detail screen ("add_meal") goes into the place
// tapped; a place tapped otherwise starts seeking a meal for it in the meals list,
// and the sought meal lands there when the screen is shown again.
class MealsCalendarScreenView : public AppScreenView
{
    Q_OBJECT
public:
    static constexpr qreal BAND_HEIGHT = 165;
    static inline const QColor BAND_COLOR{0xF8, 0xF8, 0xF8};
    // Below the title bar: the month label and the week strip.
    static constexpr qreal LABEL_TOP = 7;
    static constexpr qreal STRIP_TOP = 50;
    static constexpr qreal LABEL_SIZE = 30;
    // The day plan's scroll window ends this far above the visible bottom.
    static constexpr qreal PLAN_BOTTOM_MARGIN = 35;

    MealsCalendarScreenView();
    ~MealsCalendarScreenView() override;

    // "back", "edit_list" and "done_with_list"; anything else is ignored.
    void passEvent(const QString& event) override;
    // Whether the day plan is being edited.
    QVariantMap place() const override;
    void restorePlace(const QVariantMap& place) override;
    QString screenName() const override;

    const QDate& currentDate() const { return _currentDate; }
    bool isEditing() const { return _editing; }
    QString monthLabel() const;
    // For tests: the day plan's scroller and the week strip's pager, which are not in the scene.
    DragVerticalUtils* dayPlanScroller() const { return _scroller; }
    CalendarPaging* paging() const { return _paging; }
    CalendarTitleView* title() const { return _title; }
    // The week strip on display.
    MealsCalendar* currentWeek() const;
    // Whether the week strip / the day plan take input now.
    bool stripTakesInput() const;
    bool dayPlanTakesInput() const;

    // The Sunday that starts a date's week.
    static QDate weekStart(const QDate& date);

protected:
    // Starts the paging and the date choice, and shows the session's date.
    void doInit() override;
    // Takes the neighbour weeks off the display and drops the day plan's scrolling.
    void doPause() override;
    // Places a sought meal (once), puts the neighbour weeks back and scrolls the day plan.
    void doResume() override;
    void doDispose() override;

private:
    CalendarPage* makeWeek(const QDate& start, int index) const;
    void loadDate(const QDate& date);
    void unloadDate();
    void setUpScroller();
    void dropScroller();
    void handleSelectDate(const CalendarEvent& event);
    void handleMealEvent(const MealCalendarEvent& event);
    void addMeal(const QString& category, int position);
    void removeMeal(const QString& category, int position);
    void completeSeeking();
    void handleDrag(const DragEvent& event);
    void updateInput();
    // The sections a carried recipe may go to: its categories, while adding.
    QStringList addingCategories() const;
    bool adding() const;
    void goBack();

    MealsCalendarScreenModel* _model = nullptr;
    CalendarTitleView* _title;
    Sprite* _stripHolder;
    Sprite* _strip;
    CalendarPaging* _paging;
    TextField* _monthLabel;
    QDate _currentDate;
    MealsDay* _dayPlan = nullptr;
    DragVerticalUtils* _scroller = nullptr;
    bool _editing = false;
    bool _stripPressed = false;
    bool _planPressed = false;
    bool _planDragging = false;
};
