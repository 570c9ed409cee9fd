/*
 * Builds a snapshot of what a stage shows, as nodes with a role, a rectangle and links by index.
 * The constructor collects the listened objects, walks the scene from its top items with visit(),
 * picks the roots and then sorts roots and children into reading order. Items without a role get
 * no node; their descendants attach to the nearest ancestor that has one. The static helpers for
 * names and rectangles also serve callers that have no tree. Nothing updates a snapshot, so
 * callers build a new one when the scene may have changed.
 */
#include "platform/access/SceneAccessTree.h"

#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/access/ScrollAreas.h"
#include "platform/render/TextField.h"

#include <QGraphicsObject>

#include <algorithm>

namespace {
// Below this opacity an item counts as hidden (it is fading in or out).
constexpr qreal SHOWN_OPACITY = 0.01;

// Gives a text as one line with single spaces and no space at the ends: "Day\n 1 " becomes "Day
// 1". A text of nothing but white space becomes empty, which callers treat as no text.
QString flat(const QString& text)
{
    QString one = text;
    one.replace(u'\r', u' ');
    one.replace(u'\n', u' ');
    return one.simplified();
}

bool shown(const QGraphicsItem* item)
{
    // opacity() is the item's own value and does not include its parents'. The walks stop at a
    // hidden item, so a faded parent still hides its children.
    return item->isVisible() && item->opacity() > SHOWN_OPACITY;
}

// Whether a control lies under the item (a surface that holds controls is no control itself).
bool holdsControl(const QGraphicsItem* item, const QSet<const QGraphicsObject*>& listened)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (!shown(child)) {
            continue;
        }
        const QGraphicsObject* object = child->toGraphicsObject();
        if ((object && listened.contains(object)) || holdsControl(child, listened)) {
            return true;
        }
    }
    return false;
}

void collectTexts(const QGraphicsItem* item, QList<const TextField*>& into, bool top)
{
    if (!shown(item)) {
        return;
    }
    const QGraphicsObject* object = item->toGraphicsObject();
    // The starting item is exempt, otherwise a control with a tag would be cut off from its own
    // texts.
    if (!top && object) {
        // A control inside the control is named on its own.
        if (const AccessibleTag* tag = AccessibleTag::of(object); tag && SceneAccessTree::isControl(tag->role())) {
            return;
        }
    }
    if (auto* text = dynamic_cast<const TextField*>(item); text && !flat(text->text()).isEmpty()) {
        into << text;
    }
    for (const QGraphicsItem* child : item->childItems()) {
        collectTexts(child, into, false);
    }
}
}

SceneAccessTree::SceneAccessTree(const Stage* stage, const QRectF& shown)
    : _stage(stage)
    , _shown(shown)
{
    if (!stage) {
        return;
    }
    for (const QGraphicsObject* object : stage->listenedObjects()) {
        _listened.insert(object);
    }
    QList<QGraphicsItem*> tops;
    // items() lists every item, nested ones too. Only those without a parent are kept, because
    // visit() reaches the rest and would otherwise add them twice.
    for (QGraphicsItem* item : stage->items(Qt::AscendingOrder)) {
        if (!item->parentItem()) {
            tops << item;
        }
    }
    for (QGraphicsItem* item : tops) {
        visit(item, -1, false, false, nullptr);
    }
    // An open dialog becomes the only root, which keeps controls() inside it. Nodes behind it stay
    // in the list, so indexOf() still finds them.
    if (_dialog >= 0) {
        _roots = {_dialog};
    } else {
        for (int index = 0; index < _nodes.size(); ++index) {
            if (_nodes[index].parent < 0) {
                _roots << index;
            }
        }
        order(_roots);
    }
    for (Node& node : _nodes) {
        order(node.children);
    }
}

void SceneAccessTree::visit(QGraphicsItem* item, int parent, bool inControl, bool inputBlocked, const QRectF* listWindow)
{
    if (!shown(item)) {
        return;
    }
    QGraphicsObject* object = item->toGraphicsObject();
    const AccessibleTag* tag = AccessibleTag::of(object);
    // Cuts off the whole branch, whereas an ignored object below only loses its own node.
    if (tag && tag->state().invisible) {
        return;
    }
    const ScrollAreas::Area* area = ScrollAreas::instance().ofContent(object);
    QAccessible::Role role = QAccessible::NoRole;
    if (object && !(tag && tag->ignored())) {
        if (tag) {
            role = tag->role();
        } else if (area) {
            role = QAccessible::List;
        } else if (_listened.contains(object) && !ScrollAreas::instance().isSurface(object)
                   && !holdsControl(item, _listened) && !nameOf(object, QAccessible::Button).isEmpty()) {
            // Untagged, a listened object is a control only when it shows a text: a surface that
            // only follows the finger (a pager's, a drag's) holds controls or nothing to read.
            role = listWindow ? QAccessible::ListItem : QAccessible::Button;
        } else if (auto* text = dynamic_cast<const TextField*>(item); text && !inControl && !flat(text->text()).isEmpty()) {
            role = QAccessible::StaticText;
        }
    }
    // A text inside a control is part of the control's name (a control inside one is a node of its own).
    if (inControl && role != QAccessible::NoRole && !isControl(role)) {
        role = QAccessible::NoRole;
    }
    int index = -1;
    QRectF window;
    if (role != QAccessible::NoRole) {
        const QRectF rect = visibleRect(item);
        // Inside a list, rows beyond the window are kept so that they can be read and scrolled to;
        // an empty rectangle is dropped everywhere.
        if (rect.isEmpty() || (!listWindow && !rect.intersects(_shown))) {
            // Off the shown area by design (a neighbouring page): neither it nor its parts appear.
            return;
        }
        Node node;
        node.object = object;
        node.role = role;
        node.rect = rect;
        node.parent = parent;
        // Tested against the part of the list's window that is itself shown. With a window from 0
        // to 500, a row starting at 600 stays in the tree, marked offscreen.
        node.offscreen = listWindow && !rect.intersects(*listWindow & _shown);
        // An ancestor that lets no input through to its children disables the controls under it,
        // however they are set themselves.
        const bool takesInput = !inputBlocked && (Stage::mouseEnabled(item) || Stage::mouseChildren(item));
        node.disabled = isControl(role) && (!takesInput || !item->isEnabled() || (tag && tag->state().disabled));
        index = int(_nodes.size());
        // Appended before its children are visited, so they can refer to it by index. Indices stay
        // valid when the list grows, which pointers to nodes would not.
        _nodes << node;
        if (parent >= 0) {
            _nodes[parent].children << index;
        }
        if (role == QAccessible::Dialog) {
            // A dialog visited later replaces an earlier one.
            _dialog = index;
        }
        if (area && area->window) {
            window = area->window();
            // The pointer refers to a local of this call, which outlives the visits to the
            // children below. An inner list replaces the outer list's window for its own rows.
            listWindow = &window;
        }
    }
    const bool childInControl = inControl || isControl(role);
    const bool childBlocked = inputBlocked || !Stage::mouseChildren(item);
    for (QGraphicsItem* child : item->childItems()) {
        // Without a node of its own the item passes its parent's index on, which closes the gap in
        // the tree.
        visit(child, index >= 0 ? index : parent, childInControl, childBlocked, listWindow);
    }
}

void SceneAccessTree::order(QList<int>& indices) const
{
    // Rows: an item whose middle lies within the first item of the row joins it.
    std::stable_sort(indices.begin(), indices.end(),
                     [this](int a, int b) { return _nodes[a].rect.center().y() < _nodes[b].rect.center().y(); });
    // Each row starts at the highest remaining middle. If that item spans 0 to 40, one with its
    // middle at 30 joins the row and one at 60 starts the next; within a row the left edge
    // decides. The first item's middle is never below its own bottom, so every pass takes at least
    // one item and the loop ends.
    auto rowStart = indices.begin();
    while (rowStart != indices.end()) {
        const QRectF& first = _nodes[*rowStart].rect;
        auto rowEnd = std::find_if(rowStart, indices.end(),
                                   [&](int index) { return _nodes[index].rect.center().y() > first.bottom(); });
        std::stable_sort(rowStart, rowEnd, [this](int a, int b) { return _nodes[a].rect.left() < _nodes[b].rect.left(); });
        rowStart = rowEnd;
    }
}

// Nodes always have an object, so null gives -1, as does an object that is not in the tree.
int SceneAccessTree::indexOf(const QObject* object) const
{
    for (int index = 0; index < _nodes.size(); ++index) {
        if (_nodes[index].object == object) {
            return index;
        }
    }
    return -1;
}

QList<int> SceneAccessTree::controls() const
{
    QList<int> found;
    for (int root : _roots) {
        collectControls(root, found);
    }
    return found;
}

void SceneAccessTree::collectControls(int index, QList<int>& into) const
{
    const Node& node = _nodes[index];
    // A disabled control is skipped, but its children are still searched.
    if (isControl(node.role) && !node.disabled) {
        into << index;
    }
    for (int child : node.children) {
        collectControls(child, into);
    }
}

// This set decides who can take focus, offer actions and be named apart from an enclosing control,
// so a role added here changes all three.
bool SceneAccessTree::isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

QString SceneAccessTree::nameOf(const QGraphicsObject* object, QAccessible::Role role)
{
    if (!object) {
        return QString();
    }
    if (const AccessibleTag* tag = AccessibleTag::of(object)) {
        const QString name = tag->name();
        // An empty name from the tag falls through to the texts.
        if (!name.isEmpty()) {
            return name;
        }
    }
    // A list is read row by row, not as one name.
    if (role == QAccessible::List) {
        return QString();
    }
    QList<const TextField*> texts;
    collectTexts(object, texts, true);
    std::stable_sort(texts.begin(), texts.end(), [](const TextField* a, const TextField* b) {
        const QRectF first = a->mapRectToScene(a->textRect());
        const QRectF second = b->mapRectToScene(b->textRect());
        // The tops are rounded so that tiny differences do not split a line: 9.8 and 10.2 both
        // become 10, and the left edge then sets the order.
        return std::pair(qRound(first.top()), first.left()) < std::pair(qRound(second.top()), second.left());
    });
    // A dialog is named by its first line (its title).
    if (role == QAccessible::Dialog && !texts.isEmpty()) {
        texts = {texts.first()};
    }
    QStringList parts;
    for (const TextField* text : texts) {
        parts << flat(text->text());
    }
    return parts.join(u' ');
}

QRectF SceneAccessTree::visibleRect(const QGraphicsItem* item)
{
    QRectF rect;
    if (auto* text = dynamic_cast<const TextField*>(item)) {
        // A text counts with the area of its letters, not with the whole field.
        rect = text->textRect().isEmpty() ? QRectF() : text->mapRectToScene(text->textRect());
    } else if (!item->boundingRect().isEmpty()) {
        rect = item->sceneBoundingRect();
    }
    // Children cannot show outside an item that clips them, so its own rectangle is enough.
    if (item->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape)) {
        return rect;
    }
    for (const QGraphicsItem* child : item->childItems()) {
        if (shown(child)) {
            // Grows the rectangle over children that reach outside the item, so a container
            // without a size of its own still gets one from its parts.
            rect |= visibleRect(child);
        }
    }
    // A scrolling list shows only what its window lets through.
    if (const ScrollAreas::Area* area = ScrollAreas::instance().ofContent(item->toGraphicsObject()); area && area->window) {
        rect &= area->window();
    }
    return rect;
}

QAccessibleInterface* SceneAccessTree::lastAt(const QList<int>& among, int x, int y) const
{
    // Searches from the end, so where rectangles overlap the later one in reading order wins. The
    // point is in screen coordinates, like the rectangles of the faces.
    for (auto index = among.crbegin(); index != among.crend(); ++index) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(_nodes[*index].object);
        if (face && face->rect().contains(x, y)) {
            return face;
        }
    }
    return nullptr;
}
