#pragma once

#include "app/view/AppScreenModel.h"

// The first-run question's model: the screen keeps no state of its own.
class IntroScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
};
