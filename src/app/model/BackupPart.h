#pragma once

#include <QJsonObject>
#include <QString>

class LocalStoreChange;

// One store's share of a user data backup: the store writes its entries into a backup, and
// takes them back by checking them as it checks its own data and adding the writes that make
// them its data to a change that spans every store. A store added to the backup implements
// this and is listed in UserDataBackup.
class BackupPart
{
public:
    // What a part made of a backup's entries.
    struct Check
    {
        // Why the entries cannot be taken ("" when they can): a text that ends
        // "This backup is damaged: ...", e.g. "its meal plan has an entry that isn't a meal".
        QString problem;
        // Entries left out because the app cannot use them (a recipe or an ingredient it lacks).
        int dropped = 0;
    };

    virtual ~BackupPart() = default;

    // Adds the store's entries to a backup.
    virtual void addTo(QJsonObject& backup) const = 0;
    // Reads the store's entries of a backup and adds their writes to change, with the step that
    // tells the store's listeners once they are on disk. Adds nothing when there is a problem.
    virtual Check restoreFrom(const QJsonObject& backup, LocalStoreChange& change) = 0;

protected:
    BackupPart() = default;
};
