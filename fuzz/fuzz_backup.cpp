// A backup file as the restore reads it: checked part by part, and restored when whole.
#include "FuzzInput.h"

#include "app/model/UserDataBackup.h"
#include "platform/StorageFolder.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    (void)UserDataBackup::restore(fuzz::bytes(data, size));
    // Each restore keeps the data it replaced; the folder would fill up.
    for (const QString& kept : QDir(StorageFolder::path()).entryList({QStringLiteral("before-restore-*")})) {
        QFile::remove(StorageFolder::filePath(kept));
    }
    return 0;
}
