#pragma once

#include "platform/render/PaintCache.h"

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

// A text display object laid out by Qt's text layout, so wrapped text reports its
// real line count and size. Without a fixed width the field is as wide as its text;
// with one, lines are aligned (and, with word wrap, broken) within that width.
// Line breaks ("\n", "\r", "\r\n") start new lines only in a multiline field.
// The drawn text is kept as device pixels until it changes: large glyphs are drawn as
// paths, far too slow to draw again on every frame of a slide or a scroll.
class TextField : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Align
    {
        Left,
        Center,
        Right,
    };

    explicit TextField(QGraphicsItem* parent = nullptr);
    ~TextField() override;

    // The font: an embedded family at a size in canvas units, optionally bold.
    void setFont(const QString& family, qreal pixelSize, bool bold = false);
    void setColor(const QColor& color);
    QColor color() const { return _color; }
    void setText(const QString& text);
    QString text() const { return _text; }
    // A fixed width in units; 0 makes the field as wide as its text.
    void setWidth(qreal width);
    // Breaks lines between words at the fixed width.
    void setWordWrap(bool wrap);
    // Starts a new line at every line break of the text.
    void setMultiline(bool multiline);
    void setAlign(Align align);
    // Extra space between lines, in units.
    void setLeading(qreal leading);
    // Ends a single line that is wider than the fixed width with an ellipsis at that width,
    // so no text draws (or keeps pixels) beyond its box. text() stays the whole text.
    void setElide(bool elide);

    // The width of the widest line, the height of all lines, and their number.
    qreal textWidth() const { return _textWidth; }
    qreal textHeight() const { return _textHeight; }
    int numLines() const { return _numLines; }
    // The field's box: its fixed width (or the text width) by the text height.
    qreal width() const;
    qreal height() const { return _textHeight; }

    // Where the lines are drawn (their natural rectangles), in the field's units; empty without text.
    QRectF textRect() const;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void relayout();
    void changed();

    QString _text;
    QFont _font;
    QColor _color = Qt::black;
    qreal _width = 0;
    bool _wordWrap = false;
    bool _multiline = false;
    Align _align = Align::Left;
    qreal _leading = 0;
    bool _elide = false;

    std::vector<std::unique_ptr<QTextLayout>> _paragraphs;
    qreal _textWidth = 0;
    qreal _textHeight = 0;
    int _numLines = 0;
    PaintCache _pixels;
};
