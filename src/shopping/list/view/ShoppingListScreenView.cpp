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
    SHARE_LAYER,
    TITLE_LAYER,
    BUBBLE_LAYER,
    PROMPT_LAYER,
};

constexpr qreal SHARE_TEXT_SIZE = 40;

// Takes an item off the display and deletes it once the current event is over.
void discard(QGraphicsObject* item)
{
    if (QGraphicsScene* scene = item->scene()) {
        scene->removeItem(item);
    }
    item->setParentItem(nullptr);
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

    const ShoppingListScreenModel::ShoppingLists lists = _model->getShoppingLists();
    qreal top = 0;
    for (const QString& type : IngredientTypes::ALL) {
        const auto entries = lists.constFind(type);
        if (entries == lists.constEnd()) {
            continue;
        }
        auto* category = new ShoppingCategory(_list);
        category->setY(top);
        category->populate(type, type, entries.value());
        connect(category, &ShoppingCategory::shoppingListEvent, this, &ShoppingListScreenView::handleEvent);
        _categories[type] = category;
        _placedCategories << type;
        top += category->categoryHeight();
    }

    _shareBar = new Sprite(this);
    _shareBar->setZValue(SHARE_LAYER);
    auto* barFill = new QGraphicsRectItem(0, 0, AppConfig::APP_WIDTH, SHARE_BAR_HEIGHT, _shareBar);
    barFill->setPen(Qt::NoPen);
    barFill->setBrush(Qt::white);
    auto* barLine = new QGraphicsLineItem(0, 0, AppConfig::APP_WIDTH, 0, _shareBar);
    barLine->setPen(QPen(QColor(0xC8, 0xC7, 0xCC), 2));
    _shareButton = new PillButton(SHARE_BUTTON_WIDTH, SHARE_BUTTON_HEIGHT, SHARE_TEXT_SIZE, _shareBar);
    _shareButton->setText(SHARE_TEXT);
    _shareButton->setPos((AppConfig::APP_WIDTH - SHARE_BUTTON_WIDTH) / 2, (SHARE_BAR_HEIGHT - SHARE_BUTTON_HEIGHT) / 2);
    connect(_shareButton, &PillButton::tapped, this, &ShoppingListScreenView::shareList);
    showShareBar();

    startScroller();

    _title = new ShoppingTitleView(this);
    setTitleBar(_title);
    _title->setZValue(TITLE_LAYER);
}

ShoppingListScreenView::~ShoppingListScreenView()
{
    dispose();
}

QString ShoppingListScreenView::screenName() const
{
    return AppScreenName::SHOPPING_LIST;
}

void ShoppingListScreenView::doDispose()
{
    if (_disposed) {
        return;
    }
    _disposed = true;
    _shareButton->dispose();
    stopScroller();
    for (auto& [type, category] : _categories) {
        category->dispose();
    }
}

QVariantMap ShoppingListScreenView::place() const
{
    QVariantMap place{{QStringLiteral("editing"), _title->isEditing()}};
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
    return place;
}

void ShoppingListScreenView::restorePlace(const QVariantMap& place)
{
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
}

void ShoppingListScreenView::passEvent(const QString& event)
{
    if (event == NavigationEvent::BACK) {
        AppModel::getInstance().setScreen(AppScreenName::HOME, true, std::make_shared<SlideTransition>("right"));
    } else if (event == ShoppingListEvent::EDIT_LIST) {
        for (auto& [type, category] : _categories) {
            category->setEditMode(true);
        }
        hideBubble();
    } else if (event == ShoppingListEvent::DONE_WITH_LIST) {
        for (auto& [type, category] : _categories) {
            category->setEditMode(false);
        }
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
    }
}

void ShoppingListScreenView::toggleCategory(const ShoppingListEvent& event)
{
    ShoppingCategory* shown = category(event.categoryID());
    if (!shown) {
        return;
    }
    hideBubble();
    const qreal oldHeight = shown->categoryHeight();
    if (event.type() == ShoppingListEvent::HIDE_CATEGORY) {
        shown->close();
    } else {
        shown->open();
    }
    resetCategoriesPosition(shown->id(), oldHeight - shown->categoryHeight());
}

void ShoppingListScreenView::toggleCheck(const ShoppingListEvent& event)
{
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
    delete _bubble;
    for (auto& [type, category] : _categories) {
        category->disableRecommendations();
    }
}

void ShoppingListScreenView::askToDelete(const ShoppingListEvent& event)
{
    const std::shared_ptr<const Ingredient> ingredient = _model->getIngredientByID(event.ingredientID());
    if (!ingredient || _prompt) {
        return;
    }
    _prompt = new AreYouSureDelete(this);
    _prompt->populate(ingredient->singularName(), event.categoryID(), event.ingredientID());
    _prompt->setZValue(PROMPT_LAYER);
    connect(_prompt, &AreYouSureDelete::shoppingListEvent, this, &ShoppingListScreenView::handlePrompt);
}

void ShoppingListScreenView::handlePrompt(const ShoppingListEvent& event)
{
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
        _prompt = nullptr;
    }
}

void ShoppingListScreenView::deleteIngredient(const QString& categoryID, const QString& ingredientID)
{
    ShoppingCategory* shown = category(categoryID);
    _model->removeIngredient(categoryID, ingredientID);
    if (!shown) {
        return;
    }
    const qreal oldHeight = shown->categoryHeight();
    shown->removeIngredient(ingredientID);
    resetCategoriesPosition(categoryID, oldHeight - shown->categoryHeight());
}

void ShoppingListScreenView::resetCategoriesPosition(const QString& categoryID, qreal heightDifference)
{
    const ShoppingListScreenModel::ShoppingLists lists = _model->getShoppingLists();
    for (const QString& type : IngredientTypes::ALL) {
        auto shown = _categories.find(type);
        if (lists.contains(type) || shown == _categories.end()) {
            continue;
        }
        ShoppingCategory* emptied = shown->second;
        heightDifference += emptied->categoryHeight();
        emptied->dispose();
        emptied->disconnect(this);
        discard(emptied);
        _categories.erase(shown);
    }

    const qsizetype position = _placedCategories.indexOf(categoryID);
    if (position >= 0) {
        for (qsizetype i = position + 1; i < _placedCategories.size(); ++i) {
            if (ShoppingCategory* later = category(_placedCategories[i])) {
                later->setY(later->y() - heightDifference);
            }
        }
    }

    showShareBar();
    // The scroller measures its content when it starts.
    stopScroller();
    startScroller();
    settleList();
}

void ShoppingListScreenView::startScroller()
{
    _scroller = new DragVerticalUtils(this);
    connect(_scroller, &DragVerticalUtils::dragEvent, this, &ShoppingListScreenView::handleDrag);
    _scroller->enable(_list, scrollBounds());
}

QRectF ShoppingListScreenView::scrollBounds() const
{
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
    _shareBar->setVisible(!_categories.empty());
    _shareBar->setY(AppConfig::BOUNDS_RECT.height() - SHARE_BAR_HEIGHT);
}

void ShoppingListScreenView::shareList()
{
    hideBubble();
    ShareSheet::current().shareText(ShoppingListText::SUBJECT, _model->getShareText(),
                                    ShoppingListText::SUBJECT + QStringLiteral(".txt"));
}
