/*
 * Gives ToggleIcon its two icons and touch area, and switches between them.
 */
#include "shopping/view/ui/CheckButton.h"

CheckButton::CheckButton(QGraphicsItem* parent)
    : ToggleIcon(OFF_ICON, ON_ICON, TOUCH_AREA, parent)
{
}

void CheckButton::check()
{
    showOn(true);
}

void CheckButton::uncheck()
{
    showOn(false);
}
