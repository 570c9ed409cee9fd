#pragma once

#include "app/view/AppScreenModel.h"

// The onboarding tour's model: the tour keeps its state in the view.
class OnboardingScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
};
