#include "artwork/ShellArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/Sunburst.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The background is raised 40 device pixels behind the screens: 40 units at full
// scale, up to 120 on screens a third as wide as the canvas.
const QSizeF BURST_SIZE(640, 1136 + 120);
const QSizeF BACK_BUTTON_SIZE(28, 52);
const QSizeF NEXT_ICON_SIZE(16, 26);
// Rows end at x 611 and the icon starts at x 589.
const QSizeF DEPART_ICON_SIZE(22, 22);

void paintBurst(QPainter& painter)
{
    Sunburst::paint(painter, QRectF(QPointF(0, 0), BURST_SIZE), QPointF(320, 300), Sunburst::green());
}

void paintBackButton(QPainter& painter)
{
    QPainterPath chevron;
    chevron.moveTo(21, 8);
    chevron.lineTo(7, 26);
    chevron.lineTo(21, 44);
    painter.setBrush(Qt::NoBrush);
    // A soft dark edge keeps the white chevron crisp on the purple bar.
    painter.setPen(QPen(ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 90), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron.translated(0, 1.5));
    painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

void paintNextIcon(QPainter& painter)
{
    QPainterPath chevron;
    chevron.moveTo(4, 3);
    chevron.lineTo(12.5, 13);
    chevron.lineTo(4, 23);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::ICON_GREY, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

void paintDepartIcon(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ArtPalette::ICON_GREY, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An open box with an arrow leaving it to the top right.
    QPainterPath box;
    box.moveTo(9, 4.5);
    box.lineTo(5.5, 4.5);
    box.quadTo(2.5, 4.5, 2.5, 7.5);
    box.lineTo(2.5, 16.5);
    box.quadTo(2.5, 19.5, 5.5, 19.5);
    box.lineTo(14.5, 19.5);
    box.quadTo(17.5, 19.5, 17.5, 16.5);
    box.lineTo(17.5, 13);
    painter.drawPath(box);
    painter.drawLine(QPointF(9.5, 12.5), QPointF(19, 3));
    QPainterPath head;
    head.moveTo(12.5, 3);
    head.lineTo(19, 3);
    head.lineTo(19, 9.5);
    painter.drawPath(head);
}

}

void ShellArtwork::registerAssets()
{
    Artwork::add(QStringLiteral("BackgroundGreenBurst_spr"), BURST_SIZE, paintBurst);
    Artwork::add(QStringLiteral("BackButton_bm"), BACK_BUTTON_SIZE, paintBackButton);
    Artwork::add(QStringLiteral("NextIcon_spr"), NEXT_ICON_SIZE, paintNextIcon);
    Artwork::add(QStringLiteral("DepartIcon_spr"), DEPART_ICON_SIZE, paintDepartIcon);
}
