#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Everything the user stored (favourites, the meal calendar, the shopping list with
// its checks and dates, the shopper's part) as one versioned JSON document, and its restore. A restore
// checks the whole document first and keeps the data it replaces in a backup file
// in the storage folder, so it never loses anything.
class UserDataBackup
{
public:
    static inline const QString FORMAT = QStringLiteral("PlumleafDiva backup");
    // 2: the shopper's part (staples, people, own items, aisle order).
    static constexpr int VERSION = 2;

    enum class Result
    {
        Restored,
        // Not JSON, or another kind of document.
        NotABackup,
        // Made by a later version of the app.
        NewerVersion,
        // A backup whose stores lack their shape.
        Damaged,
        // The current data could not be kept aside first.
        CannotKeepAside,
    };

    // The backup document of the stores now.
    static QByteArray create();
    // Replaces the stores with those of a backup; changes nothing unless it returns Restored.
    static Result restore(const QByteArray& bytes);
    // The file the last restore kept the replaced data in.
    static QString lastKeptAside();

private:
    static Result check(const QJsonObject& backup);
    static bool isFavorites(const QJsonValue& value);
    static bool isCalendar(const QJsonValue& value);
    static bool isMealEntry(const QJsonObject& entry);
};
