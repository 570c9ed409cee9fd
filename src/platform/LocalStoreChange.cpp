/*
 * Collects edits in memory and touches neither disk nor store until commit(). Commit merges them
 * into a copy of each store's dictionary, hands the resulting bytes and the queued files to one
 * folder switch, and only then updates the live stores. Stores are held by pointer, so they must
 * outlive the change.
 */
#include "platform/LocalStoreChange.h"

#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

#include <QFileInfo>

void LocalStoreChange::setValue(LocalStore& store, const QString& key, const QJsonValue& value)
{
    _values[&store].insert(key, value);
    _removed[&store].removeAll(key);
}

void LocalStoreChange::remove(LocalStore& store, const QString& key)
{
    // Creates the store's entry even when it has no values to set: commit() walks _values alone
    // and would otherwise miss a store that only loses keys.
    _values[&store].remove(key);
    _removed[&store].append(key);
}

void LocalStoreChange::setFile(const QString& fileName, const QByteArray& bytes)
{
    _files.append({fileName, bytes});
}

void LocalStoreChange::whenWritten(std::function<void()> step)
{
    _steps.push_back(std::move(step));
}

bool LocalStoreChange::commit()
{
    StorageFolderSwitch::Files files = _files;
    std::map<LocalStore*, QJsonObject> stores;
    for (const auto& [store, values] : _values) {
        QJsonObject data = store->data();
        for (auto value = values.begin(); value != values.end(); ++value) {
            data.insert(value.key(), value.value());
        }
        for (const QString& key : _removed[store]) {
            data.remove(key);
        }
        const std::optional<QByteArray> bytes = LocalStore::fileBytes(data);
        if (!bytes) {
            DebugLog::log(QStringLiteral("LocalStoreChange: a store would pass its bound; nothing changed"));
            return false;
        }
        files.append({QFileInfo(store->filePath()).fileName(), *bytes});
        stores.emplace(store, std::move(data));
    }
    if (!StorageFolderSwitch::replace(StorageFolder::path(), files)) {
        return false;
    }
    // Memory follows disk, and all stores are updated before the first step runs, so a step reads
    // new values from each of them.
    for (auto& [store, data] : stores) {
        store->_data = std::move(data);
    }
    for (const std::function<void()>& step : _steps) {
        step();
    }
    return true;
}
