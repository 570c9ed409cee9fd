/*
 * Puts a half-transparent black veil under a white rounded box that subclasses fill through box().
 * They call fitBox() once the height of their content is known.
 */
#include "ui/ModalFrame.h"

#include "app/constants/AppConfig.h"
#include "platform/access/AccessibleTag.h"
#include "utils/ResizeUtils.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

ModalFrame::ModalFrame(qreal boxWidth, QGraphicsItem* parent)
    : Sprite(parent)
    , _boxWidth(boxWidth)
{
    auto* veil = new QGraphicsRectItem(ResizeUtils::canvasRect(), this);
    veil->setPen(Qt::NoPen);
    veil->setBrush(QColor(0, 0, 0, 128));

    _box = new QGraphicsPathItem(this);
    _box->setPen(Qt::NoPen);
    _box->setBrush(Qt::white);
    // Children are clipped to the box's path, which is empty until fitBox() sets it, so no content
    // shows before that call.
    _box->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    AccessibleTag::describe(this, QAccessible::Dialog);
}

QGraphicsItem* ModalFrame::box() const
{
    return _box;
}

void ModalFrame::fitBox(qreal height, Placement placement)
{
    _placement = placement;
    const qreal visibleHeight = AppConfig::BOUNDS_RECT.height();
    // With a visible height of 1000 and a box 400 high, Centred gives y 300, while AboveKeyboard
    // centres within 600 and gives y 100.
    const qreal centreHeight = placement == Placement::Centred ? visibleHeight : visibleHeight * KEYBOARD_FREE_SHARE;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, _boxWidth, height), CORNER_RADIUS, CORNER_RADIUS);
    _box->setPath(shape);
    _box->setPos((AppConfig::APP_WIDTH - _boxWidth) / 2, (centreHeight - height) / 2);
}
