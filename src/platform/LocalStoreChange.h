#pragma once

#include "platform/StorageFolderSwitch.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class LocalStore;

// A change that spans several stores of the storage folder: values of local stores and whole
// files, written together through one StorageFolderSwitch so that they land whole or not at all.
class LocalStoreChange
{
public:
    // Sets a value of the store as part of the change.
    void setValue(LocalStore& store, const QString& key, const QJsonValue& value);
    // Removes a key of the store as part of the change.
    void remove(LocalStore& store, const QString& key);
    // Replaces a file of the storage folder (by its name) as part of the change.
    void setFile(const QString& fileName, const QByteArray& bytes);
    // A step to run once the change is on disk (a store taking its new state, telling listeners).
    void whenWritten(std::function<void()> step);
    // Writes the change. True: every part is on disk, the local stores hold their new values
    // and the steps have run. False: nothing changed, on disk or in memory.
    bool commit();

private:
    std::map<LocalStore*, QJsonObject> _values;
    std::map<LocalStore*, QStringList> _removed;
    StorageFolderSwitch::Files _files;
    std::vector<std::function<void()>> _steps;
};
