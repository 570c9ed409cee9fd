#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Sponsor.h"

// The title (sponsor) screen's model: hands the cached sponsor to the view.
class TitleScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    QString screenName() const override;
    // The sponsor of the cached remote content (all fields empty when there is none).
    Sponsor getSponsor() const;
};
