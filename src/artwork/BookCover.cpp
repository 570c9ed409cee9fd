/*
 * Paints a closed book, scaled and centred in a given box. paint() sets up the sheet's
 * coordinates, then draws the page block and lays the cover over it. Within the cover the order
 * also matters: board, halo and spine come first, then the titles, the emblem, the ribbon and last
 * the light on the hinge, each over what lies beneath.
 */
#include "artwork/BookCover.h"

#include "artwork/ArtPalette.h"
#include "artwork/FoodMotifs.h"
#include "artwork/Lettering.h"
#include "artwork/ShapeEffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The book is designed on a 420 x 548 sheet and scaled to the box.
constexpr qreal SHEET_WIDTH = 420;
constexpr qreal SHEET_HEIGHT = 548;
// Spans x 8 to 400 and y 6 to 522, which leaves room on the sheet at the right and bottom for the
// page edges and shadows.
const QRectF COVER(8, 6, 392, 516);
constexpr qreal SPINE = 30;

void pages(QPainter& painter)
{
    QPainterPath block;
    // The block reaches x 412 and y 530, so 12 units show beyond the cover's right edge and 8
    // below it; the cover hides the rest.
    block.addRoundedRect(QRectF(COVER.left() + 14, COVER.top() + 10, COVER.width() - 2, COVER.height() - 2), 8, 8);
    ShapeEffects::softShadow(painter, block, QPointF(4, 10), QColor(30, 20, 40, 110), 12);
    painter.fillPath(block, QColor(0xF7, 0xF1, 0xE3));
    painter.setPen(QPen(QColor(0xD9, 0xCF, 0xBA), 1.2));
    // The lines suggest single sheets. The upright ones run from x 409.4 in to 401.6, all clear of
    // the cover's edge at 400. The lowest of the level ones is at y 527.4 and the fourth, at
    // 519.6, ends up under the cover.
    for (int i = 1; i <= 4; ++i) {
        const qreal inset = i * 2.6;
        painter.drawLine(QPointF(COVER.right() + 12 - inset, COVER.top() + 18), QPointF(COVER.right() + 12 - inset, COVER.bottom() + 2));
        painter.drawLine(QPointF(COVER.left() + 34, COVER.bottom() + 8 - inset), QPointF(COVER.right() + 8, COVER.bottom() + 8 - inset));
    }
}

void cover(QPainter& painter)
{
    QPainterPath board;
    board.addRoundedRect(COVER, 10, 10);
    QLinearGradient face(COVER.topLeft(), COVER.bottomRight());
    face.setColorAt(0, QColor(0x84, 0x55, 0xB4));
    face.setColorAt(0.55, ArtPalette::PURPLE);
    face.setColorAt(1, ArtPalette::PURPLE_DARK);
    painter.fillPath(board, face);

    // A faint burst behind the emblem.
    painter.save();
    // The clip keeps the halo and the square-cornered spine inside the board's rounded corners. It
    // has to end with the restore() below, because the ribbon sticks out past the board.
    painter.setClipPath(board);
    // Half the spine's width is added to centre the emblem on the front face: 204 + 15 = 219,
    // midway between the spine's edge at 38 and the cover's edge at 400.
    const QPointF emblem(COVER.center().x() + SPINE / 2, 336);
    QRadialGradient halo(emblem, 230);
    halo.setColorAt(0, QColor(255, 255, 255, 70));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(COVER, halo);

    QRectF spine(COVER.left(), COVER.top(), SPINE, COVER.height());
    QLinearGradient spineShade(spine.topLeft(), spine.topRight());
    spineShade.setColorAt(0, QColor(0x2C, 0x0E, 0x48));
    spineShade.setColorAt(0.7, QColor(0x4A, 0x22, 0x70));
    spineShade.setColorAt(1, QColor(0x8E, 0x64, 0xBC));
    painter.fillRect(spine, spineShade);
    painter.restore();

    const qreal textLeft = COVER.left() + SPINE;
    // A band of no height that fixes just the left and right limits. Adding the same amount to its
    // top and bottom moves it down, so each title line below sets its own y: 44, 86 and 164.
    const QRectF textBand(textLeft, 0, COVER.right() - textLeft, 0);
    Lettering::Style small;
    small.fill = ArtPalette::GREEN_LIGHT;
    QFont theFont = Lettering::font(ArtPalette::TEXT_BOLD_FONT, 24);
    theFont.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    Lettering::display(painter, textBand.adjusted(0, 44, 0, 44), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("THE"), theFont, small);

    Lettering::Style title;
    title.fill = ArtPalette::PAPER;
    title.shadow = QColor(0x24, 0x08, 0x40, 150);
    title.shadowOffset = QPointF(0, 5);
    Lettering::display(painter, textBand.adjusted(0, 86, 0, 86), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("Plumleaf"), Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 78), title);
    // Only the fill changes; the second title line keeps the shadow set above.
    title.fill = QColor(0xCD, 0xE8, 0x7A);
    Lettering::display(painter, textBand.adjusted(0, 164, 0, 164), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("Diva"), Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 100), title);

    // Emblem: a plum on a green plate ringed with leaves.
    QPainterPath plate;
    plate.addEllipse(emblem, 92, 92);
    ShapeEffects::softShadow(painter, plate, QPointF(0, 6), QColor(20, 0, 40, 90), 10);
    // The light centre sits 30 up and 30 left of the plate's middle. The far rim is about 42 + 92
    // = 134 away, inside the radius of 140, so the shading runs across the whole plate.
    QRadialGradient plateFill(emblem - QPointF(30, 30), 140);
    plateFill.setColorAt(0, QColor(0xE7, 0xF6, 0xBE));
    plateFill.setColorAt(1, ArtPalette::GREEN_MID);
    painter.fillPath(plate, plateFill);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 4));
    // Without this the ring would be filled with whatever brush the painter holds and cover the
    // plate.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(emblem, 84, 84);
    // The leaves go on before the plum, which is painted over them.
    FoodMotifs::leaf(painter, emblem + QPointF(-40, 50), 70, 160, ArtPalette::LEAF_DARK.lighter(120));
    FoodMotifs::leaf(painter, emblem + QPointF(40, 50), 70, 20, ArtPalette::LEAF);
    FoodMotifs::plum(painter, emblem + QPointF(0, 16), 52);

    // The "DIET" ribbon across the lower cover.
    const qreal ribbonY = 446;
    QPainterPath ribbon;
    // Runs from x 32, a little way onto the spine, to x 406, just past the board. The point at x
    // 390, halfway down, cuts the notch of the right end.
    ribbon.moveTo(textLeft - 6, ribbonY);
    ribbon.lineTo(COVER.right() + 6, ribbonY);
    ribbon.lineTo(COVER.right() - 10, ribbonY + 25);
    ribbon.lineTo(COVER.right() + 6, ribbonY + 50);
    ribbon.lineTo(textLeft - 6, ribbonY + 50);
    ribbon.closeSubpath();
    ShapeEffects::softShadow(painter, ribbon, QPointF(0, 4), QColor(20, 0, 40, 100), 6);
    ShapeEffects::fillVertical(painter, ribbon, ArtPalette::GREEN_MID, ArtPalette::GREEN);
    Lettering::Style ribbonText;
    ribbonText.fill = ArtPalette::PAPER;
    ribbonText.shadow = QColor(0x2F, 0x45, 0x05, 150);
    ribbonText.shadowOffset = QPointF(0, 2);
    QFont ribbonFont = Lettering::font(ArtPalette::DISPLAY_BLACK_FONT, 34);
    ribbonFont.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    // This box starts at the spine's edge, not at the ribbon's, so the word is centred on x 219
    // like the emblem.
    Lettering::display(painter, QRectF(textLeft, ribbonY, COVER.right() - textLeft, 50), Qt::AlignCenter,
                       QStringLiteral("DIET"), ribbonFont, ribbonText);

    // The hinge where the spine meets the board catches the light.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // Drawn last, so the line at x 39 also crosses the ribbon.
    painter.drawLine(QPointF(COVER.left() + SPINE + 1, COVER.top() + 6), QPointF(COVER.left() + SPINE + 1, COVER.bottom() - 6));
    painter.setPen(Qt::NoPen);
}

}

void BookCover::paint(QPainter& painter, const QRectF& box)
{
    // The smaller ratio keeps the proportions and fits both sides. A box of 210 x 548 gives
    // min(0.5, 1) = 0.5, so the book's sheet takes 210 x 274 with 137 free above and below.
    const qreal scale = std::min(box.width() / SHEET_WIDTH, box.height() / SHEET_HEIGHT);
    painter.save();
    // The shift comes before the scaling, so it is measured in the box's units and puts the
    // sheet's origin at its scaled top left corner.
    painter.translate(box.center().x() - SHEET_WIDTH * scale / 2, box.center().y() - SHEET_HEIGHT * scale / 2);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    pages(painter);
    cover(painter);
    painter.restore();
}
