#include "TestStorageFolder.h"

#include "platform/CacheFolder.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

TestStorageFolder::TestStorageFolder()
{
    StorageFolder::setPath(_dir.path());
    CacheFolder::setPath(_dir.filePath(QStringLiteral("cache")));
    LocalStore::unloadAll();
}

TestStorageFolder::~TestStorageFolder()
{
    LocalStore::unloadAll();
    // A folder made to replace this one is already in use: leave it so.
    if (StorageFolder::path() == _dir.path()) {
        StorageFolder::setPath(QString());
        CacheFolder::setPath(QString());
    }
}
