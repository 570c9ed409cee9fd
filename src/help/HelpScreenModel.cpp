/*
 * Identifies the help screen by its name constant and nothing more.
 */
#include "help/HelpScreenModel.h"

#include "app/constants/AppScreenName.h"

QString HelpScreenModel::screenName() const
{
    return AppScreenName::HELP;
}
