/*
 * Builds the help menu in the constructor and makes its rows live between doInit and doDispose. A
 * tap on a row either slides to another screen through openScreen or opens the row's link in the
 * browser. The way back arrives separately, through passEvent.
 */
#include "help/HelpScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenModel.h"
#include "event/NavigationEvent.h"
#include "help/HelpLinks.h"
#include "help/HelpTitleView.h"
#include "platform/BrowserOpener.h"
#include "ui/SupportList.h"
#include "ui/SupportTextButton.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

HelpScreenView::HelpScreenView()
{
    // The model must already be the current screen when the view is built; with none set, the menu
    // is still built.
    if (AppScreenModel* model = AppModel::getInstance().currentScreen()) {
        model->init();
    }
    // Added first, so it lies behind later siblings of the same z value.
    auto* fill = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);

    _list = new SupportList(QStringLiteral("HelpSplashImage_spr"), this);
    _tour = _list->addRow(QStringLiteral("How to Use this App"), SupportTextButton::NEXT);
    _about = _list->addRow(QStringLiteral("About the Plumleaf Diva"), SupportTextButton::NEXT);
    _buy = _list->addRow(QStringLiteral("Where to Buy the Book"), SupportTextButton::DEPART);
    _buy->setLink(HelpLinks::BOOKS_PAGE);
    _more = _list->addRow(QStringLiteral("More Plumleaf"), SupportTextButton::NEXT);

    _title = new HelpTitleView(this);
    setTitleBar(_title);
}

void HelpScreenView::doInit()
{
    // The connections are collected so that doDispose can cut exactly these; a later doInit then
    // does not make one tap act twice.
    _taps << connect(_tour, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::ONBOARDING); });
    _taps << connect(_about, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::MARKETING); });
    _taps << connect(_buy, &SupportTextButton::tapped, this, [this] {
        // Without a link the tap does nothing.
        if (_buy->linkButton()) {
            BrowserOpener::open(_buy->url());
        }
    });
    _taps << connect(_more, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::MORE); });
    _list->init();
}

void HelpScreenView::doDispose()
{
    for (const QMetaObject::Connection& tap : _taps) {
        disconnect(tap);
    }
    _taps.clear();
    _list->dispose();
}

void HelpScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        // Going back names the direction "right", while openScreen uses the transition's default.
        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>(QStringLiteral("right")));
    }
}

QString HelpScreenView::screenName() const
{
    return AppScreenName::HELP;
}

void HelpScreenView::openScreen(const QString& name)
{
    AppModel::getInstance().setScreen(name, true, std::make_shared<SlideTransition>());
}
