/*
 * Names the screen and builds a new Sponsor from the remote manager's data on each call.
 */
#include "title/TitleScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/RemoteManager.h"

QString TitleScreenModel::screenName() const
{
    return AppScreenName::TITLE;
}

Sponsor TitleScreenModel::getSponsor() const
{
    return Sponsor(RemoteManager::getInstance().sponsorData());
}
