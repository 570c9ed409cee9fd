/*
 * Keeps named sets of JSON values in memory, each backed by one file. get() loads a store on first
 * use and shares it afterwards. Reads come from memory, while each change rewrites the whole file
 * through flush(). A change stays in memory even when its write fails; the returned bool tells
 * whether the file followed.
 */
#include "platform/LocalStore.h"

#include "platform/DebugLog.h"
#include "platform/StorageFolder.h"
#include "platform/TextFile.h"

#include <QFileInfo>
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
    // Destroys the stores, so references from get() must not be used afterwards. The next get()
    // reads the file again.
    stores().clear();
}

LocalStore::LocalStore(const QString& filePath)
    : _filePath(filePath)
{
    load();
}

void LocalStore::load()
{
    // A missing file is simply an empty store. exists() follows links and is false for a broken
    // one, so the link test keeps that from passing as missing.
    if (!QFileInfo::exists(_filePath) && !QFileInfo(_filePath).isSymLink()) {
        return;
    }
    QJsonParseError error{};
    QJsonDocument document;
    if (const std::optional<QByteArray> bytes = TextFile::read(_filePath, StorageFolder::MAX_FILE_BYTES)) {
        document = QJsonDocument::fromJson(*bytes, &error);
    } else {
        // Marks a failed read as a parse error, so it takes the same path as malformed JSON.
        error.error = QJsonParseError::IllegalValue;
    }
    // Valid JSON with another top level, such as [1, 2], is turned away too. The store then starts
    // empty.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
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

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    _data.insert(key, value);
    return flush();
}

bool LocalStore::remove(const QString& key)
{
    _data.remove(key);
    return flush();
}

bool LocalStore::clear()
{
    _data = QJsonObject();
    return flush();
}

bool LocalStore::flush()
{
    const std::optional<QByteArray> bytes = fileBytes(_data);
    if (!bytes) {
        DebugLog::log(QStringLiteral("LocalStore: over its bound, not written: ") + _filePath);
        return false;
    }
    return TextFile::write(_filePath, *bytes);
}

std::optional<QByteArray> LocalStore::fileBytes(const QJsonObject& data)
{
    QByteArray bytes = QJsonDocument(data).toJson(QJsonDocument::Compact);
    // The same bound is passed to the read in load(). A size equal to it is still accepted; above
    // it flush() returns before touching the file.
    if (bytes.size() > StorageFolder::MAX_FILE_BYTES) {
        return std::nullopt;
    }
    return bytes;
}
