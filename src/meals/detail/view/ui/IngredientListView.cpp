/*
 * Stacks ingredient lines in a container that moves behind a clipping window. populate() builds
 * the text fields and measures the total height, while setWindowHeight() sets the visible part;
 * either may come first, since both end in startScroller(), which compares the two heights and
 * decides whether dragging is needed. Every move of the container updates the fades at the
 * window's edges.
 */
#include "meals/detail/view/ui/IngredientListView.h"

#include "meals/view/MealsPalette.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "ui/Button.h"
#include "ui/EdgeFade.h"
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
    _fadeAbove = new EdgeFade(WIDTH, FADE_HEIGHT, EdgeFade::Edge::Top, Qt::white, this);
    _fadeBelow = new EdgeFade(WIDTH, FADE_HEIGHT, EdgeFade::Edge::Bottom, Qt::white, this);
    // Tied to the position itself, so the fades follow whatever moves the list, be it the scroller
    // or a reset to the top.
    connect(_list, &QGraphicsObject::yChanged, this, &IngredientListView::updateFades);
}

IngredientListView::~IngredientListView()
{
    stopScroller();
}

void IngredientListView::populate(const QList<MealIngredientLines::Line>& lines)
{
    qDeleteAll(_fields);
    _fields.clear();
    _firstHeading = -1;
    qreal y = 0;
    for (const MealIngredientLines::Line& line : lines) {
        using Kind = MealIngredientLines::Line::Kind;
        const bool heading = line.kind == Kind::Heading;
        const qreal indent = line.kind == Kind::Option || line.kind == Kind::OptionName ? OPTION_INDENT : 0;
        auto* field = new TextField(_list);
        if (line.kind == Kind::OptionName) {
            field->setFont(QStringLiteral("HelveticaNeueMedium"), LINE_SIZE);
        } else {
            field->setFont(heading ? QStringLiteral("HelveticaNeueBold") : QStringLiteral("HelveticaNeue"), LINE_SIZE, heading);
        }
        field->setColor(heading ? Button::ACCENT_COLOR : MealsPalette::TEXT);
        field->setWidth(WIDTH - indent);
        field->setWordWrap(true);
        field->setText(line.text);
        // The extra gap sets a heading off from the lines before it, so a heading that opens the
        // list gets none.
        if (heading && !_fields.isEmpty()) {
            y += HEADING_GAP;
        }
        if (heading && _firstHeading < 0) {
            // The field is appended further down, so the present size is the index it will have.
            _firstHeading = _fields.size();
        }
        field->setPos(indent, y);
        // With texts 40 high, two plain lines sit at 0 and 46 and a heading after them at 92 + 14
        // = 106. The list height is then 152 - 6 = 146, without the gap after the last line.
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
    // A caller with no room left may pass a negative height; the window is then empty.
    _windowHeight = std::max<qreal>(0, height);
    _window->setRect(0, 0, WIDTH, _windowHeight);
    _fadeBelow->setY(_windowHeight - FADE_HEIGHT);
    startScroller();
}

qreal IngredientListView::leadHeight() const
{
    if (_firstHeading < 0) {
        return _listHeight;
    }
    const TextField* heading = _fields[_firstHeading];
    return heading->y() + heading->textHeight();
}

QStringList IngredientListView::texts() const
{
    QStringList shown;
    for (const TextField* field : _fields) {
        shown << field->text();
    }
    return shown;
}

bool IngredientListView::fadesAbove() const
{
    return _fadeAbove->isVisible();
}

bool IngredientListView::fadesBelow() const
{
    return _fadeBelow->isVisible();
}

void IngredientListView::updateFades()
{
    // Half a unit of slack: a list at rest on its end shows no fade.
    const bool room = _windowHeight >= 2 * FADE_HEIGHT;
    _fadeAbove->setVisible(room && _list->y() < -0.5);
    _fadeBelow->setVisible(room && _list->y() + _listHeight > _windowHeight + 0.5);
}

void IngredientListView::dispose()
{
    stopScroller();
}

void IngredientListView::startScroller()
{
    // The scroller gets its bounds when it is enabled, so a change of either height needs a new
    // one.
    stopScroller();
    // A list that fits goes back to the top, or it would stay shifted with no way to drag it back.
    if (_listHeight <= _windowHeight) {
        _list->setY(0);
        updateFades();
        return;
    }
    _scroller = new DragVerticalUtils(this);
    _scroller->enable(_list, QRectF(0, 0, WIDTH, _windowHeight));
    updateFades();
}

void IngredientListView::stopScroller()
{
    if (!_scroller) {
        return;
    }
    // The member is cleared before discard() runs, so it never points to a discarded scroller.
    std::exchange(_scroller, nullptr)->discard();
}
