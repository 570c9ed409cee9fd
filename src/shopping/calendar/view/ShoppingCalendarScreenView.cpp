/*
 * Shows month pages whose dates are tapped on and off, and leads from the chosen dates to a
 * shopping list. A tap comes from the paging object to selectDate, which changes the model first
 * and then the page, so the model is the record and pages are drawn from it. The list button
 * passes through up to two questions, missing meals and then own items, before buildAndShowList
 * builds the list and switches screen. An open question is held in a guarded pointer, and a null
 * pointer means it may be asked. Taps have no effect until doInit connects them.
 */
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "event/NavigationEvent.h"
#include "meals/calendar/event/CalendarEvent.h"
#include "meals/calendar/view/CalendarPaging.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"
#include "shopping/calendar/view/modal/AreYouSureList.h"
#include "shopping/calendar/view/modal/StartNewList.h"
#include "shopping/calendar/view/ui/ViewShoppingListButton.h"
#include "shopping/view/ShoppingTitleView.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QDate>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <exception>

namespace {
// Stacking of the screen's layers, bottom to top.
enum Layer
{
    // The backgrounds, the prompt and the list button are given no z value here; among siblings of
    // equal z, the one added later lies on top.
    PAGE_LAYER = 0,
    TITLE_LAYER,
    MODAL_LAYER,
};

// December, counted from 0.
constexpr int LAST_MONTH = 11;

// The parent item owns the rectangle and deletes it, so callers may ignore the returned pointer.
QGraphicsRectItem* fill(const QRectF& rect, const QColor& color, QGraphicsItem* parent)
{
    auto* item = new QGraphicsRectItem(rect, parent);
    item->setPen(Qt::NoPen);
    item->setBrush(color);
    return item;
}

// Takes an item off the display and deletes it once the current event is over.
void discard(QGraphicsObject* item)
{
    if (QGraphicsScene* scene = item->scene()) {
        scene->removeItem(item);
    }
    // Covers an item that is in no scene too, which would otherwise stay its parent's child until
    // the deferred deletion runs.
    item->setParentItem(nullptr);
    item->deleteLater();
}
}

ShoppingCalendarScreenView::ShoppingCalendarScreenView()
    : _model(std::make_unique<ShoppingCalendarScreenModel>())
{
    // The order of creation stacks these two: the white canvas first, then the band over it, then
    // the pages added below.
    fill(ResizeUtils::canvasRect(), Qt::white, this);
    fill(QRectF(0, BAND_TOP, AppConfig::APP_WIDTH, BAND_HEIGHT), BAND_COLOR, this);

    _pages = new Sprite(this);
    _pages->setY(PAGES_TOP);
    _pages->setZValue(PAGE_LAYER);
    _paging = new CalendarPaging(
        _pages, [this](const CalendarPage& current, int direction, int index) {
            return createNeighbour(current, direction, index);
        },
        this);
    // QDate counts months from 1 and the pages count from 0, so a day in March is passed as 2.
    // Page 0 must be added first, because page 1 is derived from it.
    const QDate today = Clock::instance().today();
    _paging->addPage(0, createPage(0, today.month() - 1, today.year()));
    _paging->addPage(1, createNeighbour(*_paging->page(0), 1, 1));

    _prompt = new TextField(this);
    _prompt->setFont(QStringLiteral("HelveticaNeueBold"), PROMPT_SIZE, true);
    _prompt->setColor(Qt::black);
    _prompt->setWidth(AppConfig::APP_WIDTH);
    _prompt->setAlign(TextField::Align::Center);
    _prompt->setMultiline(true);
    _prompt->setText(PROMPT);
    // On phones taller than the canvas the prompt and its button move down by half the extra
    // height, into the middle of the white below the month.
    _prompt->setY(BAND_TOP + BAND_HEIGHT + PROMPT_GAP + ResizeUtils::extraHeight() / 2);
    // The prompt spans the full width, so it must not catch taps meant for items that share its
    // area.
    Stage::setMouseEnabled(_prompt, false);

    _listButton = new ViewShoppingListButton(this);
    _listButton->setText(BUTTON_TEXT);
    // The text height is only right once font, width and text are set. Example with no extra
    // height: the prompt starts at 108 + 590 + 25 = 723; if its text were 70 high, the first
    // candidate is 723 + 70 + 20 = 813. In a visible height of 880 the second is 880 - 84 - 16 =
    // 780, and the smaller one wins.
    const qreal buttonY = std::min(_prompt->y() + _prompt->textHeight() + BUTTON_GAP,
                                   AppConfig::BOUNDS_RECT.height() - ViewShoppingListButton::HEIGHT - BUTTON_BOTTOM_MARGIN);
    _listButton->setPos((AppConfig::APP_WIDTH - ViewShoppingListButton::WIDTH) / 2, buttonY);
    _listButton->setVisible(false);

    _title = new ShoppingTitleView(this);
    setTitleBar(_title);
    _title->setZValue(TITLE_LAYER);
}

ShoppingCalendarScreenView::~ShoppingCalendarScreenView()
{
    // Done here because a virtual call from the base destructor could no longer reach this class's
    // doDispose. The _disposed flag makes it harmless if the view was disposed before.
    dispose();
}

QString ShoppingCalendarScreenView::screenName() const
{
    return AppScreenName::SHOPPING_CALENDAR;
}

void ShoppingCalendarScreenView::doInit()
{
    connect(_listButton, &ViewShoppingListButton::tapped, this, &ShoppingCalendarScreenView::viewShoppingList);
    connect(_paging, &CalendarPaging::calendarEvent, this, &ShoppingCalendarScreenView::selectDate);
    // Completes the set -1, 0, 1 before the paging starts, so the first page has a neighbour on
    // both sides.
    _paging->addPage(-1, createNeighbour(*_paging->page(0), -1, -1));
    _paging->start();
    // Dates the model holds (a view built afresh at another size) are shown chosen already.
    showListButton();
}

void ShoppingCalendarScreenView::doPause()
{
    _paging->hideNeighbours();
}

void ShoppingCalendarScreenView::doResume()
{
    // The pointer check keeps a second resume from stacking another question on an unanswered one.
    // Once answered, the pointer is null again, so a later resume asks anew if the model still
    // reports a list.
    if (_model->shoppingListExists() && !_startModal) {
        _startModal = new StartNewList(this);
        openModal(_startModal, &ShoppingCalendarScreenView::handleStartModal);
    }
    _paging->showNeighbours();
}

void ShoppingCalendarScreenView::doDispose()
{
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Connections to this view are cut before each object is torn down, so nothing sent meanwhile
    // comes back into its slots. The paging is stopped before its pages go.
    _listButton->disconnect(this);
    _listButton->dispose();
    _paging->disconnect(this);
    _paging->stop();
    _paging->disposePages();
}

void ShoppingCalendarScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        _paging->hideNeighbours();
        // The true argument asks for this view to be disposed, unlike the switch to the meals
        // calendar, which passes false to keep it.
        changeScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
    }
}

ShoppingCalendar* ShoppingCalendarScreenView::page(int index) const
{
    // A null passes through the cast unchanged, so callers have to check the result, as selectDate
    // does.
    return qobject_cast<ShoppingCalendar*>(_paging->page(index));
}

QList<int> ShoppingCalendarScreenView::pageIndexes() const
{
    QList<int> indexes;
    for (const auto& [index, shown] : _paging->pages()) {
        indexes << index;
    }
    return indexes;
}

int ShoppingCalendarScreenView::currentPageIndex() const
{
    return _paging->currentIndex();
}

ShoppingCalendar* ShoppingCalendarScreenView::createPage(int index, int month, int year) const
{
    // Made without a parent and handed on to the paging object. The month is set before the
    // selection is drawn, so a page created after dates were chosen shows them as well.
    auto* created = new ShoppingCalendar;
    created->populate(month, year, index);
    created->drawCalendar(_model->selectedDates());
    return created;
}

CalendarPage* ShoppingCalendarScreenView::createNeighbour(const CalendarPage& current, int direction, int index) const
{
    // The cast is unchecked and relies on the pages given to the paging object being made by
    // createPage.
    const auto& shown = static_cast<const ShoppingCalendar&>(current);
    // The wrap below handles steps of one month: December 2024 plus 1 gives 12, which becomes
    // month 0 of 2025, and January 2025 minus 1 gives -1, which becomes month 11 of 2024.
    int month = shown.month() + direction;
    int year = shown.year();
    // The grid reads month -1 as "this month", so the turn of the year is made here.
    if (month < 0) {
        month = LAST_MONTH;
        --year;
    } else if (month > LAST_MONTH) {
        month = 0;
        ++year;
    }
    return createPage(index, month, year);
}

void ShoppingCalendarScreenView::selectDate(const CalendarEvent& event)
{
    if (event.type() != CalendarEvent::SELECT_DATE) {
        return;
    }
    // The model decides whether the tap adds or removes the date, and the page only follows its
    // answer, so a page cannot drift from the selection by toggling on its own.
    const bool added =
        _model->toggleDate(ShoppingCalendar::selectedDateText(event.year(), event.month(), event.date()));
    if (ShoppingCalendar* shown = page(event.position())) {
        if (added) {
            shown->selectDate(event.date());
        } else {
            shown->unselectDate(event.date());
        }
    }
    showListButton();
}

void ShoppingCalendarScreenView::showListButton()
{
    _listButton->setVisible(_model->numDates() > 0);
    // Reads the button's visibility, so it must come after the line above. With a prompt from 723
    // to 793, a button at 780 overlaps and hides the prompt while it shows; a button at 813 leaves
    // both visible.
    _prompt->setVisible(!_listButton->isVisible() || _listButton->y() >= _prompt->y() + _prompt->textHeight());
}

QVariantMap ShoppingCalendarScreenView::place() const
{
    // The keys must match those read in restorePlace. The question about a stored list is not
    // recorded, since doResume asks it from the model.
    return {{QStringLiteral("page"), _paging->currentIndex()},
            {QStringLiteral("dates"), _model->selectedDates()},
            {QStringLiteral("warning"), _warningModal != nullptr},
            {QStringLiteral("keepItems"), _keepModal != nullptr}};
}

void ShoppingCalendarScreenView::restorePlace(const QVariantMap& place)
{
    // The chosen dates live with the view's own model, made afresh with it.
    const QStringList dates = place.value(QStringLiteral("dates")).toStringList();
    for (const QString& date : dates) {
        // toggleDate would take out a date that is already chosen, so only missing ones are
        // toggled. This also makes a date listed twice harmless.
        if (!_model->selectedDates().contains(date)) {
            _model->toggleDate(date);
        }
    }
    // Months count from this month's page, 0.
    _paging->showPage(place.value(QStringLiteral("page")).toInt());
    // Pages built by the constructor were drawn before these dates were put back, so each existing
    // page is drawn again.
    for (const auto& [index, shown] : _paging->pages()) {
        static_cast<ShoppingCalendar*>(shown)->drawCalendar(_model->selectedDates());
    }
    showListButton();
    if (place.value(QStringLiteral("warning")).toBool() && !_warningModal) {
        _warningModal = new AreYouSureList(this);
        openModal(_warningModal, &ShoppingCalendarScreenView::handleWarningModal);
    }
    // The own items are counted again because getShoppingList, finding none, would build the list
    // and leave the screen during the restore.
    if (place.value(QStringLiteral("keepItems")).toBool() && _model->ownItemCount() > 0) {
        getShoppingList();
    }
}

void ShoppingCalendarScreenView::viewShoppingList()
{
    if (_model->checkIfDatesMealsComplete()) {
        getShoppingList();
        return;
    }
    // A second tap on the button while the question is open must not add another modal.
    if (!_warningModal) {
        _warningModal = new AreYouSureList(this);
        openModal(_warningModal, &ShoppingCalendarScreenView::handleWarningModal);
    }
}

void ShoppingCalendarScreenView::getShoppingList()
{
    // Reached from the button, from the missing-meals answer and from restorePlace. With own items
    // stored, nothing is built yet; handleKeepModal goes on to the build once answered.
    if (const int count = _model->ownItemCount(); count > 0) {
        if (!_keepModal) {
            _keepModal = new KeepOwnItems(count, this);
            openModal(_keepModal, &ShoppingCalendarScreenView::handleKeepModal);
        }
        return;
    }
    buildAndShowList();
}

void ShoppingCalendarScreenView::handleKeepModal(const ShoppingCalendarEvent& event)
{
    closeModal(_keepModal);
    // Dropping has to come before the build, which would otherwise run with the own items still
    // stored. An answer other than drop keeps them.
    if (event.type() == ShoppingCalendarEvent::DROP_OWN_ITEMS) {
        _model->dropOwnItems();
    }
    buildAndShowList();
}

void ShoppingCalendarScreenView::buildAndShowList()
{
    if (!_model->buildShoppingList()) {
        // The model has logged why; an unfinished list is not shown as the chosen dates' list.
        return;
    }
    changeScreen(AppScreenName::SHOPPING_LIST, true, std::make_shared<SlideTransition>());
}

void ShoppingCalendarScreenView::handleStartModal(const ShoppingCalendarEvent& event)
{
    closeModal(_startModal);
    if (event.type() == ShoppingCalendarEvent::GET_SHOPPING_LIST) {
        // Passing false keeps this view, while buildAndShowList passes true after building a new
        // list.
        changeScreen(AppScreenName::SHOPPING_LIST, false, std::make_shared<SlideTransition>());
    } else if (event.type() == ShoppingCalendarEvent::START_SHOPPING_LIST) {
        _model->clearShoppingList();
        // The pages carry their own marks, so each existing one is told to clear them, the
        // neighbours included.
        for (const auto& [index, shown] : _paging->pages()) {
            static_cast<ShoppingCalendar*>(shown)->unselectAll();
        }
    }
}

void ShoppingCalendarScreenView::handleWarningModal(const ShoppingCalendarEvent& event)
{
    // Closing comes first, for whatever answer. A cancel matches neither branch, so it only closes
    // the question and leaves the chosen dates as they are.
    closeModal(_warningModal);
    if (event.type() == ShoppingCalendarEvent::REVIEW_MEALS) {
        changeScreen(AppScreenName::MEALS_CALENDAR, false, std::make_shared<SlideTransition>());
    } else if (event.type() == ShoppingCalendarEvent::GET_SHOPPING_LIST) {
        // This may open the second question, about own items, before anything is built.
        getShoppingList();
    }
}

// Connects one question to its handler. The modal never closes itself, so a handler has to call
// closeModal. The caller stores the pointer beforehand, which is what blocks a duplicate.
void ShoppingCalendarScreenView::openModal(ShoppingCalendarModal* modal,
                                           void (ShoppingCalendarScreenView::*handler)(const ShoppingCalendarEvent&))
{
    modal->setZValue(MODAL_LAYER);
    connect(modal, &ShoppingCalendarModal::shoppingCalendarEvent, this, handler);
}

void ShoppingCalendarScreenView::closeModal(ShoppingCalendarModal* modal)
{
    if (!modal) {
        return;
    }
    // A QPointer clears itself only when its object is deleted, and that is deferred here.
    // Clearing it by hand lets the same question open again at once; the raw parameter stays valid
    // for the lines below.
    if (modal == _startModal) {
        _startModal = nullptr;
    }
    if (modal == _warningModal) {
        _warningModal = nullptr;
    }
    if (modal == _keepModal) {
        _keepModal = nullptr;
    }
    // The modal is still sending; it goes once the tap is over.
    modal->disconnect(this);
    discard(modal);
}

void ShoppingCalendarScreenView::changeScreen(const QString& name, bool disposeOld,
                                              std::shared_ptr<AppScreenTransition> transition)
{
    // Only exceptions derived from std::exception stop here; others pass on to the caller.
    try {
        AppModel::getInstance().setScreen(name, disposeOld, std::move(transition));
    } catch (const std::exception& error) {
        DebugLog::log(QStringLiteral("FAILED TRANSITION ") + QString::fromUtf8(error.what()));
    }
}
