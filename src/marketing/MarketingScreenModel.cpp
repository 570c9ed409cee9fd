/*
 * Ties this model to the marketing screen through its name constant.
 */
#include "marketing/MarketingScreenModel.h"

#include "app/constants/AppScreenName.h"

QString MarketingScreenModel::screenName() const
{
    return AppScreenName::MARKETING;
}
