/*
 * Stacks ingredient rows under a title bar and folds them by taking their common parent,
 * _rowsArea, out of the scene. Title taps and row events leave through shoppingListEvent; a tap
 * only asks for folding, which happens when the owner calls open() or close(). _rows keeps the
 * display order, and restackRows() derives each y from it. populate() adds rows and connections
 * without clearing earlier ones, so it is meant to run once per category.
 */
#include "shopping/list/view/ui/ShoppingCategory.h"

#include "shopping/list/view/ui/CategoryTitleButton.h"
#include "shopping/view/ui/IngredientCheckButton.h"

#include <QGraphicsScene>

#include <algorithm>

ShoppingCategory::ShoppingCategory(QGraphicsItem* parent)
    : Sprite(parent)
    , _title(new CategoryTitleButton(this))
    , _rowsArea(new Sprite(this))
{
    _rowsArea->setY(ROWS_TOP);
    // The title is drawn over the rows' top edge.
    _title->setZValue(1);
}

ShoppingCategory::~ShoppingCategory()
{
    // While folded, the rows area has no parent to delete it, so it is deleted here together with
    // its rows. While open it goes with this item's children.
    if (!_rowsArea->parentItem()) {
        delete _rowsArea;
    }
}

void ShoppingCategory::populate(const QString& type, const QString& typeName,
                                const std::vector<ShoppingListScreenModel::Entry>& ingredients)
{
    _id = type;
    _title->setText(typeName);
    connect(_title, &CategoryTitleButton::gripPressed, this, [this](const QPointF& scenePos) {
        emit gripPressed(this, scenePos);
    });
    connect(_title, &CategoryTitleButton::tapped, this, [this] {
        // _isOpen is read at the time of the tap, so the event asks for the opposite of the
        // current state.
        emit shoppingListEvent(
            ShoppingListEvent(_isOpen ? ShoppingListEvent::HIDE_CATEGORY : ShoppingListEvent::SHOW_CATEGORY, _id));
    });
    for (const ShoppingListScreenModel::Entry& entry : ingredients) {
        auto* row = new IngredientCheckButton(_rowsArea);
        const bool catalogueRow = !entry.own;
        row->populate(type, entry.ingredient, entry.checked,
                      IngredientCheckButton::Options{entry.text, catalogueRow, entry.staple, entry.own});
        connect(row, &IngredientCheckButton::shoppingListEvent, this, [this](const ShoppingListEvent& event) {
            // An event that does not bubble stops here and reaches only those connected to the row
            // itself.
            if (event.bubbles()) {
                emit shoppingListEvent(event);
            }
        });
        _rows.push_back(row);
    }
    // Stacking waits until the rows are populated, since it reads their heights.
    restackRows();
}

void ShoppingCategory::open()
{
    // Setting the parent also brings the area back into this item's scene. On a new category there
    // is nothing to do, as the constructor has already attached it.
    if (!_rowsArea->parentItem()) {
        _rowsArea->setParentItem(this);
    }
    _title->open();
    _isOpen = true;
}

void ShoppingCategory::close()
{
    // Off the display, so the list measures only what it shows.
    if (_rowsArea->parentItem()) {
        QGraphicsScene* scene = _rowsArea->scene();
        _rowsArea->setParentItem(nullptr);
        // An item that loses its parent stays in the scene as a top-level item, so the rows would
        // remain on display without this removal. The scene also gives up ownership, which is why
        // the destructor checks for a missing parent.
        if (scene) {
            scene->removeItem(_rowsArea);
        }
    }
    _title->close();
    _isOpen = false;
}

void ShoppingCategory::setEditMode(bool flag)
{
    // setMovable() has to come before this call, since it only stores the flag and does not update
    // a grip already shown or hidden.
    _title->showGrip(flag && _movable);
    for (IngredientCheckButton* row : _rows) {
        row->setEditMode(flag);
    }
}

void ShoppingCategory::removeIngredient(const QString& ingredientID)
{
    auto found = std::find_if(_rows.begin(), _rows.end(),
                              [&](IngredientCheckButton* row) { return row->ingredientID() == ingredientID; });
    if (found == _rows.end()) {
        return;
    }
    // Deleting the row also detaches it from the rows area. Its pointer must leave _rows before
    // restackRows() walks them, or that loop would use the deleted row.
    delete *found;
    _rows.erase(found);
    restackRows();
    // Deleting an item leaves its ancestors' cached extent as it was: when no row
    // below moved, the list would still measure the deleted one.
    prepareGeometryChange();
}

void ShoppingCategory::checkIngredient(const QString& ingredientID)
{
    if (IngredientCheckButton* found = row(ingredientID)) {
        found->check();
    }
}

void ShoppingCategory::uncheckIngredient(const QString& ingredientID)
{
    if (IngredientCheckButton* found = row(ingredientID)) {
        found->uncheck();
    }
}

void ShoppingCategory::enableRecommendation(const QString& ingredientID)
{
    if (IngredientCheckButton* found = row(ingredientID)) {
        found->openRecommendation();
    }
}

void ShoppingCategory::disableRecommendations()
{
    for (IngredientCheckButton* row : _rows) {
        row->closeRecommendation();
    }
}

qreal ShoppingCategory::getIngredientPosition(const QString& ingredientID) const
{
    const IngredientCheckButton* found = row(ingredientID);
    // Measured from the rows area, so add ROWS_TOP for the place within the category. The first
    // row is at 0 too, so 0 alone does not tell it from an unknown id.
    return found ? found->y() : 0;
}

qreal ShoppingCategory::getIngredientHeight(const QString& ingredientID) const
{
    const IngredientCheckButton* found = row(ingredientID);
    return found ? found->buttonHeight() : 0;
}

QString ShoppingCategory::recommendationText(const QString& ingredientID) const
{
    const IngredientCheckButton* found = row(ingredientID);
    return found ? found->recommendationText() : QString();
}

void ShoppingCategory::dispose()
{
    // Cuts both the tap and the grip connection to this category; the rows' events are still
    // relayed.
    _title->disconnect(this);
}

qreal ShoppingCategory::categoryHeight() const
{
    const qreal title = CategoryTitleButton::TITLE_HEIGHT;
    // Open rows of 80 and 100 give 59 + 180 = 239. An open category without rows would give 59, so
    // the title's 61 is the least.
    return _isOpen ? std::max(title, ROWS_TOP + rowsHeight()) : title;
}

IngredientCheckButton* ShoppingCategory::row(const QString& ingredientID) const
{
    auto found = std::find_if(_rows.begin(), _rows.end(),
                              [&](IngredientCheckButton* row) { return row->ingredientID() == ingredientID; });
    // With duplicate ids the topmost row is found; the callers treat null as nothing to do or
    // return an empty value.
    return found == _rows.end() ? nullptr : *found;
}

void ShoppingCategory::restackRows()
{
    // Rows of 80, 100 and 80 land at 0, 80 and 180. Positions are not updated by themselves, so
    // this has to run again after the set of rows changes.
    qreal y = 0;
    for (IngredientCheckButton* row : _rows) {
        row->setY(y);
        y += row->buttonHeight();
    }
}

// Adds up the rows even while they are folded away; categoryHeight() decides whether they count.
qreal ShoppingCategory::rowsHeight() const
{
    qreal height = 0;
    for (const IngredientCheckButton* row : _rows) {
        height += row->buttonHeight();
    }
    return height;
}
