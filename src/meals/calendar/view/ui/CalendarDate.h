#pragma once

#include "platform/render/Sprite.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QGraphicsEllipseItem;
class QGraphicsRectItem;
class TextField;

// One date cell of a calendar page: a day-of-month number centred in a column a
// seventh of the page wide, in one of three looks, over a transparent hit area.
// The selected look puts a filled circle behind a bold white number.
class CalendarDate : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 640.0 / 7;
    static constexpr qreal TEXT_SIZE = 36;
    static constexpr qreal CIRCLE_RADIUS = 35;
    static inline const QString FORMAT_NORMAL = QString();
    static inline const QString FORMAT_SELECTED = QStringLiteral("Selected");
    static inline const QString FORMAT_DISABLED = QStringLiteral("Disabled");
    static inline const QColor CIRCLE_COLOR{0x33, 0x99, 0xCC};

    // Applies the selected look and puts the circle behind the number.
    virtual void select();
    // Restores the normal look and removes the circle.
    virtual void deselect();

    // The look shown: FORMAT_NORMAL, FORMAT_SELECTED or FORMAT_DISABLED.
    const QString& look() const { return _look; }
    bool isSelected() const { return _look == FORMAT_SELECTED; }
    // The number shown.
    QString numberText() const;
    // The colour of the number shown.
    QColor numberColor() const;

protected:
    // disabledColor: the grey of the disabled look; hitArea: in the cell's units,
    // the number's top being y 0.
    CalendarDate(const QColor& disabledColor, const QRectF& hitArea, QGraphicsItem* parent);
    // Shows the day number in a look; any look but the selected one removes the circle.
    void showNumber(int day, const QString& look);

private:
    void applyLook(const QString& look);

    QColor _disabledColor;
    QString _look = FORMAT_NORMAL;
    TextField* _number;
    QGraphicsEllipseItem* _circle;
    QGraphicsRectItem* _hitArea;
};
