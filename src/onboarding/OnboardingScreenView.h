#pragma once

#include <QStringList>

#include "marketing/TourScreenView.h"

// The tour of six pictures on how to use the app. Starting it marks the
// marketing part of the first run as done; swiping past the last page
// completes the first run and leads home, or back to Help once onboarding is complete.
class OnboardingScreenView : public TourScreenView
{
    Q_OBJECT
public:
    // The library bitmaps of the pages, in order.
    static QStringList pageBitmaps();
    static constexpr int PAGE_COUNT = 6;

    OnboardingScreenView();

    QString screenName() const override;

protected:
    void doInit() override;
    void complete() override;
};
