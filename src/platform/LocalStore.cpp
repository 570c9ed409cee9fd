/*
 * Keeps JSON dictionaries in memory, one per name, and rewrites the whole file after each change.
 * get() builds a store on first use and its constructor loads the file, so later reads never touch
 * the disk.
 */
#include "platform/LocalStore.h"

#include "platform/DebugLog.h"
#include "platform/StorageFolder.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
std::map<QString, std::unique_ptr<LocalStore>>& stores()
{
    static std::map<QString, std::unique_ptr<LocalStore>> loaded;
    return loaded;
}
}

LocalStore& LocalStore::get(const QString& name)
{
    auto& loaded = stores();
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        const QString file = StorageFolder::filePath(name + QStringLiteral(".localstore.json"));
        found = loaded.emplace(name, std::make_unique<LocalStore>(file)).first;
    }
    return *found->second;
}

void LocalStore::unloadAll()
{
    // Destroys the stores but leaves their files, so references from earlier get() calls must not
    // be used afterwards.
    stores().clear();
}

LocalStore::LocalStore(const QString& filePath)
    : _filePath(filePath)
{
    load();
}

void LocalStore::load()
{
    QFile file(_filePath);
    if (!file.exists()) {
        return;
    }
    QJsonParseError error{};
    QJsonDocument document;
    if (file.open(QIODevice::ReadOnly)) {
        document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
    } else {
        // Marks a file that cannot be opened as a parse error, so it is handled like bad JSON
        // below.
        error.error = QJsonParseError::IllegalValue;
    }
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Moved aside because the next change would write over it; the store starts empty. An
        // empty file or a top-level array also ends up here.
        const QString kept = StorageFolder::moveAside(_filePath);
        DebugLog::log(kept.isEmpty() ? QStringLiteral("LocalStore: unreadable store could not be moved aside: ") + _filePath
                                     : QStringLiteral("LocalStore: unreadable store moved to ") + kept);
        return;
    }
    _data = document.object();
}

QJsonValue LocalStore::value(const QString& key) const
{
    return _data.value(key);
}

bool LocalStore::contains(const QString& key) const
{
    return _data.contains(key);
}

void LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    _data.insert(key, value);
    // The new value stays in memory even if this write fails; calling flush() directly reports the
    // result.
    flush();
}

void LocalStore::remove(const QString& key)
{
    _data.remove(key);
    flush();
}

void LocalStore::clear()
{
    _data = QJsonObject();
    flush();
}

bool LocalStore::flush()
{
    return TextFile::write(_filePath, QJsonDocument(_data).toJson(QJsonDocument::Compact));
}
