/*
 * Changes icon and touch area together; a new button starts as deactivate() leaves it, off with
 * the enlarged area taking taps.
 */
#include "shopping/view/ui/RecommendationButton.h"

RecommendationButton::RecommendationButton(QGraphicsItem* parent)
    : ToggleIcon(OFF_ICON, ON_ICON, TOUCH_AREA, parent)
{
}

void RecommendationButton::activate()
{
    showOn(true);
    setTouchAreaEnabled(false);
}

void RecommendationButton::deactivate()
{
    showOn(false);
    setTouchAreaEnabled(true);
}
