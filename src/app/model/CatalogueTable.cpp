/*
 * Splits tab-separated text in one forward scan into a flat list of views. Each row kept adds
 * exactly the fixed number of cells, which is what lets cell() find one by multiplying.
 */
#include "app/model/CatalogueTable.h"

CatalogueTable::CatalogueTable(QStringView text, int cellCount)
    : _cellCount(qMax(cellCount, 0))
{
    if (_cellCount == 0) {
        return;
    }
    // Cells average well over four characters.
    _cells.reserve(size_t(text.size() / 4 + _cellCount));
    // One pass over the characters: cells are short, so a plain scan beats
    // repeated searches.
    const char16_t* const end = text.utf16() + text.size();
    const char16_t* lineStart = text.utf16();
    while (lineStart < end) {
        int column = 0;
        const char16_t* cellStart = lineStart;
        const char16_t* c = lineStart;
        for (; c < end && *c != u'\n'; ++c) {
            if (*c == u'\t') {
                if (column < _cellCount) {
                    _cells.emplace_back(cellStart, c - cellStart);
                }
                ++column;
                cellStart = c + 1;
            }
        }
        // The comparison comes first so that c[-1] is read only when this cell has a character.
        const char16_t* cellEnd = (c > cellStart && c[-1] == u'\r') ? c - 1 : c;
        const QStringView lastCell(cellStart, cellEnd - cellStart);
        lineStart = c + 1;
        // A line holding only tabs has a column count above 0, so it is kept as a row of empty
        // cells.
        if (column == 0 && lastCell.trimmed().isEmpty()) {
            continue;
        }
        // With three columns, "a\tb" gives a, b and an empty cell, while "a\tb\tc\td" gives a, b
        // and c.
        if (column < _cellCount) {
            _cells.push_back(lastCell);
            ++column;
        }
        for (; column < _cellCount; ++column) {
            _cells.emplace_back();
        }
    }
}

QString CatalogueTable::sharedText(QStringView cell, const QStringList& common)
{
    for (const QString& value : common) {
        if (value.size() == cell.size() && value == cell) {
            return value;
        }
    }
    return cell.toString();
}
