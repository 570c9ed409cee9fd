#pragma once

#include <QList>
#include <QString>

// The widths of the lines a text wraps into, laid out as a word-wrapped
// TextField of the same font and width lays it out (the field itself does not
// tell where its lines end).
class WrappedLines
{
public:
    // One width per line, top to bottom.
    static QList<qreal> widths(const QString& text, const QString& family, qreal pixelSize, qreal width);
};
