#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A tab-separated table split into rows of a fixed number of cells. Cells are
// views into the text, which must outlive the table; building copies only
// what it keeps. Missing cells read as empty and extra cells are dropped, so a
// damaged row can never be read out of bounds. Blank lines are skipped.
class CatalogueTable
{
public:
    // Splits text (lines ending in "\n" or "\r\n") into rows of cellCount cells.
    CatalogueTable(QStringView text, int cellCount);

    // Number of rows (header included, if the table has one).
    qsizetype rowCount() const { return _cellCount ? qsizetype(_cells.size()) / _cellCount : 0; }
    // One cell, exactly as written (trailing spaces kept).
    QStringView cell(qsizetype row, int column) const { return _cells[row * _cellCount + column]; }

    // The cell as text, sharing the entry of `common` that it equals, so the
    // few repeated values (types, units) are not allocated once per row.
    static QString sharedText(QStringView cell, const QStringList& common);

private:
    int _cellCount;
    std::vector<QStringView> _cells;
};
