/*
 * Keeps the user's section order as one JSON array of texts in the local store and repairs it on
 * each read. moveBefore starts from the repaired list, so what it writes holds every known section
 * exactly once. reset removes the key, which sends sections back to the default order.
 */
#include "app/model/AisleOrder.h"

#include "app/constants/AppConfig.h"
#include "app/constants/IngredientTypes.h"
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

QStringList AisleOrder::defaultOrder()
{
    return IngredientTypes::ALL + QStringList{OTHER};
}

QStringList AisleOrder::sections()
{
    const QStringList known = defaultOrder();
    const QJsonValue stored = store().value(KEY);
    if (stored.isUndefined()) {
        return known;
    }
    const QJsonArray list = stored.toArray();
    if (!stored.isArray() || std::any_of(list.begin(), list.end(), [](const QJsonValue& text) { return !text.isString(); })) {
        DebugLog::log(QStringLiteral("AisleOrder: damaged aisle order ignored"));
        return known;
    }
    QStringList order;
    for (const QJsonValue& text : list) {
        if (known.contains(text.toString()) && !order.contains(text.toString())) {
            order << text.toString();
        }
    }
    for (const QString& section : known) {
        if (!order.contains(section)) {
            order << section;
        }
    }
    return order;
}

void AisleOrder::moveBefore(const QString& section, const QString& before)
{
    QStringList order = sections();
    if (!order.removeOne(section)) {
        return;
    }
    // Looked up after the removal, so the index fits the shortened list: in A, B, C, moving A
    // before C finds C at 1 and gives B, A, C.
    const qsizetype place = order.indexOf(before);
    order.insert(place < 0 ? order.size() : place, section);
    store().setValue(KEY, QJsonArray::fromStringList(order));
}

void AisleOrder::reset()
{
    store().remove(KEY);
}
