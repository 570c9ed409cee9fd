/*
 * Turns the cached home content into an ordered, limited list of buttons, read afresh on each
 * call.
 */
#include "home/HomeScreenModel.h"

#include "app/constants/AppScreenName.h"
#include "app/model/RemoteContentBounds.h"
#include "app/model/RemoteManager.h"
#include "utils/SortPositionOrder.h"

#include <QJsonArray>

QString HomeScreenModel::screenName() const
{
    return AppScreenName::HOME;
}

QList<HomeButton> HomeScreenModel::getButtons() const
{
    QList<HomeButton> records;
    QList<int> positions;
    const QJsonArray home = RemoteManager::getInstance().homeData().toArray();
    for (const QJsonValue& record : home) {
        if (record.isObject()) {
            records.append(HomeButton(record));
            // Appended together with the record, so an index into positions is also valid in
            // records; entries that are not objects are skipped in both.
            positions.append(records.last().sort());
        }
    }
    QList<HomeButton> buttons;
    for (int index : SortPositionOrder::indicesInOrder(positions, RemoteContentBounds::MAX_HOME_BUTTONS)) {
        buttons.append(records[index]);
    }
    return buttons;
}
