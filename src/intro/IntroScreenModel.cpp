/*
 * Ties this model to the intro screen through its name constant.
 */
#include "intro/IntroScreenModel.h"

#include "app/constants/AppScreenName.h"

QString IntroScreenModel::screenName() const
{
    return AppScreenName::INTRO;
}
