/*
 * Draws one day cell from three stacked children: a circle, a number and a hit area. Each change
 * of look goes through applyLook(), which stores the look and sets the font, colour and circle to
 * match. Subclasses supply the day through showNumber().
 */
#include "meals/calendar/view/ui/CalendarDate.h"

#include "platform/Stage.h"
#include "platform/access/AccessibleTag.h"
#include "platform/render/TextField.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QPen>

namespace {
const QString REGULAR_FONT = QStringLiteral("HelveticaNeue");
const QString BOLD_FONT = QStringLiteral("HelveticaNeueBold");

// The hit area is topmost, above the number and the circle.
enum Layer
{
    CIRCLE,
    NUMBER,
    HIT_AREA,
};
}

CalendarDate::CalendarDate(const QColor& disabledColor, const QRectF& hitArea, QGraphicsItem* parent)
    : Sprite(parent)
    , _disabledColor(disabledColor)
{
    // Days of other months are shown greyed and cannot be chosen: they are left out.
    AccessibleTag::describe(this, QAccessible::Button)->setStateSource([this] {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isSelected();
        state.invisible = _look == FORMAT_DISABLED;
        return state;
    });
    _circle = new QGraphicsEllipseItem(this);
    _circle->setPen(Qt::NoPen);
    _circle->setBrush(CIRCLE_COLOR);
    _circle->setZValue(CIRCLE);
    _circle->setVisible(false);

    _number = new TextField(this);
    _number->setWidth(WIDTH);
    _number->setAlign(TextField::Align::Center);
    _number->setZValue(NUMBER);
    Stage::setMouseEnabled(_number, false);

    _hitArea = new QGraphicsRectItem(hitArea, this);
    _hitArea->setPen(Qt::NoPen);
    // Without pen or brush nothing is drawn, yet the rectangle's shape still covers its whole
    // area.
    _hitArea->setBrush(Qt::NoBrush);
    _hitArea->setZValue(HIT_AREA);

    // Comes last because it uses the number and the circle made above.
    applyLook(FORMAT_NORMAL);
}

void CalendarDate::select()
{
    applyLook(FORMAT_SELECTED);
}

void CalendarDate::deselect()
{
    applyLook(FORMAT_NORMAL);
}

QString CalendarDate::numberText() const
{
    return _number->text();
}

QColor CalendarDate::numberColor() const
{
    return _number->color();
}

void CalendarDate::showNumber(int day, const QString& look)
{
    _number->setText(QString::number(day));
    applyLook(look);
}

void CalendarDate::applyLook(const QString& look)
{
    _look = look;
    const bool selected = look == FORMAT_SELECTED;
    // The font is set before the height is measured below, as the circle's centre depends on it. A
    // text height of 44 puts the centre at y 22 and the circle from -13 to 57.
    _number->setFont(selected ? BOLD_FONT : REGULAR_FONT, TEXT_SIZE, selected);
    if (selected) {
        _number->setColor(Qt::white);
    } else {
        _number->setColor(look == FORMAT_DISABLED ? _disabledColor : QColor(Qt::black));
    }
    // The circle sits behind the number's middle.
    const QPointF centre(WIDTH / 2, _number->textHeight() / 2);
    _circle->setRect(QRectF(centre - QPointF(CIRCLE_RADIUS, CIRCLE_RADIUS), QSizeF(2 * CIRCLE_RADIUS, 2 * CIRCLE_RADIUS)));
    _circle->setVisible(selected);
}
