#include "title/TitleScreenModel.h"

#include "app/constants/AppScreenName.h"

QString TitleScreenModel::screenName() const
{
    return AppScreenName::TITLE;
}
