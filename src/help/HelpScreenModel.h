#pragma once

#include "app/view/AppScreenModel.h"

// The help menu's model: the menu keeps no state.
class HelpScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
};
