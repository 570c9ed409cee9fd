#pragma once

#include <QList>

// Orders records by their sort positions, as lists built from the remote
// document need: ascending position, gaps closed, the later record winning
// when two share a position, negative positions left out. Positions may be any
// 32-bit value; the work depends only on the number of records.
class SortPositionOrder
{
public:
    // The indices (into positions) of the first `limit` records to show, in display order.
    static QList<int> indicesInOrder(const QList<int>& positions, qsizetype limit);
};
