/*
 * Feeds the shared tour view with its pages and decides where the tour leads once it completes.
 * The order in complete() matters: it reads the onboarding flag before setting it, so the first
 * completion goes home and later ones go to Help.
 */
#include "onboarding/OnboardingScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenModel.h"

QStringList OnboardingScreenView::pageBitmaps()
{
    QStringList names;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // Pages count from 0, so the names run from OnboardingScreen0_bm to OnboardingScreen5_bm.
        names << QStringLiteral("OnboardingScreen%1_bm").arg(page);
    }
    return names;
}

// The strip follows the finger at once only when the pages fit entirely.
OnboardingScreenView::OnboardingScreenView()
    : TourScreenView(pageBitmaps(), 0)
{
    if (AppScreenModel* model = AppModel::getInstance().currentScreen()) {
        model->init();
    }
}

void OnboardingScreenView::doInit()
{
    // Marked as the tour starts, so leaving it halfway doesn't undo it.
    SessionManager::finishedMarketing();
    TourScreenView::doInit();
}

QString OnboardingScreenView::screenName() const
{
    return AppScreenName::ONBOARDING;
}

void OnboardingScreenView::complete()
{
    if (SessionManager::hasFinishedOnboarding()) {
        AppModel::getInstance().setScreen(AppScreenName::HELP, true, std::make_shared<SlideTransition>());
        return;
    }
    SessionManager::finishedOnboarding();
    AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>());
}
