/*
 * Supplies the contents of the More screen: links read from the cached remote data, and a fixed
 * table of data rows. getLinks() parses afresh on every call, so it reflects the data cached at
 * that moment.
 */
#include "more/MoreScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/RemoteContentBounds.h"
#include "app/model/RemoteManager.h"
#include "utils/SortPositionOrder.h"

#include <QJsonArray>

MoreScreenModel::MoreScreenModel()
    : _remote(RemoteManager::getInstance())
{
}

QString MoreScreenModel::screenName() const
{
    return AppScreenName::MORE;
}

std::vector<MoreLink> MoreScreenModel::getLinks() const
{
    // Anything but a JSON array becomes an empty array here, which leads to an empty result.
    const QJsonArray records = _remote.moreData().toArray();
    std::vector<MoreLink> all;
    QList<int> positions;
    all.reserve(records.size());
    for (const QJsonValue& record : records) {
        all.emplace_back(record);
        positions.append(all.back().sort());
    }
    std::vector<MoreLink> links;
    // Positions and links share their indices, so the order found for one picks from the other:
    // positions 2, 0, 1 give indices 1, 2, 0. The limit caps how many links are taken.
    for (int index : SortPositionOrder::indicesInOrder(positions, RemoteContentBounds::MAX_MORE_LINKS)) {
        links.push_back(all[index]);
    }
    return links;
}

const std::vector<MoreScreenModel::DataRow>& MoreScreenModel::dataRows()
{
    static const std::vector<DataRow> rows = {
        {EXPORT_ROW, DataTask::ExportMealPlan},
        {BACKUP_ROW, DataTask::BackUp},
        {RESTORE_ROW, DataTask::Restore},
    };
    return rows;
}
