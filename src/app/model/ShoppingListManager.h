#pragma once

#include "app/model/BackupPart.h"
#include "app/model/OwnShoppingItem.h"
#include "app/model/StoreListeners.h"
#include "app/vo/RecipeIngredient.h"
#include "platform/Singleton.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The one shopping list: per store category the ingredients to buy with
// their summed amounts, the checked-off ids and whether the list is finished.
// Sole reader and writer of "shoppinglist.txt" in the storage folder; every
// write replaces the whole file atomically, in time linear in the list's length.
// Its share of a backup also holds the list's dates (ShoppingListDates). The user's own
// items and the number of people shopped for live in the local store beside it.
class ShoppingListManager : public Singleton<ShoppingListManager>, public BackupPart
{
public:
    // Ingredient id -> summed amount in the ingredient's common unit.
    using CategoryList = QHash<QString, double>;
    // Store category text -> that category's ingredients.
    using List = QHash<QString, CategoryList>;

    // The file's name inside the storage folder.
    static inline const QString FILE_NAME = QStringLiteral("shoppinglist.txt");

    // Only getInstance() may construct; reads the file, or writes the empty
    // list when there is none or it cannot be read (an unreadable one is kept aside).
    ShoppingListManager();

    // Starts a new empty list: no ingredients, no checks, not finished. Writes; false when the
    // write failed (the state is kept and written with the next change).
    bool startList();
    // Sums the lines' amounts into the list begun by startList(); writes nothing.
    // A sum that is not a positive number has no row, as when read from the file.
    void addIngredients(const QList<RecipeIngredient>& ingredients);
    // Marks the list finished, built for the dates (none when unknown): the list and its dates
    // are written as one change. False when it failed: both are kept in memory and written
    // with the next change of the list and of the local store.
    bool finalize(const QList<QDate>& dates = {});
    // Whether a finished list is stored.
    bool finalized() const { return _finalized; }
    // The stored list itself.
    const List& shoppingList() const { return _list; }
    // Deletes an ingredient and its check; writes only when it was on the list. False when
    // the write failed.
    bool removeIngredient(const QString& type, const QString& ingredientID);
    // Checks the id off, or un-checks it when checked. Writes; false when the write failed.
    bool toggleIngredient(const QString& ingredientID);
    // Whether the id is checked off.
    bool isIngredientChecked(const QString& ingredientID) const;

    // How many people the list is for (1 to 8); 1 when unset or damaged (logged).
    static constexpr int MAX_PEOPLE = 8;
    static inline const QString PEOPLE_KEY = QStringLiteral("shoppingFor");
    int people() const;
    // Clamped to 1 to 8. Writes.
    void setPeople(int people);

    // The user's own items in the order they were added; a damaged one is left out (logged).
    static inline const QString OWN_ID_PREFIX = QStringLiteral("own-");
    static inline const QString OWN_ITEMS_KEY = QStringLiteral("ownShoppingItems");
    QList<OwnShoppingItem> ownItems() const;
    // Adds the item under a new id, unchecked, and returns the id. Writes.
    QString addOwnItem(OwnShoppingItem item);
    // Replaces the item with the same id; false when there is none. Writes.
    bool updateOwnItem(const OwnShoppingItem& item);
    // Deletes the item; false when there is none. Writes.
    bool removeOwnItem(const QString& id);
    // Checks the item off or back on; returns whether it is checked now. Writes.
    bool toggleOwnItem(const QString& id);
    // Deletes every own item. Writes.
    void clearOwnItems();

    // The whole document as stored in the file.
    QJsonObject toDocument() const;
    // Told after every change of the stored list (a restore included).
    StoreListeners& listeners() { return _listeners; }

    void addTo(QJsonObject& backup) const override;
    // A list or dates without the stored shape make the backup damaged; sections, ingredients
    // the catalogue lacks (or files under another section), amounts that cannot be bought and
    // day keys that are not dates are dropped; checks of ingredients not on the list go.
    Check restoreFrom(const QJsonObject& backup, LocalStoreChange& change) override;

private:
    // A stored document read into its fields; none when it lacks the document's shape.
    struct StoredList
    {
        List list;
        QStringList checkedOff;
        bool finalized;
        // Entries left out because their amounts cannot be bought.
        int dropped = 0;
    };
    static QJsonObject documentOf(const List& list, const QStringList& checkedOff, bool finalized);
    static QByteArray fileBytes(const QJsonObject& document);
    static std::optional<StoredList> parseDocument(const QJsonObject& document);
    // Fills the state from a stored document; false when it lacks the document's shape.
    // Amounts that are not positive numbers (0, negative, not finite) are dropped and logged.
    bool readDocument(const QJsonObject& document);
    // Reads the file into the state; false when it is missing or was moved aside.
    bool readFile();
    // Replaces the file with the document; a failure is logged and the state kept.
    bool writeFile() const;
    bool writeAndTell();

    void storeOwnItems(const QList<OwnShoppingItem>& items);

    List _list;
    QStringList _checkedOff;
    bool _finalized = false;
    // The list being built; exists only after startList() in this run.
    std::optional<List> _workingList;
    StoreListeners _listeners;
};
