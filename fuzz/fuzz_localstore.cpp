// The local store's file: loaded, read, changed and written again.
#include "FuzzInput.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    const QString path = StorageFolder::filePath(QStringLiteral("fuzz.localstore.json"));
    QFile file(path);
    // Each input reuses the same path, so Truncate keeps the tail of a longer earlier input out of
    // this one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(fuzz::bytes(data, size));
    // Closing flushes the buffered bytes, so the store below loads the whole input from the path.
    file.close();
    LocalStore store(path);
    for (auto entry = store.data().begin(); entry != store.data().end(); ++entry) {
        (void)store.value(entry.key());
    }
    store.setValue(QStringLiteral("fuzz"), true);
    return 0;
}
