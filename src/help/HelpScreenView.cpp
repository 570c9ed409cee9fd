#include "help/HelpScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenModel.h"
#include "event/NavigationEvent.h"
#include "help/HelpLinks.h"
#include "help/HelpTitleView.h"
#include "platform/AssetLibrary.h"
#include "platform/BrowserOpener.h"
#include "platform/Stage.h"
#include "ui/SupportTextButton.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

HelpScreenView::HelpScreenView()
{
    if (AppScreenModel* model = AppModel::getInstance().currentScreen()) {
        model->init();
    }
    auto* fill = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);

    QGraphicsObject* splash = AssetLibrary::createClip(QStringLiteral("HelpSplashImage_spr"), this);
    QGraphicsObject* gradient = AssetLibrary::createClip(QStringLiteral("LightBackgroundGradient_spr"), this);
    gradient->setY(splash->y() + splash->boundingRect().height());

    const qreal top = gradient->y();
    _tour = addEntry(QStringLiteral("How to Use this App"), SupportTextButton::NEXT, top);
    _about = addEntry(QStringLiteral("About the Plumleaf Diva"), SupportTextButton::NEXT, top);
    _buy = addEntry(QStringLiteral("Where to Buy the Book"), SupportTextButton::DEPART, top);
    _buy->setLink(HelpLinks::BOOKS_PAGE);
    _more = addEntry(QStringLiteral("More Plumleaf"), SupportTextButton::NEXT, top);

    _title = new HelpTitleView(this);
    _title->setScreen(this);
}

SupportTextButton* HelpScreenView::addEntry(const QString& text, const QString& type, qreal top)
{
    auto* entry = new SupportTextButton(this);
    entry->populate(text, type);
    entry->setY(top + SupportTextButton::HEIGHT * _entries.size());
    _entries << entry;
    return entry;
}

void HelpScreenView::init()
{
    _title->init();
    _taps << connect(_tour, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::ONBOARDING); });
    _taps << connect(_about, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::MARKETING); });
    _taps << connect(_buy, &SupportTextButton::tapped, this, [this] {
        if (_buy->linkButton()) {
            BrowserOpener::open(_buy->url());
        }
    });
    _taps << connect(_more, &SupportTextButton::tapped, this, [this] { openScreen(AppScreenName::MORE); });
    if (Stage* stage = SessionManager::stage()) {
        _releaseListener = stage->listen(nullptr, PointerEvent::Release, [this](PointerEvent&) { unselectAll(); });
    }
}

void HelpScreenView::pause()
{
    _title->pause();
}

void HelpScreenView::resume()
{
    _title->resume();
}

void HelpScreenView::dispose()
{
    _title->dispose();
    for (const QMetaObject::Connection& tap : _taps) {
        disconnect(tap);
    }
    _taps.clear();
    for (SupportTextButton* entry : _entries) {
        entry->dispose();
    }
    if (Stage* stage = SessionManager::stage(); stage && _releaseListener) {
        stage->unlisten(_releaseListener);
    }
    _releaseListener = 0;
}

void HelpScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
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

void HelpScreenView::unselectAll()
{
    for (SupportTextButton* entry : _entries) {
        entry->unselect();
    }
}
