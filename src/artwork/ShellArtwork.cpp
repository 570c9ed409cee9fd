#include "artwork/ShellArtwork.h"

#include "artwork/ArtPalette.h"
#include "artwork/Artwork.h"
#include "artwork/ShapeEffects.h"
#include "artwork/Sunburst.h"
#include "utils/ResizeUtils.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The background is raised 40 device pixels behind the screens: 40 units at full
// scale, up to 120 on screens a third as wide as the canvas. The burst is designed on
// the canvas and carries on down to the bottom of the tallest phones.
const QSizeF BURST_SIZE(640, 1136 + 120);
const QSizeF BURST_EXTENT(640, ResizeUtils::TALLEST_CANVAS_HEIGHT + 120);
const QSizeF BACK_BUTTON_SIZE(28, 52);
const QSizeF NEXT_ICON_SIZE(16, 26);
// Rows end at x 611 and the icon starts at x 589.
const QSizeF DEPART_ICON_SIZE(22, 22);

void paintBurst(QPainter& painter)
{
    Sunburst::paint(painter, QRectF(QPointF(0, 0), BURST_SIZE), QRectF(QPointF(0, 0), BURST_EXTENT), QPointF(320, 300),
                    Sunburst::green());
}

void paintBackButton(QPainter& painter)
{
    // A soft dark edge keeps the white chevron crisp on the purple bar.
    const QPointF edge(0, 1.5);
    ShapeEffects::strokeChevron(painter, QPointF(21, 8) + edge, QPointF(7, 26) + edge, QPointF(21, 44) + edge,
                                ShapeEffects::roundPen(ArtPalette::translucent(ArtPalette::PURPLE_GLOW, 90), 9));
    ShapeEffects::strokeChevron(painter, QPointF(21, 8), QPointF(7, 26), QPointF(21, 44),
                                ShapeEffects::roundPen(Qt::white, 6));
}

void paintNextIcon(QPainter& painter)
{
    ShapeEffects::strokeChevron(painter, QPointF(4, 3), QPointF(12.5, 13), QPointF(4, 23),
                                ShapeEffects::roundPen(ArtPalette::ICON_GREY, 3.4));
}

void paintDepartIcon(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ShapeEffects::roundPen(ArtPalette::ICON_GREY, 2.6));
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
    Artwork::add(QStringLiteral("BackgroundGreenBurst_spr"), BURST_EXTENT, paintBurst);
    Artwork::add(QStringLiteral("BackButton_bm"), BACK_BUTTON_SIZE, paintBackButton);
    Artwork::add(QStringLiteral("NextIcon_spr"), NEXT_ICON_SIZE, paintNextIcon);
    Artwork::add(QStringLiteral("DepartIcon_spr"), DEPART_ICON_SIZE, paintDepartIcon);
}
