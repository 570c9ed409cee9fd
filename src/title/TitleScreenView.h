#pragma once

#include "app/view/AppScreenView.h"

// The title (sponsor) screen: the app's title artwork while the remote content loads.
class TitleScreenView : public AppScreenView
{
    Q_OBJECT
public:
    TitleScreenView();
    QString screenName() const override;
};
