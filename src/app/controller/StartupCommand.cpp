/*
 * Moves the app to its title screen through AppModel, ignoring any data handed over.
 */
#include "app/controller/StartupCommand.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"

void StartupCommand::execute(const QVariant& data)
{
    Q_UNUSED(data);
    AppModel::getInstance().setScreen(AppScreenName::TITLE);
}
