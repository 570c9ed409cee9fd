#include "TestStorageFolder.h"

#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

TestStorageFolder::TestStorageFolder()
{
    StorageFolder::setPath(_dir.path());
    LocalStore::unloadAll();
}

TestStorageFolder::~TestStorageFolder()
{
    LocalStore::unloadAll();
    StorageFolder::setPath(QString());
}
