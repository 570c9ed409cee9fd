#pragma once

#include "app/view/AppScreenModel.h"

// The marketing pages' model: the pages keep their state in the view.
class MarketingScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
};
