/*
 * Supplies the shared edit title bar with the calendar's title, its screen name and the two texts
 * by which MealsCalendarScreenView::passEvent switches edit mode.
 */
#include "meals/calendar/view/CalendarTitleView.h"

#include "app/constants/AppScreenName.h"
#include "app/constants/AppTitleName.h"
#include "meals/calendar/event/MealCalendarEvent.h"

CalendarTitleView::CalendarTitleView(QGraphicsItem* parent)
    : EditTitleBar(TITLE, AppScreenName::MEALS_CALENDAR, MealCalendarEvent::EDIT_LIST,
                   MealCalendarEvent::DONE_WITH_LIST, parent)
{
}

QString CalendarTitleView::titleName() const
{
    return AppTitleName::CALENDAR;
}
