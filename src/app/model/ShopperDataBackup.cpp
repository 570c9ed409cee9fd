/*
 * Copies four settings between the local store and one member of a backup document. Saving takes
 * the values as they are, without a check; restoring first vets the whole part and only then
 * enters one change for each key. A refused part therefore leaves the change without an entry from
 * here, and the writing is left to whoever commits the change.
 */
#include "app/model/ShopperDataBackup.h"

#include "app/constants/AppConfig.h"
#include "app/model/AisleOrder.h"
#include "app/model/KitchenStaples.h"
#include "app/model/OwnShoppingItem.h"
#include "app/model/ShoppingListManager.h"
#include "platform/LocalStore.h"
#include "platform/LocalStoreChange.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>

namespace {
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

// Both addTo() and restoreFrom() walk this list, while isPart() names the same keys itself; a key
// added here alone would be saved and then refused on restore.
const QStringList& keys()
{
    static const QStringList all = {KitchenStaples::KEY, ShoppingListManager::PEOPLE_KEY,
                                    ShoppingListManager::OWN_ITEMS_KEY, AisleOrder::KEY};
    return all;
}

bool isTextArray(const QJsonValue& value)
{
    // toArray() gives an empty array for a value of another type, on which all_of holds, so
    // isArray() decides there.
    const QJsonArray items = value.toArray();
    return value.isArray()
        && std::all_of(items.begin(), items.end(), [](const QJsonValue& item) { return item.isString(); });
}
}

void ShopperDataBackup::addTo(QJsonObject& backup) const
{
    QJsonObject part;
    for (const QString& key : keys()) {
        if (store().contains(key)) {
            part.insert(key, store().value(key));
        }
    }
    backup.insert(KEY, part);
}

bool ShopperDataBackup::isPart(const QJsonValue& value)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject part = value.toObject();
    for (auto member = part.begin(); member != part.end(); ++member) {
        const QString& key = member.key();
        const QJsonValue stored = member.value();
        if (key == KitchenStaples::KEY || key == AisleOrder::KEY) {
            if (!isTextArray(stored)) {
                return false;
            }
        } else if (key == ShoppingListManager::PEOPLE_KEY) {
            const double people = stored.toDouble();
            if (!stored.isDouble() || people != int(people) || people < 1 || people > ShoppingListManager::MAX_PEOPLE) {
                return false;
            }
        } else if (key == ShoppingListManager::OWN_ITEMS_KEY) {
            const QJsonArray items = stored.toArray();
            // One unreadable item refuses the whole part, where ShoppingListManager::ownItems()
            // would skip it.
            if (!stored.isArray() || std::any_of(items.begin(), items.end(), [](const QJsonValue& item) {
                    return !OwnShoppingItem::fromJson(item.toObject());
                })) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

BackupPart::Check ShopperDataBackup::restoreFrom(const QJsonObject& backup, LocalStoreChange& change)
{
    if (!backup.contains(KEY)) {
        return Check{};
    }
    if (!isPart(backup.value(KEY))) {
        return Check{QStringLiteral("its shopping settings aren't in the app's shape"), 0};
    }
    const QJsonObject part = backup.value(KEY).toObject();
    for (const QString& key : keys()) {
        if (part.contains(key)) {
            change.setValue(store(), key, part.value(key));
        } else {
            // A setting missing from the part is cleared; otherwise the current value would
            // survive the restore.
            change.remove(store(), key);
        }
    }
    return Check{};
}
