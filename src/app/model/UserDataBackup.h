#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <vector>

class BackupPart;

// Everything the user stored (favourites, the meal calendar, the shopping list with its checks
// and dates, the shopper's settings and own items) as one versioned, compact JSON document, and its restore. Each store contributes
// and restores its own part (BackupPart). A restore checks every part as its store reads it,
// keeps the data it replaces in a file of the storage folder, and lands whole or not at all.
class UserDataBackup
{
public:
    static inline const QString FORMAT = QStringLiteral("PlumleafDiva backup");
    // 2: the shopper's part (staples, people, own items, aisle order); 1 still restores.
    static constexpr int VERSION = 2;
    // The largest backup read: above what the stores can hold together.
    static qint64 maxBytes();

    enum class Outcome
    {
        Restored,
        // Not JSON, or another kind of document.
        NotABackup,
        // Made by a later version of the app.
        NewerVersion,
        // A part the store cannot take; problem says which.
        Damaged,
        // The new data (or the copy of the data it replaces) could not be written.
        NotWritten,
    };
    struct Result
    {
        Outcome outcome;
        // Why a damaged backup cannot be taken, e.g. "its meal plan is missing".
        QString problem;
        // Entries of a restored backup left out because the app cannot use them.
        int dropped = 0;
    };

    // The backup document of the stores now.
    static QByteArray create();
    // Replaces the stores with those of a backup, through their managers, which tell their
    // listeners; changes nothing, on disk or in memory, unless it returns Restored.
    static Result restore(const QByteArray& bytes);
    // The file the last restore kept the replaced data in.
    static QString lastKeptAside();

private:
    // Every store's part, in the order they are read.
    static std::vector<BackupPart*> parts();
};
