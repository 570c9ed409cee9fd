#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Text painted as artwork: display lettering with outline, glow and drop
// shadow, and plain wrapped body copy, in the embedded families.
class Lettering
{
public:
    struct Style
    {
        QColor fill;
        QColor outline = Qt::transparent;
        qreal outlineWidth = 0;
        QColor glow = Qt::transparent;
        qreal glowWidth = 0;
        QColor shadow = Qt::transparent;
        QPointF shadowOffset;
        qreal lineGap = 0;
    };

    // A font of the family at a pixel size in canvas units.
    static QFont font(const QString& family, int pixelSize);
    // The font made smaller, if needed, so that every line of text fits the width.
    static QFont fitted(const QFont& font, const QString& text, qreal width);
    // Display lettering: the lines of text (split at '\n') aligned in box.
    static void display(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text,
                        const QFont& font, const Style& style);
    // Body copy wrapped within box.
    static void paragraph(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text,
                          const QFont& font, const QColor& colour);
};
