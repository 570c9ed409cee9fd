/*
 * Stacks the model's sections as ShoppingCategory sprites in one scrolling container and keeps
 * that stack in step with the store. Events from the sections arrive in handleEvent; an operation
 * that changes the store goes through the model first, and then the affected rows and positions
 * are patched or the whole stack is built again by rebuildList. _categories holds the live
 * sections by id, while _placedCategories holds their order from top to bottom and may still name
 * sections that are gone. After a change in the stack's height the order is fixed: share bar, stop
 * scroller, start scroller, settle the list.
 */
#include "shopping/list/view/ShoppingListScreenView.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/constants/IngredientTypes.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "event/DragEvent.h"
#include "event/NavigationEvent.h"
#include "platform/ShareSheet.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shopping/list/model/ShoppingListScreenModel.h"
#include "shopping/list/model/ShoppingListText.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/list/view/modal/OwnItemModal.h"
#include "shopping/list/view/ui/CategoryTitleButton.h"
#include "shopping/list/view/ui/ItemTextField.h"
#include "app/model/AisleOrder.h"
#include "app/model/SessionManager.h"
#include "app/model/ShoppingListManager.h"
#include "platform/render/TextField.h"
#include "shopping/list/view/ui/ShoppingCategory.h"
#include "shopping/view/ShoppingTitleView.h"
#include "shopping/view/ui/IngredientCheckButton.h"
#include "shopping/view/ui/RecommendationBubble.h"
#include "ui/PillButton.h"
#include "utils/DragVerticalUtils.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <utility>

namespace {
// Stacking of the screen's layers, bottom to top.
enum Layer
{
    PAGE_LAYER = -1,
    LIST_LAYER = 0,
    // Given to a section, which is a child of _list, so it lifts the section above its sibling
    // sections and not above the screen's other layers.
    DRAGGED_LAYER,
    SHARE_LAYER,
    HEAD_LAYER,
    TITLE_LAYER,
    BUBBLE_LAYER,
    PROMPT_LAYER,
};

constexpr qreal SHARE_TEXT_SIZE = 40;
constexpr qreal STEP_SIZE = 56;
constexpr qreal HEAD_BUTTON_WIDTH = 190;
constexpr qreal HEAD_BUTTON_HEIGHT = 56;
const QColor HEAD_TEXT(0x6B, 0x3E, 0x99);
const QColor RULE_GREY(0xC8, 0xC7, 0xCC);

// Takes an item off the display and deletes it once the current event is over.
void discard(QGraphicsObject* item)
{
    if (QGraphicsScene* scene = item->scene()) {
        scene->removeItem(item);
    }
    // Covers an item that is in no scene: while still attached, it would be destroyed together
    // with its parent.
    item->setParentItem(nullptr);
    // Callers discard items whose own signal is being handled, so the object has to outlive the
    // current call.
    item->deleteLater();
}
}

ShoppingListScreenView::ShoppingListScreenView()
    : _model(std::make_unique<ShoppingListScreenModel>())
{
    auto* page = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    page->setPen(Qt::NoPen);
    page->setBrush(Qt::white);
    page->setZValue(PAGE_LAYER);

    _list = new Sprite(this);
    _list->setY(LIST_TOP);
    _list->setZValue(LIST_LAYER);

    buildCategories();
    buildHead();

    _shareBar = new Sprite(this);
    _shareBar->setZValue(SHARE_LAYER);
    auto* barFill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, SHARE_BAR_HEIGHT, _shareBar);
    barFill->setPen(Qt::NoPen);
    barFill->setBrush(Qt::white);
    auto* barLine = new QGraphicsLineItem(0, 0, AppConfig::APP_WIDTH, 0, _shareBar);
    barLine->setPen(QPen(RULE_GREY, 2));
    _shareButton = new PillButton(SHARE_BUTTON_WIDTH, SHARE_BUTTON_HEIGHT, SHARE_TEXT_SIZE, _shareBar);
    _shareButton->setText(SHARE_TEXT);
    _shareButton->setPos((AppConfig::APP_WIDTH - SHARE_BUTTON_WIDTH) / 2, (SHARE_BAR_HEIGHT - SHARE_BUTTON_HEIGHT) / 2);
    connect(_shareButton, &PillButton::tapped, this, &ShoppingListScreenView::shareList);
    // Comes after buildCategories, because the bar shows only when there are sections, and before
    // startScroller, because scrollBounds reads the bar's visibility.
    showShareBar();

    startScroller();

    _title = new ShoppingTitleView(this);
    setTitleBar(_title);
    _title->setZValue(TITLE_LAYER);
}

ShoppingListScreenView::~ShoppingListScreenView()
{
    // Done here because a virtual call made from a base class destructor would no longer reach
    // this class's doDispose.
    dispose();
}

QString ShoppingListScreenView::screenName() const
{
    return AppScreenName::SHOPPING_LIST;
}

void ShoppingListScreenView::doDispose()
{
    // The destructor disposes too, so a screen that was disposed earlier comes through here a
    // second time.
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Ends a section drag still in progress; both of its handlers capture this screen.
    _dragMove.reset();
    _dragRelease.reset();
    closeItemModal();
    for (PillButton* button : {_shareButton, _fewer, _more, _addItem, _resetOrder}) {
        button->dispose();
    }
    stopScroller();
    for (auto& [type, category] : _categories) {
        category->dispose();
    }
}

QVariantMap ShoppingListScreenView::place() const
{
    // These three keys are present in each result. The tip, prompt and typed item keys are added
    // below only while the thing they describe is open.
    QVariantMap place{{QStringLiteral("editing"), _title->isEditing()},
                      {QStringLiteral("folded"), QStringList(_folded.cbegin(), _folded.cend())},
                      {QStringLiteral("staplesOpen"), _staplesOpen}};
    for (const auto& [type, shown] : _categories) {
        for (const IngredientCheckButton* row : shown->rows()) {
            if (row->isRecommendationOpen() && _bubble) {
                place[QStringLiteral("tipCategory")] = type;
                place[QStringLiteral("tipIngredient")] = row->ingredientID();
            }
        }
    }
    if (_prompt) {
        place[QStringLiteral("askedCategory")] = _prompt->categoryID();
        place[QStringLiteral("askedIngredient")] = _prompt->ingredientID();
    }
    if (_itemModal) {
        place[QStringLiteral("typedItem")] = QVariant::fromValue(_itemModal->typed());
    }
    return place;
}

void ShoppingListScreenView::restorePlace(const QVariantMap& place)
{
    // Replays the saved state through the same handlers that taps use. Folds and edit mode come
    // before the tip, since toggleCategory and the switch in passEvent both hide the bubble and
    // would undo it.
    for (const QString& folded : place.value(QStringLiteral("folded")).toStringList()) {
        toggleCategory(ShoppingListEvent(ShoppingListEvent::HIDE_CATEGORY, folded));
    }
    // The staples line starts folded, the reverse of the other sections, so here it is the open
    // state that has to be replayed.
    if (place.value(QStringLiteral("staplesOpen")).toBool()) {
        toggleCategory(ShoppingListEvent(ShoppingListEvent::SHOW_CATEGORY, STAPLES));
    }
    if (place.value(QStringLiteral("editing")).toBool()) {
        _title->startEditing();
    }
    const QString tipCategory = place.value(QStringLiteral("tipCategory")).toString();
    const QString tipIngredient = place.value(QStringLiteral("tipIngredient")).toString();
    if (ShoppingCategory* shown = category(tipCategory)) {
        if (IngredientCheckButton* row = shown->row(tipIngredient)) {
            showRecommendation(ShoppingListEvent(ShoppingListEvent::SHOW_RECOMMENDATION, tipCategory, tipIngredient));
            row->openRecommendation();
        }
    }
    if (place.contains(QStringLiteral("askedIngredient"))) {
        askToDelete(ShoppingListEvent(ShoppingListEvent::DELETE_INGREDIENT, place.value(QStringLiteral("askedCategory")).toString(),
                                      place.value(QStringLiteral("askedIngredient")).toString()));
    }
    if (place.contains(QStringLiteral("typedItem"))) {
        openItemModal(place.value(QStringLiteral("typedItem")).value<OwnShoppingItem>());
    }
}

void ShoppingListScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
    } else if (event == ShoppingListEvent::EDIT_LIST || event == ShoppingListEvent::DONE_WITH_LIST) {
        _editing = event == ShoppingListEvent::EDIT_LIST;
        for (auto& [type, category] : _categories) {
            category->setEditMode(_editing);
        }
        // The two pills occupy the same spot in the band, so one is shown exactly when the other
        // is hidden.
        _addItem->setVisible(!_editing);
        _resetOrder->setVisible(_editing);
        hideBubble();
    }
}

ShoppingCategory* ShoppingListScreenView::category(const QString& categoryID) const
{
    const auto found = _categories.find(categoryID);
    return found == _categories.end() ? nullptr : found->second;
}

QStringList ShoppingListScreenView::shownCategories() const
{
    QStringList shown;
    // An emptied section leaves its id in _placedCategories, so ids without a live section are
    // skipped.
    for (const QString& type : _placedCategories) {
        if (_categories.count(type)) {
            shown << type;
        }
    }
    return shown;
}

void ShoppingListScreenView::handleEvent(const ShoppingListEvent& event)
{
    const QString& type = event.type();
    if (type == ShoppingListEvent::HIDE_CATEGORY || type == ShoppingListEvent::SHOW_CATEGORY) {
        toggleCategory(event);
    } else if (type == ShoppingListEvent::SHOW_RECOMMENDATION) {
        showRecommendation(event);
    } else if (type == ShoppingListEvent::HIDE_RECOMMENDATION) {
        hideBubble();
    } else if (type == ShoppingListEvent::CHECK_INGREDIENT) {
        toggleCheck(event);
    } else if (type == ShoppingListEvent::DELETE_INGREDIENT) {
        askToDelete(event);
    } else if (type == ShoppingListEvent::TOGGLE_STAPLE) {
        toggleStaple(event);
    } else if (type == ShoppingListEvent::EDIT_ITEM) {
        // An id that names no own item, such as a catalogue ingredient or an item deleted
        // meanwhile, opens nothing.
        if (const std::optional<OwnShoppingItem> item = _model->ownItem(event.ingredientID())) {
            openItemModal(*item);
        }
    }
}

void ShoppingListScreenView::toggleCategory(const ShoppingListEvent& event)
{
    ShoppingCategory* shown = category(event.categoryID());
    if (!shown) {
        return;
    }
    hideBubble();
    // Measured before the fold changes, to give the shift for the sections below. Folding from 300
    // to 80 passes 220 and they move up by 220; opening again passes -220 and they move down.
    const qreal oldHeight = shown->categoryHeight();
    if (event.type() == ShoppingListEvent::HIDE_CATEGORY) {
        shown->close();
    } else {
        shown->open();
    }
    // _folded records only sections that depart from the open default. The staples line has the
    // opposite default and its own flag, which buildCategories reads when it builds the line
    // again.
    if (shown->id() == STAPLES) {
        _staplesOpen = shown->isOpen();
    } else if (shown->isOpen()) {
        _folded.remove(shown->id());
    } else {
        _folded.insert(shown->id());
    }
    resetCategoriesPosition(shown->id(), oldHeight - shown->categoryHeight());
}

void ShoppingListScreenView::toggleCheck(const ShoppingListEvent& event)
{
    // The store toggles first and its answer decides how the row is drawn, so the row follows the
    // store even if the two had differed.
    const bool checked = _model->toggleIngredientCheck(event.ingredientID());
    if (ShoppingCategory* shown = category(event.categoryID())) {
        if (checked) {
            shown->checkIngredient(event.ingredientID());
        } else {
            shown->uncheckIngredient(event.ingredientID());
        }
    }
}

void ShoppingListScreenView::showRecommendation(const ShoppingListEvent& event)
{
    hideBubble();
    ShoppingCategory* shown = category(event.categoryID());
    if (!shown) {
        return;
    }
    const QString& id = event.ingredientID();
    // The remote content can drop a text after the rows were built (it is fetched again on
    // return to the foreground); the row's icon then still stands for the text it was built with.
    const QString text = _model->getRecommendationByID(id).value_or(shown->recommendationText(id));
    if (text.isEmpty()) {
        return;
    }
    // Level with the icon of a standard row: the rows area lies ROWS_TOP below the category's top.
    const qreal anchor = _list->y() + shown->y() + shown->getIngredientPosition(id) + shown->getIngredientHeight(id);
    // The bubble is a child of the screen and not of _list, which is why the anchor includes the
    // list's y. It does not scroll with its row; handleDrag closes it when a press starts.
    _bubble = new RecommendationBubble(this);
    _bubble->populate(text, anchor);
    _bubble->keepWithin(BUBBLE_MARGIN, AppConfig::BOUNDS_RECT.height() - BUBBLE_MARGIN);
    _bubble->setX(BUBBLE_X);
    _bubble->setZValue(BUBBLE_LAYER);
    shown->enableRecommendation(id);
}

void ShoppingListScreenView::hideBubble()
{
    if (!_bubble) {
        return;
    }
    // The QPointer becomes null by itself when the bubble is destroyed, so a second call returns
    // at the top.
    delete _bubble;
    // The screen does not record which row opened the bubble, so the open state is cleared in all
    // sections.
    for (auto& [type, category] : _categories) {
        category->disableRecommendations();
    }
}

void ShoppingListScreenView::askToDelete(const ShoppingListEvent& event)
{
    if (_prompt) {
        return;
    }
    QString name;
    if (const std::optional<OwnShoppingItem> item = _model->ownItem(event.ingredientID())) {
        name = item->name;
    } else if (const std::shared_ptr<const Ingredient> ingredient = _model->getIngredientByID(event.ingredientID())) {
        name = ingredient->singularName();
    } else {
        // An id known neither as an own item nor in the catalogue has no name to ask about, so no
        // prompt appears.
        return;
    }
    _prompt = new AreYouSureDelete(this);
    _prompt->populate(name, event.categoryID(), event.ingredientID());
    _prompt->setZValue(PROMPT_LAYER);
    connect(_prompt, &AreYouSureDelete::shoppingListEvent, this, &ShoppingListScreenView::handlePrompt);
}

void ShoppingListScreenView::handlePrompt(const ShoppingListEvent& event)
{
    // Whatever the answer, the prompt closes; only a delete answer goes on to change the list.
    closePrompt();
    if (event.type() == ShoppingListEvent::DELETE_INGREDIENT) {
        deleteIngredient(event.categoryID(), event.ingredientID());
    }
}

void ShoppingListScreenView::closePrompt()
{
    if (_prompt) {
        // The prompt is still sending; it goes once the tap is over.
        _prompt->disconnect(this);
        discard(_prompt);
        // Deletion is deferred, so the QPointer would still be set for now. Clearing it lets
        // askToDelete and openItemModal work again at once.
        _prompt = nullptr;
    }
}

void ShoppingListScreenView::deleteIngredient(const QString& categoryID, const QString& ingredientID)
{
    ShoppingCategory* shown = category(categoryID);
    const std::shared_ptr<const Ingredient> ingredient = _model->getIngredientByID(ingredientID);
    // A staple's row sits in the staples line, not in its store category.
    _model->removeIngredient(categoryID == STAPLES && ingredient ? ingredient->type() : categoryID, ingredientID);
    if (!shown) {
        return;
    }
    const qreal oldHeight = shown->categoryHeight();
    shown->removeIngredient(ingredientID);
    // Must follow the removal from the store, because resetCategoriesPosition reads the store
    // again to find sections that have become empty.
    resetCategoriesPosition(categoryID, oldHeight - shown->categoryHeight());
}

void ShoppingListScreenView::resetCategoriesPosition(const QString& categoryID, qreal heightDifference)
{
    // A section stays on the page as long as the store still has rows for it. The staples line is
    // not part of these lists and is judged by getStaples instead.
    const ShoppingListScreenModel::ShoppingLists lists = _model->getShoppingLists();
    const bool anyStaple = !_model->getStaples().empty();
    for (const QString& type : _placedCategories) {
        auto shown = _categories.find(type);
        if (shown == _categories.end() || (type == STAPLES ? anyStaple : lists.contains(type))) {
            continue;
        }
        ShoppingCategory* emptied = shown->second;
        // An emptied section also gives up the height it has left. If deleting its last row took
        // it from 140 to 80, the caller passed 60 and 80 is added here, so the sections below move
        // up by the full 140.
        heightDifference += emptied->categoryHeight();
        disposeCategory(emptied);
        // Only the map entry goes. The id stays in _placedCategories so that the search below
        // still finds where the section stood and can move those after it.
        _categories.erase(shown);
    }
    if (ShoppingCategory* staples = category(STAPLES)) {
        // The line's title carries the number of staples, which a deletion may have lowered.
        staples->title()->setText(staplesText(int(_model->getStaples().size())));
    }

    const qsizetype position = _placedCategories.indexOf(categoryID);
    if (position >= 0) {
        // Sections above the changed one keep their places. A positive difference moves the later
        // ones up, a negative one moves them down.
        for (qsizetype i = position + 1; i < _placedCategories.size(); ++i) {
            if (ShoppingCategory* later = category(_placedCategories[i])) {
                later->setY(later->y() - heightDifference);
            }
        }
    }

    // The bar's visibility decides the height of the scroll area, so it is settled before the
    // scroller starts again.
    showShareBar();
    // The scroller measures its content when it starts.
    stopScroller();
    startScroller();
    settleList();
}

void ShoppingListScreenView::startScroller()
{
    // Overwrites _scroller, so a running scroller has to be stopped first with stopScroller.
    _scroller = new DragVerticalUtils(this);
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &ShoppingListScreenView::handleDrag);
    _scroller->enable(_list, scrollBounds());
}

QRectF ShoppingListScreenView::scrollBounds() const
{
    // The list ends above the share bar when that is shown. With a visible height of 1000 the area
    // is 1000 - 192 - 110 = 698 high, or 788 with the bar hidden and the margin of 20 in its
    // place.
    const qreal bottomMargin = _shareBar->isVisible() ? SHARE_BAR_HEIGHT : LIST_BOTTOM_MARGIN;
    const qreal visibleHeight = AppConfig::BOUNDS_RECT.height() - LIST_TOP - bottomMargin;
    return QRectF(0, LIST_TOP, AppConfig::APP_WIDTH, visibleHeight);
}

void ShoppingListScreenView::settleList()
{
    // A list that has shrunk while scrolled to its end would otherwise show empty
    // space below it until the next press. Measured as the scroller measures it.
    const QRectF bounds = scrollBounds();
    const qreal contentHeight = _list->mapRectToParent(_list->boundingRect() | _list->childrenBoundingRect()).height();
    // The overlap is how far the list may be scrolled up. With an area of 698 starting at 192 and
    // content of 900 it is 202, so y may lie from -10 to 192 and a list left at -200 slides to
    // -10. Content shorter than the area gives 0, and the list returns to the top.
    const qreal overlap = std::max<qreal>(0, contentHeight - bounds.height());
    const qreal y = std::clamp(_list->y(), bounds.top() - overlap, bounds.top());
    if (y != _list->y()) {
        Tween::to(_list, "y", y, SETTLE_SECONDS);
    }
}

void ShoppingListScreenView::stopScroller()
{
    if (!_scroller) {
        return;
    }
    std::exchange(_scroller, nullptr)->discard();
    // Turns input for the list's children back on, in whatever state the stopped scroller left it;
    // otherwise the rows could stay deaf to presses.
    Stage::setMouseChildren(_list, true);
}

void ShoppingListScreenView::handleDrag(const DragEvent& event)
{
    if (event.type() == DragEvent::START) {
        // Every press on the list, the open icon's included, closes the bubble first.
        hideBubble();
    }
}

void ShoppingListScreenView::showShareBar()
{
    // The staples line counts as a section here, so the bar also shows when the list holds nothing
    // but staples.
    _shareBar->setVisible(!_categories.empty());
    _shareBar->setY(AppConfig::BOUNDS_RECT.height() - SHARE_BAR_HEIGHT);
}

void ShoppingListScreenView::shareList()
{
    hideBubble();
    ShareSheet::current().shareText(ShoppingListText::SUBJECT, _model->getShareText(),
                                    ShoppingListText::SUBJECT + QStringLiteral(".txt"));
}

void ShoppingListScreenView::buildHead()
{
    _head = new Sprite(this);
    _head->setY(HEAD_TOP);
    _head->setZValue(HEAD_LAYER);
    auto* fill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, HEAD_HEIGHT, _head);
    fill->setPen(Qt::NoPen);
    fill->setBrush(Qt::white);
    auto* rule = new QGraphicsLineItem(0, HEAD_HEIGHT - 1, AppConfig::APP_WIDTH, HEAD_HEIGHT - 1, _head);
    rule->setPen(QPen(RULE_GREY, 2));

    const qreal buttonY = (HEAD_HEIGHT - STEP_SIZE) / 2;
    _fewer = new PillButton(STEP_SIZE, STEP_SIZE, 40, _head);
    _fewer->setText(QStringLiteral("\u2212"));
    _fewer->setPos(24, buttonY);
    _peopleLabel = new TextField(_head);
    _peopleLabel->setFont(QStringLiteral("HelveticaNeueBold"), 26, true);
    _peopleLabel->setColor(HEAD_TEXT);
    // The label has a fixed width and centred text, so the buttons stay put as the wording
    // changes: minus at 24, label from 80 to 350, plus at 350.
    _peopleLabel->setWidth(270);
    _peopleLabel->setAlign(TextField::Align::Center);
    _peopleLabel->setX(24 + STEP_SIZE);
    _more = new PillButton(STEP_SIZE, STEP_SIZE, 40, _head);
    _more->setText(QStringLiteral("+"));
    _more->setPos(24 + STEP_SIZE + 270, buttonY);
    connect(_fewer, &PillButton::tapped, this, [this] { changePeople(-1); });
    connect(_more, &PillButton::tapped, this, [this] { changePeople(1); });

    const qreal right = AppConfig::APP_WIDTH - 20 - HEAD_BUTTON_WIDTH;
    const qreal pillY = (HEAD_HEIGHT - HEAD_BUTTON_HEIGHT) / 2;
    _addItem = new PillButton(HEAD_BUTTON_WIDTH, HEAD_BUTTON_HEIGHT, 28, _head);
    _addItem->setText(ADD_ITEM_TEXT);
    _addItem->setPos(right, pillY);
    connect(_addItem, &PillButton::tapped, this, [this] {
        OwnShoppingItem item;
        // Preselects a section for the new item. No id is set, and saveOwnItem adds an item
        // without one instead of replacing another.
        item.section = AisleOrder::OTHER;
        openItemModal(item);
    });
    _resetOrder = new PillButton(HEAD_BUTTON_WIDTH, HEAD_BUTTON_HEIGHT, 28, _head);
    _resetOrder->setText(RESET_ORDER_TEXT);
    _resetOrder->setPos(right, pillY);
    _resetOrder->setVisible(false);
    connect(_resetOrder, &PillButton::tapped, this, [this] {
        _model->resetOrder();
        rebuildList();
    });
    // A step of 0 keeps a count that is already in range, so this call just fills in the label and
    // the buttons' opacity.
    changePeople(0);
}

QString ShoppingListScreenView::peopleText() const
{
    const int people = _model->people();
    return people > 1 ? QStringLiteral("Shopping for %1 people").arg(people) : QStringLiteral("Shopping for 1");
}

QString ShoppingListScreenView::staplesText(int count)
{
    return count == 1 ? QStringLiteral("1 staple left off") : QStringLiteral("%1 staples left off").arg(count);
}

void ShoppingListScreenView::changePeople(int step)
{
    // At one person a step of -1 gives 0, clamped back to 1. That equals the stored count, so
    // nothing is written or rebuilt; the dimmed button still takes taps but has no effect.
    const int people = std::clamp(_model->people() + step, 1, ShoppingListManager::MAX_PEOPLE);
    if (people != _model->people()) {
        _model->setPeople(people);
        // Row texts contain amounts for the number of people, so a new count means new rows
        // throughout.
        rebuildList();
    }
    _peopleLabel->setText(peopleText());
    // The height depends on the text, so the label is centred only after its text is set.
    _peopleLabel->setY((HEAD_HEIGHT - _peopleLabel->textHeight()) / 2);
    _fewer->setOpacity(people > 1 ? 1 : 0.4);
    _more->setOpacity(people < ShoppingListManager::MAX_PEOPLE ? 1 : 0.4);
}

void ShoppingListScreenView::buildCategories()
{
    const ShoppingListScreenModel::ShoppingLists lists = _model->getShoppingLists();
    qreal top = 0;
    for (const QString& type : _model->sectionOrder()) {
        const auto entries = lists.constFind(type);
        if (entries == lists.constEnd()) {
            continue;
        }
        ShoppingCategory* added = addCategory(type, type, entries.value(), top);
        added->setMovable(true);
        // Folded before its height is added to top, so that the next section starts right below
        // the closed title.
        if (_folded.contains(type)) {
            added->close();
        }
        top += added->categoryHeight();
    }
    // The staples line goes last, below the aisles, and is not made movable.
    const std::vector<ShoppingListScreenModel::Entry> staples = _model->getStaples();
    if (!staples.empty()) {
        ShoppingCategory* added = addCategory(STAPLES, staplesText(int(staples.size())), staples, top);
        if (!_staplesOpen) {
            added->close();
        }
    }
}

ShoppingCategory* ShoppingListScreenView::addCategory(const QString& id, const QString& name,
                                                      const std::vector<ShoppingListScreenModel::Entry>& entries,
                                                      qreal top)
{
    auto* added = new ShoppingCategory(_list);
    added->setY(top);
    added->populate(id, name, entries);
    connect(added, &ShoppingCategory::shoppingListEvent, this, &ShoppingListScreenView::handleEvent);
    connect(added, &ShoppingCategory::gripPressed, this, &ShoppingListScreenView::dragSection);
    // Each id may be added only once between clears: a second section under the same id would
    // replace this pointer and leave the first one on the page with no way to reach it.
    _categories[id] = added;
    _placedCategories << id;
    return added;
}

void ShoppingListScreenView::disposeCategory(ShoppingCategory* category)
{
    // The section may be the sender of the event being handled, so it is silenced now and deleted
    // later. The caller must drop it from _categories, as the pointer soon becomes invalid.
    category->dispose();
    category->disconnect(this);
    discard(category);
}

void ShoppingListScreenView::rebuildList()
{
    // Runs while the old sections still exist, because it resets the open tip in each of them.
    hideBubble();
    for (auto& [type, shown] : _categories) {
        disposeCategory(shown);
    }
    _categories.clear();
    _placedCategories.clear();
    buildCategories();
    // New sections do not know the screen's edit mode, so it is passed on here; the folds were
    // already applied by buildCategories from _folded and _staplesOpen.
    for (auto& [type, shown] : _categories) {
        shown->setEditMode(_editing);
    }
    showShareBar();
    stopScroller();
    startScroller();
    // _list itself survives the rebuild and keeps its y, so the scroll position stays unless the
    // new content is too short for it.
    settleList();
}

void ShoppingListScreenView::toggleStaple(const ShoppingListEvent& event)
{
    // Marking moves a row between its aisle and the staples line, which can create or empty either
    // one, so the stack is built again rather than patched.
    _model->toggleStaple(event.ingredientID());
    rebuildList();
}

void ShoppingListScreenView::openItemModal(const OwnShoppingItem& item)
{
    // One dialog at a time: a second edit request, or one made while the delete prompt is open, is
    // ignored.
    if (_itemModal || _prompt) {
        return;
    }
    hideBubble();
    _itemModal = new OwnItemModal(item, AisleOrder::defaultOrder(), this);
    _itemModal->setZValue(PROMPT_LAYER);
    connect(_itemModal, &OwnItemModal::cancelled, this, &ShoppingListScreenView::closeItemModal);
    connect(_itemModal, &OwnItemModal::saved, this, [this](const OwnShoppingItem& saved) {
        // The modal's deletion is deferred, so the saved item can still be read after the modal
        // has closed.
        closeItemModal();
        _model->saveOwnItem(saved);
        rebuildList();
    });
    _itemModal->nameField()->focus();
}

void ShoppingListScreenView::closeItemModal()
{
    if (_itemModal) {
        _itemModal->disconnect(this);
        discard(_itemModal);
        _itemModal = nullptr;
    }
}

void ShoppingListScreenView::dragSection(ShoppingCategory* dragged, const QPointF& scenePos)
{
    Stage* stage = SessionManager::stage();
    // An active release subscription means a section is already being dragged, and a second grip
    // press must not replace its handlers.
    if (!stage || _dragRelease.active()) {
        return;
    }
    hideBubble();
    // The pointer is measured in screen coordinates and the section in list coordinates, so only
    // the pointer's movement is applied. Pressed at 400 and now at 460, a section that started at
    // 250 is put at 310.
    const qreal pressY = mapFromScene(scenePos).y();
    const qreal startY = dragged->y();
    dragged->setZValue(DRAGGED_LAYER);
    // A rebuild during the drag deletes the section; the pointer then turns null and both handlers
    // leave it alone.
    QPointer<ShoppingCategory> target(dragged);
    _dragMove = stage->subscribe(nullptr, PointerEvent::Move, [this, stage, target, pressY, startY](PointerEvent& move) {
        // A drag, not a tap: the release then reaches only the stage's listeners.
        if (stage->isPressed()) {
            stage->cancelPress();
        }
        if (target) {
            target->setY(startY + mapFromScene(move.scenePos()).y() - pressY);
        }
    });
    _dragRelease = stage->subscribe(nullptr, PointerEvent::Release, [this, target](PointerEvent& up) {
        // Keeps other listeners from acting on the release that ends the drag.
        up.stopImmediatePropagation();
        _dragMove.reset();
        _dragRelease.reset();
        if (target) {
            dropSection(target);
        }
    });
}

void ShoppingListScreenView::dropSection(ShoppingCategory* dropped)
{
    // The dragged section goes before the first other section whose middle lies below its middle.
    const qreal middle = dropped->y() + dropped->categoryHeight() / 2;
    // Stays unset when no section's middle lies lower, which moves the dropped one to the end.
    // With middles at 100, 300 and 500, a section dropped at 350 goes before the one at 500. The
    // staples line is never a target, as it is not part of the aisle order.
    QString before;
    for (const QString& type : shownCategories()) {
        ShoppingCategory* other = category(type);
        if (other != dropped && type != STAPLES && other->y() + other->categoryHeight() / 2 > middle) {
            before = type;
            break;
        }
    }
    // The move is stored first, because the layout below takes its order from the model.
    _model->moveSection(dropped->id(), before);
    dropped->setZValue(0);
    // The sections keep their rows and state; only their places change.
    QStringList placed;
    qreal top = 0;
    // The model's order includes sections that have no rows now; they are not on the page and take
    // up no height. The staples line is appended because the model's order does not position it.
    for (const QString& type : _model->sectionOrder() + QStringList{STAPLES}) {
        if (ShoppingCategory* shown = category(type)) {
            shown->setY(top);
            top += shown->categoryHeight();
            placed << type;
        }
    }
    // Replaces the old order with just the sections on the page, which also drops the ids of
    // emptied ones.
    _placedCategories = placed;
    stopScroller();
    startScroller();
    settleList();
}
