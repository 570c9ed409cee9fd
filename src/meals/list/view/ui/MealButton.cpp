/*
 * Draws one tab and switches it between two looks. populate() creates the parts of both looks at
 * once, and activate() and deactivate() then merely recolour the label and show or hide parts, so
 * populate() has to run before either of them. The accessible state and the look both follow
 * _active. hitRect() gives the owner a rectangle for testing points that did not arrive as a tap
 * on the tab itself.
 */
#include "meals/list/view/ui/MealButton.h"

#include "platform/access/AccessibleTag.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

namespace {
const QColor LABEL_ACTIVE(0x3A, 0x3A, 0x3C);
const QColor LABEL_INACTIVE(0x9A, 0x9A, 0x9E);
const QColor HIGHLIGHT(0xF1, 0xEC, 0xF6);
const QColor DIVIDER(0xD4, 0xD2, 0xD8);
constexpr qreal DIVIDER_WIDTH = 2;
constexpr qreal LABEL_SIZE = 30;

// Returns null for an empty name, which is how a text tab ends up without images. Otherwise the
// clip is centred by its bounding size: one 40 wide in a 96 wide tab goes to x 28.
QGraphicsObject* centredImage(const QString& name, qreal width, qreal height, QGraphicsItem* parent)
{
    if (name.isEmpty()) {
        return nullptr;
    }
    QGraphicsObject* image = AssetLibrary::createClip(name, parent);
    const QSizeF size = image->boundingRect().size();
    image->setPos((width - size.width()) / 2, (height - size.height()) / 2);
    return image;
}
}

MealButton::MealButton(QGraphicsItem* parent)
    : Sprite(parent)
{
}

void MealButton::populate(const QString& text, const QString& category, qreal width, qreal height, bool active,
                          const QString& imageActive, const QString& imageInactive)
{
    // A repeated call starts from an empty tab. Every part pointer is assigned anew below, the
    // image pointers possibly to null.
    removeChildren();
    _category = category;
    // The image tab is the favourites tab.
    AccessibleTag::describe(this, QAccessible::PageTab, text.isEmpty() ? QStringLiteral("Favorites") : text)
        ->setStateSource([this] {
            // _active is read when the state is asked for, not copied here, so later calls of
            // activate() and deactivate() need not update the tag.
            QAccessible::State state;
            state.selectable = true;
            state.selected = _active;
            return state;
        });

    _highlight = new QGraphicsRectItem(0, 0, width, height, this);
    _highlight->setPen(Qt::NoPen);
    _highlight->setBrush(HIGHLIGHT);

    QPainterPath triangle;
    // The triangle hangs below the tab's own height: for a tab 160 by 81 it runs from (64, 81) to
    // (96, 81) with its tip at (80, 97).
    triangle.moveTo(width / 2 - POINTER_WIDTH / 2, height);
    triangle.lineTo(width / 2 + POINTER_WIDTH / 2, height);
    triangle.lineTo(width / 2, height + POINTER_HEIGHT);
    triangle.closeSubpath();
    _pointer = new QGraphicsPathItem(triangle, this);
    _pointer->setPen(Qt::NoPen);
    _pointer->setBrush(HIGHLIGHT);

    _divider = new QGraphicsRectItem(width - DIVIDER_WIDTH, 0, DIVIDER_WIDTH, height, this);
    _divider->setPen(Qt::NoPen);
    _divider->setBrush(DIVIDER);

    _label = new TextField(this);
    _label->setFont(QStringLiteral("HelveticaNeueBold"), LABEL_SIZE, true);
    _label->setAlign(TextField::Align::Center);
    _label->setWidth(width);
    _label->setText(text);
    _label->setY((height - _label->textHeight()) / 2);

    _imageActive = centredImage(imageActive, width, height, this);
    _imageInactive = centredImage(imageInactive, width, height, this);

    // Paints nothing and serves as the area reported by hitRect(). It grows upwards only: at
    // height 81 it spans y -20 to 81, leaving out the pointer below.
    _hitArea = new QGraphicsRectItem(0, -HIT_REACH, width, height + HIT_REACH, this);
    _hitArea->setPen(Qt::NoPen);
    _hitArea->setBrush(Qt::NoBrush);

    if (active) {
        activate();
    } else {
        deactivate();
    }
}

void MealButton::activate()
{
    _active = true;
    _label->setColor(LABEL_ACTIVE);
    _highlight->setVisible(true);
    _pointer->setVisible(true);
    _divider->setVisible(false);
    // Text tabs have no images, so both pointers are checked here and in deactivate().
    if (_imageActive) {
        _imageActive->setVisible(true);
    }
    if (_imageInactive) {
        _imageInactive->setVisible(false);
    }
}

void MealButton::deactivate()
{
    _active = false;
    _label->setColor(LABEL_INACTIVE);
    _highlight->setVisible(false);
    _pointer->setVisible(false);
    _divider->setVisible(true);
    if (_imageActive) {
        _imageActive->setVisible(false);
    }
    if (_imageInactive) {
        _imageInactive->setVisible(true);
    }
}

QRectF MealButton::hitRect() const
{
    // Before populate() this is an empty rectangle, which contains no point. Afterwards it
    // includes the tab's position: a tab 120 by 81 placed at x 160 gives x 160 to 280 and y -20 to
    // 81.
    return _hitArea ? mapRectToParent(_hitArea->rect()) : QRectF();
}
