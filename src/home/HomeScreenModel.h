#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/HomeButton.h"

#include <QList>

// The home screen's model: the remote link buttons of the cached content.
class HomeScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
    // The remote home buttons in ascending sort order, gaps closed; on a shared sort
    // order the later record wins, and negative sort orders are left out. At most
    // RemoteContentBounds::MAX_HOME_BUTTONS.
    QList<HomeButton> getButtons() const;
};
