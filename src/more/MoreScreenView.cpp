/*
 * Builds the More list and runs what its rows do: open a page, go to Kitchen Staples, or start an
 * export, backup or restore. The constructor creates the rows, doInit() connects their taps and
 * doDispose() undoes that. Data tasks talk to the user through one modal at a time, held in
 * _modal; an export chains two questions and a result, each shown from the previous one's
 * callback.
 */
#include "more/MoreScreenView.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "more/MoreScreenModel.h"
#include "more/MoreTitleView.h"
#include "more/UserDataTasks.h"
#include "platform/BrowserOpener.h"
#include "platform/Clock.h"
#include "ui/MessageModal.h"
#include "ui/SupportList.h"
#include "ui/SupportTextButton.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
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
        _links << _list->addRow(link.text(), SupportTextButton::DEPART);
        _links.last()->setLink(link.url());
    }
    _staplesRow = _list->addRow(MoreScreenModel::STAPLES_ROW, SupportTextButton::NEXT);
    for (const MoreScreenModel::DataRow& row : MoreScreenModel::dataRows()) {
        _dataRows.append({_list->addRow(row.text, SupportTextButton::NEXT), row.task});
    }

    // Created after the list, so as a later sibling it is drawn over rows that scroll beneath it.
    _title = new MoreTitleView(this);
    setTitleBar(_title);
}

void MoreScreenView::doInit()
{
    for (SupportTextButton* link : _links) {
        // Each connection is kept in _taps so that doDispose() can remove exactly these; the rows
        // themselves stay.
        _taps << connect(link, &SupportTextButton::tapped, this, [link] {
            if (link->linkButton()) {
                BrowserOpener::open(link->url());
            }
        });
    }
    for (const auto& [row, task] : _dataRows) {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by its plain name.
        _taps << connect(row, &SupportTextButton::tapped, this, [this, task = task] { handleDataTask(task); });
    }
    _taps << connect(_staplesRow, &SupportTextButton::tapped, this, [] {
        AppModel::getInstance().setScreen(AppScreenName::KITCHEN_STAPLES, true, std::make_shared<SlideTransition>());
    });
    _list->init();
}

void MoreScreenView::doDispose()
{
    for (const QMetaObject::Connection& tap : _taps) {
        disconnect(tap);
    }
    _taps.clear();
    _list->dispose();
    closeModal();
}

void MoreScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel& appModel = AppModel::getInstance();
        // Kitchen Staples is opened from here, so it is never where More goes back to.
        const QString previous = appModel.getPreviousScreenName();
        // After Home, More, Kitchen Staples and back to More, the previous screen is Kitchen
        // Staples; going there would bounce the user between the two, so Home is used.
        appModel.setScreen(previous == AppScreenName::KITCHEN_STAPLES ? AppScreenName::HOME : previous, true,
                           std::make_shared<SlideTransition>(QStringLiteral("right")));
    }
}

QString MoreScreenView::screenName() const
{
    return AppScreenName::MORE;
}

void MoreScreenView::handleDataTask(MoreScreenModel::DataTask task)
{
    // Comes before the modal check so that the tapped row loses its highlight even when the tap is
    // then ignored.
    _list->unselectAll();
    if (_modal) {
        return;
    }
    // An empty outcome shows no message.
    const auto show = [this](const UserDataTasks::Outcome& outcome) {
        if (outcome) {
            showModal(outcome->title, outcome->text, {QStringLiteral("OK")});
        }
    };
    switch (task) {
    case MoreScreenModel::DataTask::ExportMealPlan:
        showModal(QStringLiteral("Export Meal Plan"), QStringLiteral("Which days should go to your calendar?"),
                  {QStringLiteral("This Week"), QStringLiteral("The Next 4 Weeks"), QStringLiteral("Cancel")},
                  [this](int choice) {
                      // Read when the choice is made, not when the question opens, so a modal left
                      // open past midnight counts from the new day. Choice 2, Cancel, matches
                      // neither branch and just leaves the modal closed.
                      const QDate today = Clock::instance().today();
                      if (choice == 0) {
                          askExportStyle(UserDataTasks::thisWeek(today));
                      } else if (choice == 1) {
                          askExportStyle(UserDataTasks::nextFourWeeks(today));
                      }
                  });
        break;
    case MoreScreenModel::DataTask::BackUp:
        show(UserDataTasks::backUp());
        break;
    case MoreScreenModel::DataTask::Restore:
        show(UserDataTasks::restore());
        break;
    }
}

void MoreScreenView::askExportStyle(const QList<QDate>& days)
{
    // The callback runs after this function has returned, so it holds its own copy of the days.
    // Choice 0 exports all-day events, 1 uses meal times, and 2 stops without exporting.
    showModal(QStringLiteral("Export Meal Plan"), QStringLiteral("One event a day, or each meal at its time of day?"),
              {QStringLiteral("All-Day Events"), QStringLiteral("At Meal Times"), QStringLiteral("Cancel")},
              [this, days](int choice) {
                  if (choice > 1) {
                      return;
                  }
                  const auto style = choice == 0 ? MealPlanCalendar::Style::AllDay : MealPlanCalendar::Style::MealTimes;
                  if (const UserDataTasks::Outcome outcome = UserDataTasks::exportMealPlan(days, style)) {
                      showModal(outcome->title, outcome->text, {QStringLiteral("OK")});
                  }
              });
}

// Overwrites _modal without closing an earlier one, so callers must make sure none is open:
// handleDataTask() checks for it, and callbacks run after closeModal().
void MoreScreenView::showModal(const QString& title, const QString& message, const QStringList& choices,
                               std::function<void(int)> onChoice)
{
    _modal = new MessageModal(title, message, choices, this);
    // Puts the modal above the title bar as well as the list.
    _modal->setZValue(1);
    _title->setZValue(0);
    connect(_modal, &MessageModal::chosen, this, [this, onChoice](int choice) {
        // Must come before the callback, which may open the next modal; closing afterwards would
        // remove that new one instead. Qt keeps the running slot alive through the disconnect in
        // closeModal(), so onChoice can still be called.
        closeModal();
        if (onChoice) {
            onChoice(choice);
        }
    });
}

void MoreScreenView::closeModal()
{
    // doDispose() calls this whether or not a modal is open.
    if (!_modal) {
        return;
    }
    // The modal is still sending; it goes once the tap is over.
    _modal->disconnect(this);
    // Takes the modal off the screen at once, although its deletion waits for the event loop.
    if (QGraphicsScene* scene = _modal->scene()) {
        scene->removeItem(_modal);
    }
    // removeItem() already detaches the item from its parent; this covers a view that is not in a
    // scene, where the modal would otherwise still belong to it.
    _modal->setParentItem(nullptr);
    _modal->deleteLater();
    _modal = nullptr;
}
