/*
 * Lays text out as one QTextLayout per paragraph and paints those layouts through a cache of
 * pixels. Setters that affect geometry store their value and run relayout, which rebuilds all
 * lines and measures from scratch and ends in changed; the colour goes to changed directly, as it
 * moves nothing. The layouts carry their final line positions, so measuring and painting only read
 * them.
 */
#include "platform/render/TextField.h"

#include "platform/render/FilterEffect.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {
// Lines wider than any canvas; a field without a fixed width never wraps.
constexpr qreal UNBOUNDED = 1e6;
}

TextField::TextField(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
    // Unhinted metrics scale evenly with the canvas, whatever the device's pixels.
    _font.setHintingPreference(QFont::PreferNoHinting);
    relayout();
}

TextField::~TextField() = default;

void TextField::setFont(const QString& family, qreal pixelSize, bool bold)
{
    _font.setFamily(family);
    // QFont takes whole pixel sizes above zero: 12.6 becomes 13, and 0.3 becomes 1.
    _font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    _font.setBold(bold);
    relayout();
}

void TextField::setColor(const QColor& color)
{
    _color = color;
    changed();
}

void TextField::setText(const QString& text)
{
    _text = text;
    relayout();
}

void TextField::setWidth(qreal width)
{
    // A negative width becomes 0, which means no fixed width.
    _width = std::max<qreal>(0, width);
    relayout();
}

void TextField::setWordWrap(bool wrap)
{
    _wordWrap = wrap;
    relayout();
}

void TextField::setMultiline(bool multiline)
{
    _multiline = multiline;
    relayout();
}

void TextField::setAlign(Align align)
{
    _align = align;
    relayout();
}

void TextField::setLeading(qreal leading)
{
    _leading = leading;
    relayout();
}

void TextField::setElide(bool elide)
{
    _elide = elide;
    relayout();
}

qreal TextField::width() const
{
    return _width > 0 ? _width : _textWidth;
}

void TextField::relayout()
{
    // Has to come before the lines and measures change, since boundingRect is worked out from them
    // and the scene must still find the item at its old bounds.
    prepareGeometryChange();
    _paragraphs.clear();
    _textWidth = 0;
    _textHeight = 0;
    _numLines = 0;
    if (_text.isEmpty()) {
        changed();
        return;
    }

    // The pair stands first so that "\r\n" counts as one break; matched singly it would leave an
    // extra blank line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList paragraphs;
    if (_multiline) {
        paragraphs = _text.split(breaks);
    } else {
        paragraphs << QString(_text).replace(breaks, QStringLiteral(" "));
    }

    QTextOption option;
    const bool wraps = _wordWrap && _width > 0;
    // Cutting needs a fixed width and lines that do not wrap. Each paragraph is cut by itself, and
    // only in these local copies.
    if (_elide && !wraps && _width > 0) {
        const QFontMetricsF metrics(_font);
        for (QString& paragraph : paragraphs) {
            paragraph = metrics.elidedText(paragraph, Qt::ElideRight, _width);
        }
    }
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    const qreal lineWidth = _width > 0 ? _width : UNBOUNDED;

    qreal y = 0;
    for (const QString& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, _font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        // An empty paragraph still gives one line, so blank lines in the text keep their height.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            // Leading goes between lines, across paragraphs too, but not above the first: three
            // lines of 20 with a leading of 5 end at 70.
            if (_numLines > 0) {
                y += _leading;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            _textWidth = std::max(_textWidth, line.naturalTextWidth());
            ++_numLines;
        }
        layout->endLayout();
        _paragraphs.push_back(std::move(layout));
    }
    _textHeight = y;

    // Align each line within the box now that the box width is known.
    const qreal boxWidth = width();
    for (const auto& layout : _paragraphs) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            // In a box of 200 a line of 150 leaves 50 free, so it starts at 25 when centred and at
            // 50 when right-aligned. A line wider than the box gives a negative start.
            const qreal free = boxWidth - line.naturalTextWidth();
            qreal x = 0;
            if (_align == Align::Center) {
                x = free / 2;
            } else if (_align == Align::Right) {
                x = free;
            }
            line.setPosition(QPointF(x, line.y()));
        }
    }
    changed();
}

void TextField::changed()
{
    _pixels.invalidate();
    // A glow around the text follows the new text even in a picture taken right away.
    if (auto* filter = qobject_cast<FilterEffect*>(graphicsEffect())) {
        filter->invalidate();
    }
    update();
}

QRectF TextField::textRect() const
{
    QRectF lines;
    for (const auto& layout : _paragraphs) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect();
            // Blank lines have no width and are left out, so they do not stretch the area.
            if (line.width() > 0) {
                lines = lines.isEmpty() ? line : lines | line;
            }
        }
    }
    return lines;
}

QRectF TextField::boundingRect() const
{
    QRectF box(0, 0, width(), _textHeight);
    for (const auto& layout : _paragraphs) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            // Lines can reach outside the box: one of 260 centred in 200 runs from -30 to 230.
            // Without this union those ends would lie outside the bounds the scene repaints.
            box |= layout->lineAt(i).naturalTextRect();
        }
    }
    return box;
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_paragraphs.empty()) {
        return;
    }
    // The painted area is the same boundingRect the scene knows, overhanging lines included.
    _pixels.draw(painter, boundingRect(), [this](QPainter& canvas) {
        canvas.setPen(_color);
        for (const auto& layout : _paragraphs) {
            layout->draw(&canvas, QPointF(0, 0));
        }
    });
}
