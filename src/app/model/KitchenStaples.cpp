/*
 * Reads and writes a set of ingredient ids as one JSON array in the local store. No copy stays in
 * memory: a query parses the stored entry again, and a change rewrites the whole list.
 */
#include "app/model/KitchenStaples.h"

#include "app/constants/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"

#include <QJsonArray>

#include <algorithm>

namespace {
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}
}

QSet<QString> KitchenStaples::ids()
{
    const QJsonValue stored = store().value(KEY);
    if (stored.isUndefined()) {
        return {};
    }
    const QJsonArray list = stored.toArray();
    // toArray() gives an empty array for a value of another type, so isArray() is what tells
    // damage from an empty list.
    if (!stored.isArray() || std::any_of(list.begin(), list.end(), [](const QJsonValue& id) { return !id.isString(); })) {
        DebugLog::log(QStringLiteral("KitchenStaples: damaged staples ignored"));
        return {};
    }
    QSet<QString> ids;
    for (const QJsonValue& id : list) {
        ids.insert(id.toString());
    }
    return ids;
}

bool KitchenStaples::isStaple(const QString& ingredientID)
{
    return ids().contains(ingredientID);
}

void KitchenStaples::setStaple(const QString& ingredientID, bool staple)
{
    QSet<QString> staples = ids();
    if (staples.contains(ingredientID) == staple) {
        return;
    }
    if (staple) {
        staples.insert(ingredientID);
    } else {
        staples.remove(ingredientID);
    }
    QStringList sorted(staples.begin(), staples.end());
    // QSet has no fixed order; sorting makes equal sets store equal lists.
    std::sort(sorted.begin(), sorted.end());
    store().setValue(KEY, QJsonArray::fromStringList(sorted));
}
