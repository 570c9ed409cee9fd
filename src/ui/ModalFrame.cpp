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
    _box->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    AccessibleTag::describe(this, QAccessible::Dialog);
}

QGraphicsItem* ModalFrame::box() const
{
    return _box;
}

void ModalFrame::fitBox(qreal height, qreal centreHeight)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, _boxWidth, height), CORNER_RADIUS, CORNER_RADIUS);
    _box->setPath(shape);
    _box->setPos((AppConfig::APP_WIDTH - _boxWidth) / 2, (centreHeight - height) / 2);
}
