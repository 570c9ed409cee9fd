#include "more/MoreScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "more/MoreScreenModel.h"
#include "more/MoreTitleView.h"
#include "more/UserDataTasks.h"
#include "platform/Clock.h"
#include "platform/AssetLibrary.h"
#include "platform/BrowserOpener.h"
#include "platform/Stage.h"
#include "ui/MessageModal.h"
#include "ui/SupportTextButton.h"
#include "utils/DragVerticalUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace {
// The scroll window stops this much short of the visible height.
constexpr qreal SCROLL_WINDOW_SHORTFALL = 20;
}

MoreScreenView::MoreScreenView()
    : _model(new MoreScreenModel)
{
    _model->setParent(this);
    auto* fill = new QGraphicsRectItem(AppConfig::APP_RECT, this);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);

    // The splash, the gradient and the links scroll as one block.
    _content = new Sprite(this);

    AssetLibrary::createClip(QStringLiteral("MoreSplashImage_spr"), _content);
    AssetLibrary::createClip(QStringLiteral("LightBackgroundGradient_spr"), _content)->setY(LINKS_TOP);
    for (const MoreLink& link : _model->getLinks()) {
        auto* button = new SupportTextButton(_content);
        button->populate(link.text(), SupportTextButton::DEPART);
        button->setLink(link.url());
        button->setY(LINKS_TOP + SupportTextButton::HEIGHT * _links.size());
        _links << button;
    }
    for (const QString& text : {EXPORT_ROW, BACKUP_ROW, RESTORE_ROW}) {
        auto* row = new SupportTextButton(_content);
        row->populate(text, SupportTextButton::NEXT);
        row->setY(LINKS_TOP + SupportTextButton::HEIGHT * (_links.size() + _dataRows.size()));
        _dataRows << row;
    }

    _title = new MoreTitleView(this);
    _title->setScreen(this);
}

void MoreScreenView::init()
{
    _title->init();
    for (SupportTextButton* link : _links) {
        _taps << connect(link, &SupportTextButton::tapped, this, [link] {
            if (link->linkButton()) {
                BrowserOpener::open(link->url());
            }
        });
    }
    for (qsizetype i = 0; i < _dataRows.size(); ++i) {
        _taps << connect(_dataRows[i], &SupportTextButton::tapped, this, [this, i] { handleDataRow(int(i)); });
    }
    // A row's highlight is still pending after a quick tap; any release clears it.
    if (Stage* stage = SessionManager::stage()) {
        _releaseListener = stage->listen(nullptr, PointerEvent::Release, [this](PointerEvent&) { unselectAll(); });
    }
    const qreal listBottom = LINKS_TOP + SupportTextButton::HEIGHT * (_links.size() + _dataRows.size() + 1);
    const qreal visibleHeight = AppConfig::BOUNDS_RECT.height();
    if (listBottom - visibleHeight >= 1) {
        _scroller = new DragVerticalUtils(this);
        connect(_scroller, &DragVerticalUtils::dragEvent, this, [this](const DragEvent& event) { onDrag(event.type()); });
        _scroller->enable(_content, QRectF(0, _content->y(), AppConfig::APP_WIDTH, visibleHeight - SCROLL_WINDOW_SHORTFALL));
    }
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
    for (SupportTextButton* link : _links + _dataRows) {
        link->dispose();
    }
    closeModal();
    if (Stage* stage = SessionManager::stage(); stage && _releaseListener) {
        stage->unlisten(_releaseListener);
    }
    _releaseListener = 0;
    if (_scroller) {
        _scroller->disconnect(this);
        _scroller->disable();
        _scroller->dispose();
        _scroller->deleteLater();
        _scroller = nullptr;
    }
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

void MoreScreenView::onDrag(const QString& type)
{
    if (type == DragEvent::INIT) {
        setLinksTakeTaps(false);
        unselectAll();
    } else if (type == DragEvent::END) {
        setLinksTakeTaps(true);
    }
}

void MoreScreenView::setLinksTakeTaps(bool take)
{
    for (SupportTextButton* link : _links + _dataRows) {
        Stage::setMouseEnabled(link, take);
        Stage::setMouseChildren(link, take);
    }
}

void MoreScreenView::unselectAll()
{
    for (SupportTextButton* link : _links + _dataRows) {
        link->unselect();
    }
}

void MoreScreenView::handleDataRow(int row)
{
    unselectAll();
    if (_modal) {
        return;
    }
    const auto show = [this](const UserDataTasks::Outcome& outcome) {
        if (outcome) {
            showModal(outcome->title, outcome->text, {QStringLiteral("OK")});
        }
    };
    if (row == 0) {
        showModal(QStringLiteral("Export Meal Plan"), QStringLiteral("Which days should go to your calendar?"),
                  {QStringLiteral("This Week"), QStringLiteral("The Next 4 Weeks"), QStringLiteral("Cancel")},
                  [show](int choice) {
                      const QDate today = Clock::instance().today();
                      if (choice == 0) {
                          show(UserDataTasks::exportMealPlan(UserDataTasks::thisWeek(today)));
                      } else if (choice == 1) {
                          show(UserDataTasks::exportMealPlan(UserDataTasks::nextFourWeeks(today)));
                      }
                  });
    } else if (row == 1) {
        show(UserDataTasks::backUp());
    } else {
        show(UserDataTasks::restore());
    }
}

void MoreScreenView::showModal(const QString& title, const QString& message, const QStringList& choices,
                               std::function<void(int)> onChoice)
{
    _modal = new MessageModal(title, message, choices, this);
    _modal->setZValue(1);
    _title->setZValue(0);
    connect(_modal, &MessageModal::chosen, this, [this, onChoice](int choice) {
        closeModal();
        if (onChoice) {
            onChoice(choice);
        }
    });
}

void MoreScreenView::closeModal()
{
    if (!_modal) {
        return;
    }
    // The modal is still sending; it goes once the tap is over.
    _modal->disconnect(this);
    if (QGraphicsScene* scene = _modal->scene()) {
        scene->removeItem(_modal);
    }
    _modal->setParentItem(nullptr);
    _modal->deleteLater();
    _modal = nullptr;
}
