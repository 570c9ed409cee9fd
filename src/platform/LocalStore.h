#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// A persistent named dictionary of JSON values, kept as one JSON file in the
// storage folder and written atomically after every change. A change whose write fails is
// kept in memory and written with the next one; the file keeps the last complete state.
class LocalStore
{
public:
    // The store with the given name, loaded from disk on first use.
    static LocalStore& get(const QString& name);
    // Forgets every loaded store, as a restart of the app would (tests).
    static void unloadAll();

    // The value under key, or an undefined QJsonValue when absent.
    QJsonValue value(const QString& key) const;
    bool contains(const QString& key) const;
    // Stores a value and writes the store to disk; false when the write failed.
    bool setValue(const QString& key, const QJsonValue& value);
    // Removes a key and writes the store to disk; false when the write failed.
    bool remove(const QString& key);
    // Removes every key and writes the store to disk; false when the write failed.
    bool clear();
    // Writes the store to disk now; false when the write failed.
    bool flush();
    // The whole dictionary.
    const QJsonObject& data() const { return _data; }
    // The file behind the store.
    QString filePath() const { return _filePath; }
    // The file's bytes for the given dictionary; none when it is over the store's bound.
    static std::optional<QByteArray> fileBytes(const QJsonObject& data);

    explicit LocalStore(const QString& filePath);

private:
    friend class LocalStoreChange;
    void load();

    QString _filePath;
    QJsonObject _data;
};
