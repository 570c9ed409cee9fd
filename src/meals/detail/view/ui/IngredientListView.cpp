#include "meals/detail/view/ui/IngredientListView.h"

#include "meals/view/MealsPalette.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"
#include "utils/DragVerticalUtils.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPen>

#include <algorithm>
#include <utility>

IngredientListView::IngredientListView(QGraphicsItem* parent)
    : Sprite(parent)
{
    _window = new QGraphicsRectItem(this);
    _window->setPen(Qt::NoPen);
    _window->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _list = new Sprite(_window);
    // Presses between the lines reach the list too.
    _hitArea = new QGraphicsRectItem(_list);
    _hitArea->setPen(Qt::NoPen);
}

IngredientListView::~IngredientListView()
{
    stopScroller();
}

void IngredientListView::populate(const QList<MealIngredientLines::Line>& lines)
{
    qDeleteAll(_fields);
    _fields.clear();
    qreal y = 0;
    for (const MealIngredientLines::Line& line : lines) {
        const bool heading = line.kind == MealIngredientLines::Line::Kind::Heading;
        const qreal indent = line.kind == MealIngredientLines::Line::Kind::Option ? OPTION_INDENT : 0;
        auto* field = new TextField(_list);
        field->setFont(heading ? QStringLiteral("HelveticaNeueBold") : QStringLiteral("HelveticaNeue"), LINE_SIZE, heading);
        field->setColor(heading ? Button::ACCENT_COLOR : MealsPalette::TEXT);
        field->setWidth(WIDTH - indent);
        field->setWordWrap(true);
        field->setText(line.text);
        if (heading && !_fields.isEmpty()) {
            y += HEADING_GAP;
        }
        field->setPos(indent, y);
        y += field->textHeight() + LINE_GAP;
        _fields << field;
    }
    _listHeight = _fields.isEmpty() ? 0 : y - LINE_GAP;
    _hitArea->setRect(0, 0, WIDTH, _listHeight);
    _list->setY(0);
    startScroller();
}

void IngredientListView::setWindowHeight(qreal height)
{
    _windowHeight = std::max<qreal>(0, height);
    _window->setRect(0, 0, WIDTH, _windowHeight);
    startScroller();
}

QStringList IngredientListView::texts() const
{
    QStringList shown;
    for (const TextField* field : _fields) {
        shown << field->text();
    }
    return shown;
}

void IngredientListView::dispose()
{
    stopScroller();
}

void IngredientListView::startScroller()
{
    stopScroller();
    if (_listHeight <= _windowHeight) {
        _list->setY(0);
        return;
    }
    _scroller = new DragVerticalUtils(this);
    _scroller->enable(_list, QRectF(0, 0, WIDTH, _windowHeight));
}

void IngredientListView::stopScroller()
{
    if (!_scroller) {
        return;
    }
    std::exchange(_scroller, nullptr)->discard();
}
