#include "app/model/CatalogueTable.h"

CatalogueTable::CatalogueTable(QStringView text, int cellCount)
    : _cellCount(qMax(cellCount, 0))
{
    if (_cellCount == 0) {
        return;
    }
    _cells.reserve(text.count(u'\n') * _cellCount + _cellCount);
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        lineStart = lineEnd + 1;
        if (line.trimmed().isEmpty()) {
            continue;
        }
        int column = 0;
        qsizetype cellStart = 0;
        while (column < _cellCount) {
            const qsizetype tab = line.indexOf(u'\t', cellStart);
            if (tab < 0) {
                _cells.append(line.sliced(qMin(cellStart, line.size())));
                ++column;
                break;
            }
            _cells.append(line.sliced(cellStart, tab - cellStart));
            ++column;
            cellStart = tab + 1;
        }
        for (; column < _cellCount; ++column) {
            _cells.append(QStringView());
        }
    }
}
