/*
 * A map keyed by position sorts and settles duplicates in one pass: positions 5, 0, 5, -1 give
 * indices 1, 2.
 */
#include "utils/SortPositionOrder.h"

#include <algorithm>
#include <map>

QList<int> SortPositionOrder::indicesInOrder(const QList<int>& positions, qsizetype limit)
{
    std::map<int, int> byPosition;
    for (int index = 0; index < positions.size(); ++index) {
        if (positions[index] >= 0) {
            byPosition[positions[index]] = index;
        }
    }
    QList<int> indices;
    indices.reserve(std::min(qsizetype(byPosition.size()), std::max<qsizetype>(limit, 0)));
    // A zero or negative limit ends the loop before its first step.
    for (auto entry = byPosition.cbegin(); entry != byPosition.cend() && indices.size() < limit; ++entry) {
        indices.append(entry->second);
    }
    return indices;
}
