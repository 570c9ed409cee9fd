#include "artwork/Lettering.h"

#include "artwork/ShapeEffects.h"
#include "platform/render/BandedPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace {

// Steps of a glow: strokes from wide and faint to narrow, which add up to a
// soft edge without an image blur (clips repaint every frame).
constexpr int GLOW_STEPS = 5;

QPainterPath linesPath(const QRectF& box, Qt::Alignment align, const QString& text, const QFont& font, qreal lineGap)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qreal pitch = metrics.height() + lineGap;
    // Cap height to descender gives optically centred lettering, which matters
    // more here than the font's full line box.
    const qreal inkHeight = metrics.capHeight() + metrics.descent() * 0.35;
    const qreal blockHeight = pitch * (lines.size() - 1) + inkHeight;

    qreal top = box.top();
    if (align & Qt::AlignVCenter) {
        top = box.center().y() - blockHeight / 2;
    } else if (align & Qt::AlignBottom) {
        top = box.bottom() - blockHeight;
    }

    QPainterPath path;
    for (int i = 0; i < lines.size(); ++i) {
        const qreal width = metrics.horizontalAdvance(lines[i]);
        qreal x = box.left();
        if (align & Qt::AlignHCenter) {
            x = box.center().x() - width / 2;
        } else if (align & Qt::AlignRight) {
            x = box.right() - width;
        }
        path.addText(QPointF(x, top + metrics.capHeight() + i * pitch), font, lines[i]);
    }
    return path;
}

}

QFont Lettering::font(const QString& family, int pixelSize)
{
    QFont result(family);
    result.setPixelSize(pixelSize);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont Lettering::fitted(const QFont& font, const QString& text, qreal width)
{
    QFont result = font;
    const QStringList lines = text.split(QLatin1Char('\n'));
    while (result.pixelSize() > 8) {
        const QFontMetricsF metrics(result);
        qreal widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        if (widest <= width) {
            break;
        }
        result.setPixelSize(result.pixelSize() - 1);
    }
    return result;
}

void Lettering::display(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text,
                        const QFont& font, const Style& style)
{
    // Made by the calling thread's fonts, as a drawing painted at once would have it.
    const QPainterPath path = BandedPainter::outline([&] { return linesPath(box, align, text, font, style.lineGap); });
    // The widest stroke, a glow's, reaches this far beyond the glyphs.
    const qreal reach = style.outlineWidth + (style.glow.alpha() ? style.glowWidth : 0);
    const QRectF glyphs = path.controlPointRect();
    const QRectF inked = glyphs.united(glyphs.translated(style.shadowOffset)).adjusted(-reach, -reach, reach, reach);
    if (!BandedPainter::reaches(painter, inked)) {
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Outline strokes are centred on the glyph edge, so they are twice as wide.
    const auto paintShape = [&](const QPainterPath& shape, const QColor& fill, const QColor& outline) {
        if (style.outlineWidth > 0) {
            painter.setPen(ShapeEffects::roundPen(outline, style.outlineWidth * 2));
            painter.drawPath(shape);
        }
        painter.fillPath(shape, fill);
    };

    if (style.glow.alpha() && style.glowWidth > 0) {
        QColor step = style.glow;
        step.setAlphaF(style.glow.alphaF() / GLOW_STEPS);
        for (int i = GLOW_STEPS; i >= 1; --i) {
            painter.setPen(ShapeEffects::roundPen(step, style.outlineWidth * 2 + style.glowWidth * 2 * i / GLOW_STEPS));
            painter.drawPath(path);
        }
    }
    if (style.shadow.alpha()) {
        paintShape(path.translated(style.shadowOffset), style.shadow, style.shadow);
    }
    paintShape(path, style.fill, style.outline.alpha() ? style.outline : style.fill);
    painter.restore();
}

void Lettering::paragraph(QPainter& painter, const QRectF& box, Qt::Alignment align, const QString& text,
                          const QFont& font, const QColor& colour)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, static_cast<int>(align) | Qt::TextWordWrap, text);
    painter.restore();
}
