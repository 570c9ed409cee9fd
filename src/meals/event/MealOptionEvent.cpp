/*
 * Stores the event's type, step and option id exactly as given.
 */
#include "meals/event/MealOptionEvent.h"

MealOptionEvent::MealOptionEvent(const QString& type, int optionStep, const QString& optionID)
    : _type(type)
    , _optionStep(optionStep)
    , _optionID(optionID)
{
}
