/*
 * Paints the banner back to front on a transparent image: card, fields, sun, leaves, then text,
 * each covering what lies beneath. The card follows WIDTH and HEIGHT, but most other positions are
 * fixed numbers for 600 x 380, so a new size means moving them too. The finished image is encoded
 * in memory, without a file.
 */
#include "SponsorPicture.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// The leaf is built along the x axis from its base and then turned. Angles run clockwise, so -90
// points straight up: -70 leans right of that and -115 left. save() and restore() keep the
// transform, pen and brush from reaching the caller.
void drawLeaf(QPainter& painter, const QPointF& base, qreal length, qreal angle, const QColor& colour)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(leaf);
    painter.setPen(QPen(colour.darker(130), 2.5));
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    painter.restore();
}
}

QByteArray SponsorPicture::png()
{
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The border is 6 wide and centred on this edge, so it reaches 3 units outwards and the inset
    // of 6 keeps it inside the image.
    const QRectF card(6, 6, WIDTH - 12, HEIGHT - 12);
    QLinearGradient sky(card.topLeft(), card.bottomLeft());
    sky.setColorAt(0, QColor(0xF4FBE6));
    sky.setColorAt(1, QColor(0xD7EFA2));
    painter.setPen(QPen(QColor(0x6F941D), 6));
    painter.setBrush(sky);
    painter.drawRoundedRect(card, 36, 36);

    // Rolling fields along the bottom.
    painter.setPen(Qt::NoPen);
    QPainterPath hills;
    hills.moveTo(card.left(), 270);
    hills.cubicTo(150, 220, 300, 300, card.right(), 240);
    hills.lineTo(card.right(), card.bottom() - 30);
    hills.quadTo(card.right(), card.bottom(), card.right() - 30, card.bottom());
    hills.lineTo(card.left() + 30, card.bottom());
    hills.quadTo(card.left(), card.bottom(), card.left(), card.bottom() - 30);
    hills.closeSubpath();
    painter.setBrush(QColor(0x8DB83A));
    painter.drawPath(hills);

    // The sun and a sprig of leaves.
    painter.setBrush(QColor(0xFFC94A));
    painter.drawEllipse(QPointF(532, 74), 38, 38);
    drawLeaf(painter, QPointF(92, 210), 86, -70, QColor(0x4C8A2A));
    drawLeaf(painter, QPointF(92, 210), 70, -25, QColor(0x6FAE3A));
    drawLeaf(painter, QPointF(92, 210), 62, -115, QColor(0x5E9E32));

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(44);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0x3E6B14));
    painter.drawText(QRectF(160, 70, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fresh Valley"));
    painter.drawText(QRectF(160, 128, 320, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Farms"));

    QFont line(QStringLiteral("Sans Serif"));
    line.setPixelSize(26);
    painter.setFont(line);
    // White is readable only on the green fields. Their upper edge stays at 270 or higher up, and
    // these lines start at 290.
    painter.setPen(Qt::white);
    painter.drawText(QRectF(card.left(), 290, card.width(), 40), Qt::AlignCenter,
                     QStringLiteral("Proud sponsor of your meal plan"));
    line.setPixelSize(20);
    painter.setFont(line);
    painter.drawText(QRectF(card.left(), 325, card.width(), 30), Qt::AlignCenter, QStringLiteral("Tap to visit us"));
    // Painting ends before the image is read for encoding.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
