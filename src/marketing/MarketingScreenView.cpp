/*
 * Shows the marketing pages as a tour and puts the retailer links on the last one. The constructor
 * hands the page names to the base class and adds the buttons to its strip, so they move with the
 * pages. doInit makes the buttons tappable, and doDispose drops the listeners before the base
 * class cleans up. At the end of the pages, complete picks Help or the onboarding tour by whether
 * onboarding was finished before.
 */
#include "marketing/MarketingScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenModel.h"
#include "marketing/PageStrip.h"
#include "marketing/RetailerLinks.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/BrowserOpener.h"
#include "platform/Stage.h"

#include <QRegularExpression>

namespace {
constexpr qreal BUTTON_SCALE = 0.92;
constexpr qreal COLUMN_OFFSET = 233;
constexpr qreal ROW_PITCH = 142;
constexpr qreal GROUP_SHIFT_X = 5;
constexpr qreal GROUP_TOP = 352;
}

// Called while the base class's constructor argument is made, so it must not use members of this
// object. Page numbers start at 1.
QStringList MarketingScreenView::pageBitmaps()
{
    QStringList names;
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        names << QStringLiteral("MarketingScreen%1_bm").arg(page);
    }
    return names;
}

MarketingScreenView::MarketingScreenView()
    : TourScreenView(pageBitmaps(), 100)
{
    if (AppScreenModel* model = AppModel::getInstance().currentScreen()) {
        model->init();
    }
    buildRetailerButtons();
}

void MarketingScreenView::buildRetailerButtons()
{
    _retailers = new Sprite(strip());
    for (int index = 0; index < RetailerLinks::CODES.size(); ++index) {
        const QString& code = RetailerLinks::CODES[index];
        QGraphicsObject* button = AssetLibrary::createClip(RetailerLinks::clipName(code), _retailers);
        button->setObjectName(code);
        button->setScale(BUTTON_SCALE);
        // Fills two columns row by row: indexes 0 to 3 go to (0, 0), (233, 0), (0, 142) and (233,
        // 142).
        button->setPos(index % 2 == 0 ? 0 : COLUMN_OFFSET, ROW_PITCH * (index / 2));
        _buttons << button;
    }
    const qreal lastPage = PageStrip::PAGE_WIDTH * (PAGE_COUNT - 1);
    // Centred on the last page, then moved 5 to the right. This follows the loop because the
    // group's width depends on the buttons in it.
    _retailers->setPos(lastPage + (PageStrip::PAGE_WIDTH - _retailers->width()) / 2 + GROUP_SHIFT_X, GROUP_TOP + strip()->bodyShift());
}

void MarketingScreenView::doInit()
{
    Stage* stage = SessionManager::stage();
    for (int index = 0; index < _buttons.size(); ++index) {
        const QString url = RetailerLinks::url(RetailerLinks::CODES[index]);
        // "BarnesAndNoble" is read as "Barnes And Noble".
        AccessibleTag::describe(_buttons[index], QAccessible::Link,
                                QString(RetailerLinks::CODES[index]).replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2")));
        // The handler keeps its own copy of the address, as the local one ends with this pass of
        // the loop.
        _tapListeners.push_back(
            stage->subscribe(_buttons[index], PointerEvent::Tap, [url](PointerEvent&) { BrowserOpener::open(url); }));
    }
    TourScreenView::doInit();
}

void MarketingScreenView::doDispose()
{
    _tapListeners.clear();
    TourScreenView::doDispose();
}

QString MarketingScreenView::screenName() const
{
    return AppScreenName::MARKETING;
}

void MarketingScreenView::complete()
{
    if (SessionManager::hasFinishedOnboarding()) {
        AppModel::getInstance().setScreen(AppScreenName::HELP, true, std::make_shared<SlideTransition>());
        return;
    }
    // The swipe past the last page was the way on: the tour's first page takes its place in
    // the next frame, with no emptied page in between.
    AppModel::getInstance().setScreen(AppScreenName::ONBOARDING, true, nullptr);
}



