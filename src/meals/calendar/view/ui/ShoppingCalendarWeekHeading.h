#pragma once

#include "meals/calendar/view/ui/MealsCalendarWeekHeading.h"

// The month grid's weekday heading is the week strip's.
using ShoppingCalendarWeekHeading = MealsCalendarWeekHeading;
