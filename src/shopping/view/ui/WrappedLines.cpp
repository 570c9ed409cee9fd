/*
 * Lays the text out off screen with Qt's text layout and collects the natural width of each line
 * until no text is left.
 */
#include "shopping/view/ui/WrappedLines.h"

#include <QFont>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <cmath>

QList<qreal> WrappedLines::widths(const QString& text, const QString& family, qreal pixelSize, qreal width)
{
    QFont font;
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setFamily(family);
    // Qt needs a whole pixel size above 0: 24.6 becomes 25 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<qreal> result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line is measured, because it decides where the line
        // breaks and the next one starts.
        line.setLineWidth(width);
        result << line.naturalTextWidth();
    }
    layout.endLayout();
    return result;
}
