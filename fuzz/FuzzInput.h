#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// What every fuzz target needs: an application object, a quiet debug log, a storage
// folder of its own, and the input as bytes or text.
namespace fuzz {

inline void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const auto app = std::make_unique<QCoreApplication>(argc, argv);
    static QTemporaryDir storage;
    static const bool ready = [] {
        DebugLog::setEcho(false);
        StorageFolder::setPath(storage.path());
        return true;
    }();
    (void)ready;
    DebugLog::clear();
    LocalStore::unloadAll();
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(bytes(data, size));
}

}
