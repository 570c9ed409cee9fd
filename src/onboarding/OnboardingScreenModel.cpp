/*
 * Answers with the screen's name and holds no data of its own.
 */
#include "onboarding/OnboardingScreenModel.h"

#include "app/constants/AppScreenName.h"

QString OnboardingScreenModel::screenName() const
{
    return AppScreenName::ONBOARDING;
}
