#include "utils/SortPositionOrder.h"

#include <map>

QList<int> SortPositionOrder::indicesInOrder(const QList<int>& positions)
{
    std::map<int, int> byPosition;
    for (int index = 0; index < positions.size(); ++index) {
        if (positions[index] >= 0) {
            byPosition[positions[index]] = index;
        }
    }
    QList<int> indices;
    indices.reserve(int(byPosition.size()));
    for (const auto& entry : byPosition) {
        indices.append(entry.second);
    }
    return indices;
}
