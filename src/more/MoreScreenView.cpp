#include "more/MoreScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "more/MoreScreenModel.h"
#include "more/MoreTitleView.h"
#include "platform/BrowserOpener.h"
#include "ui/SupportList.h"
#include "ui/SupportTextButton.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

MoreScreenView::MoreScreenView()
    : _model(new MoreScreenModel)
{
    _model->setParent(this);
    auto* fill = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);

    _list = new SupportList(QStringLiteral("MoreSplashImage_spr"), this);
    for (const MoreLink& link : _model->getLinks()) {
        _list->addRow(link.text(), SupportTextButton::DEPART)->setLink(link.url());
    }

    _title = new MoreTitleView(this);
    _title->setScreen(this);
}

void MoreScreenView::init()
{
    _title->init();
    for (SupportTextButton* link : _list->rows()) {
        _taps << connect(link, &SupportTextButton::tapped, this, [link] {
            if (link->linkButton()) {
                BrowserOpener::open(link->url());
            }
        });
    }
    _list->init();
}

void MoreScreenView::pause()
{
    _title->pause();
}

void MoreScreenView::resume()
{
    _title->resume();
}

void MoreScreenView::dispose()
{
    _title->dispose();
    for (const QMetaObject::Connection& tap : _taps) {
        disconnect(tap);
    }
    _taps.clear();
    _list->dispose();
}

void MoreScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel& appModel = AppModel::getInstance();
        appModel.setScreen(appModel.getPreviousScreenName(), true, std::make_shared<SlideTransition>(QStringLiteral("right")));
    }
}

QString MoreScreenView::screenName() const
{
    return AppScreenName::MORE;
}
