#include "app/model/UserDataBackup.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/ShopperDataBackup.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

namespace {
const QString FORMAT_KEY = QStringLiteral("format");
const QString VERSION_KEY = QStringLiteral("version");
const QString FAVORITES = QStringLiteral("favorites");
const QString CALENDAR = QStringLiteral("calendar");
const QString SHOPPING_LIST = QStringLiteral("shoppingList");
const QString SHOPPING_LIST_DATES = QStringLiteral("shoppingListDates");

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

bool isTextArray(const QJsonValue& value)
{
    if (!value.isArray()) {
        return false;
    }
    const QJsonArray items = value.toArray();
    return std::all_of(items.begin(), items.end(), [](const QJsonValue& item) { return item.isString(); });
}

QString& keptAside()
{
    static QString path;
    return path;
}
}

QByteArray UserDataBackup::create()
{
    // Both stores write their empty entries on first use.
    FavoriteManager::getInstance();
    CalendarManager::getInstance();
    QJsonObject backup;
    backup.insert(FORMAT_KEY, FORMAT);
    backup.insert(VERSION_KEY, VERSION);
    backup.insert(FAVORITES, store().value(FAVORITES));
    backup.insert(CALENDAR, store().value(CALENDAR));
    backup.insert(SHOPPING_LIST, ShoppingListManager::getInstance().toDocument());
    backup.insert(SHOPPING_LIST_DATES, store().value(ShoppingListDates::KEY).isArray()
                                           ? store().value(ShoppingListDates::KEY)
                                           : QJsonArray());
    backup.insert(ShopperDataBackup::KEY, ShopperDataBackup::part());
    return QJsonDocument(backup).toJson(QJsonDocument::Indented);
}

UserDataBackup::Result UserDataBackup::restore(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return Result::NotABackup;
    }
    const QJsonObject backup = document.object();
    const Result checked = check(backup);
    if (checked != Result::Restored) {
        return checked;
    }

    // The data about to be replaced goes to a backup file of its own first.
    QString aside;
    for (int n = 1; aside.isEmpty() || QFile::exists(aside); ++n) {
        aside = StorageFolder::filePath(QStringLiteral("before-restore-%1.json").arg(n));
    }
    if (!TextFile::write(aside, create())) {
        return Result::CannotKeepAside;
    }
    keptAside() = aside;
    DebugLog::log(QStringLiteral("Restore: the replaced data is kept in ") + aside);

    store().setValue(FAVORITES, backup.value(FAVORITES));
    store().setValue(CALENDAR, backup.value(CALENDAR));
    store().setValue(ShoppingListDates::KEY, backup.value(SHOPPING_LIST_DATES));
    ShoppingListManager::getInstance().restoreDocument(backup.value(SHOPPING_LIST).toObject());
    // Backups of version 1 have no shopper's part; what is stored of it stays.
    if (backup.contains(ShopperDataBackup::KEY)) {
        ShopperDataBackup::restore(backup.value(ShopperDataBackup::KEY).toObject());
    }
    return Result::Restored;
}

QString UserDataBackup::lastKeptAside()
{
    return keptAside();
}

UserDataBackup::Result UserDataBackup::check(const QJsonObject& backup)
{
    if (backup.value(FORMAT_KEY).toString() != FORMAT) {
        return Result::NotABackup;
    }
    const QJsonValue version = backup.value(VERSION_KEY);
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != version.toInt()) {
        return Result::Damaged;
    }
    if (version.toInt() > VERSION) {
        return Result::NewerVersion;
    }
    const bool whole = isFavorites(backup.value(FAVORITES)) && isCalendar(backup.value(CALENDAR))
        && backup.value(SHOPPING_LIST).isObject()
        && ShoppingListManager::isDocument(backup.value(SHOPPING_LIST).toObject())
        && isTextArray(backup.value(SHOPPING_LIST_DATES))
        && (version.toInt() < 2 || ShopperDataBackup::isPart(backup.value(ShopperDataBackup::KEY)));
    return whole ? Result::Restored : Result::Damaged;
}

bool UserDataBackup::isFavorites(const QJsonValue& value)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject lists = value.toObject();
    const QStringList names = MealCategories::MEALS + QStringList{MealCategories::FAVORITES};
    return std::all_of(names.begin(), names.end(), [&lists](const QString& name) { return isTextArray(lists.value(name)); });
}

bool UserDataBackup::isCalendar(const QJsonValue& value)
{
    if (!value.isObject()) {
        return false;
    }
    const QJsonObject days = value.toObject();
    for (const QJsonValue& day : days) {
        if (!day.isObject()) {
            return false;
        }
        for (const QJsonValue& slot : day.toObject()) {
            if (!slot.isObject()) {
                return false;
            }
            const QJsonObject record = slot.toObject();
            if (record.contains(QStringLiteral("id"))) {
                if (!isMealEntry(record)) {
                    return false;
                }
                continue;
            }
            for (const QJsonValue& position : record) {
                if (!position.isObject() || !isMealEntry(position.toObject())) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool UserDataBackup::isMealEntry(const QJsonObject& entry)
{
    const QJsonValue options = entry.value(QStringLiteral("options"));
    if (!entry.value(QStringLiteral("id")).isString() || !options.isObject()) {
        return false;
    }
    const QJsonObject choices = options.toObject();
    return std::all_of(choices.begin(), choices.end(), [](const QJsonValue& choice) { return choice.isString(); });
}
