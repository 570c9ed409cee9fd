/*
 * Turns the stores into one JSON document and back by walking the same list of parts in both
 * directions. A restore checks the document's frame, lets each part enter its data in one shared
 * LocalStoreChange, adds a copy of the present data to that change and commits once. A return
 * before the commit drops the change with everything entered so far.
 */
#include "app/model/UserDataBackup.h"

#include "app/model/BackupPart.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/SaveFailureNotice.h"
#include "app/model/ShopperDataBackup.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStoreChange.h"
#include "platform/StorageFolder.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
const QString FORMAT_KEY = QStringLiteral("format");
const QString VERSION_KEY = QStringLiteral("version");

QString& keptAside()
{
    static QString path;
    return path;
}
}

qint64 UserDataBackup::maxBytes()
{
    // The local store and the list file, each at its bound, with room for the document's frame.
    return 3 * StorageFolder::MAX_FILE_BYTES;
}

std::vector<BackupPart*> UserDataBackup::parts()
{
    // Static because the returned pointers must stay valid after this call.
    static ShopperDataBackup shopper;
    return {&FavoriteManager::getInstance(), &CalendarManager::getInstance(), &ShoppingListManager::getInstance(), &shopper};
}

QByteArray UserDataBackup::create()
{
    QJsonObject backup;
    backup.insert(FORMAT_KEY, FORMAT);
    backup.insert(VERSION_KEY, VERSION);
    for (const BackupPart* part : parts()) {
        part->addTo(backup);
    }
    return QJsonDocument(backup).toJson(QJsonDocument::Compact);
}

UserDataBackup::Result UserDataBackup::restore(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject backup = document.object();
    // An array as root parses without error, hence the separate object test.
    if (error.error != QJsonParseError::NoError || !document.isObject() || backup.value(FORMAT_KEY).toString() != FORMAT) {
        return Result{Outcome::NotABackup, QString()};
    }
    const QJsonValue version = backup.value(VERSION_KEY);
    // toInt() gives 0 for a number that is not whole or does not fit an int, so 1.5 is refused
    // here while 2.0 passes as 2.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != version.toInt()) {
        return Result{Outcome::Damaged, QStringLiteral("it has no version")};
    }
    if (version.toInt() > VERSION) {
        return Result{Outcome::NewerVersion, QString()};
    }

    LocalStoreChange change;
    Result result{Outcome::Restored, QString()};
    for (BackupPart* part : parts()) {
        const BackupPart::Check check = part->restoreFrom(backup, change);
        if (!check.problem.isEmpty()) {
            return Result{Outcome::Damaged, check.problem};
        }
        result.dropped += check.dropped;
    }
    // The data about to be replaced goes to a file of its own, in the same change.
    QString aside;
    // The empty name forces a first pass. If before-restore-1.json exists, n = 2 is tried next, so
    // an earlier copy is not overwritten.
    for (int n = 1; aside.isEmpty() || QFileInfo::exists(StorageFolder::filePath(aside)); ++n) {
        aside = QStringLiteral("before-restore-%1.json").arg(n);
    }
    // create() has to run before commit(), while the stores still give the data about to be
    // replaced.
    change.setFile(aside, create());
    if (!change.commit()) {
        return Result{Outcome::NotWritten, QString()};
    }
    // Every store was written whole, with whatever an earlier failed write had kept.
    SaveFailureNotice::report(true);
    keptAside() = StorageFolder::filePath(aside);
    DebugLog::log(QStringLiteral("Restore: the replaced data is kept in ") + keptAside());
    if (result.dropped > 0) {
        DebugLog::log(QStringLiteral("Restore: %1 entries the app cannot use were left out").arg(result.dropped));
    }
    return result;
}

QString UserDataBackup::lastKeptAside()
{
    return keptAside();
}
