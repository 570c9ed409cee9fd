#pragma once

#include "app/view/AppScreenModel.h"

// The title (sponsor) screen's model.
class TitleScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
};
