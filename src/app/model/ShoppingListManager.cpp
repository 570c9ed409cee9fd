/*
 * Holds the shopping list in memory, mirrors it in a JSON file and keeps the number of people and
 * the own items in the local store. Building runs startList(), addIngredients() as often as
 * needed, then finalize(): sums gather in _workingList, _list is the buyable view of them, and
 * addIngredients() itself writes nothing. Later edits to the list and its check marks rewrite the
 * whole file through writeAndTell(). File and backup share one document shape, made by
 * documentOf() and vetted by parseDocument(); a restore replaces the members only from a callback
 * given to the pending change.
 */
#include "app/model/ShoppingListManager.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/SaveFailureNotice.h"
#include "app/model/ShoppingListDates.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/LocalStoreChange.h"
#include "platform/StorageFolder.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace {
const QString DATA = QStringLiteral("data");
const QString SHOPPING_LIST = QStringLiteral("shopping_list");
const QString LIST = QStringLiteral("list");
const QString CHECKED_OFF = QStringLiteral("checkedOff");
const QString FINALIZED = QStringLiteral("finalized");
const QString BACKUP_LIST = QStringLiteral("shoppingList");

// Keys in ascending order: a JSON object filled in its own order grows at its end, so
// filling it takes time linear in its size, not quadratic.
template <class Hash>
QStringList sortedKeys(const Hash& hash)
{
    QStringList keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Whether the catalogue files the ingredient under the section.
bool isCatalogued(const QString& section, const QString& ingredientID)
{
    const auto ingredient = IngredientManager::getInstance().getIngredientByID(ingredientID);
    return ingredient && ingredient->type() == section;
}

// Only a positive, finite amount can be bought; anything else has no row on the list.
bool isBuyable(double amount)
{
    return std::isfinite(amount) && amount > 0;
}

// Drops the entries whose amounts cannot be bought, and categories left empty; returns how
// many entries went. A list without any stays shared.
int dropUnbuyable(ShoppingListManager::List& list)
{
    // Const iterators keep this check from detaching the list; the loop below changes it in place
    // and would copy a shared one.
    const bool any = std::any_of(list.cbegin(), list.cend(), [](const ShoppingListManager::CategoryList& category) {
        return std::any_of(category.cbegin(), category.cend(), [](double amount) { return !isBuyable(amount); });
    });
    if (!any) {
        return 0;
    }
    int dropped = 0;
    for (auto category = list.begin(); category != list.end();) {
        const qsizetype before = category->size();
        category->removeIf([](const auto& entry) {
            if (isBuyable(entry.value())) {
                return false;
            }
            DebugLog::log(QStringLiteral("ShoppingListManager: amount %1 of ingredient %2 dropped")
                              .arg(entry.value())
                              .arg(entry.key()));
            return true;
        });
        dropped += int(before - category->size());
        category = category->isEmpty() ? list.erase(category) : std::next(category);
    }
    return dropped;
}
}

ShoppingListManager::ShoppingListManager()
    : Singleton("Use getInstance()")
{
    // With no readable file the empty list is written at once. writeFile() is used rather than
    // writeAndTell(), so construction notifies no listener.
    if (!readFile()) {
        writeFile();
    }
}

// Replaces the list, its check marks and the finalized state, and writes the empty list at once.
// Setting _workingList to an empty List, not to none, is what lets addIngredients() run. The
// stored dates stay until finalize() sets new ones.
bool ShoppingListManager::startList()
{
    _workingList = List();
    _list = List();
    _checkedOff.clear();
    _finalized = false;
    return writeAndTell();
}

// Writes nothing and notifies nobody; finalize() does both after the last call. Amounts add up per
// section and ingredient id, so lines of 200 and 300 for one ingredient make a single entry of
// 500.
void ShoppingListManager::addIngredients(const QList<RecipeIngredient>& ingredients)
{
    if (!_workingList) {
        // Summing onto a list read from the file would double its amounts.
        DebugLog::log(QStringLiteral("ShoppingListManager: addIngredients before startList ignored"));
        return;
    }
    // The document's list is replaced below anyway; dropping its share first
    // lets the working list be changed in place instead of copied.
    _list = List();
    for (const RecipeIngredient& line : ingredients) {
        const auto& ingredient = line.ingredient();
        if (!ingredient) {
            DebugLog::log(QStringLiteral("ShoppingListManager: ingredient line without ingredient skipped: ")
                          + line.id());
            continue;
        }
        (*_workingList)[ingredient->type()][ingredient->id()] += line.amount();
    }
    // Taken anew from the plain sums on each call: -50 in one call and 80 in the next for the same
    // ingredient first give no row, then a row of 30. Adding to the filtered list would give 80.
    _list = *_workingList;
    // The working list keeps the plain sums; later lines may still add to them.
    dropUnbuyable(_list);
}

bool ShoppingListManager::finalize(const QList<QDate>& dates)
{
    _finalized = true;
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    const QJsonArray days = ShoppingListDates::keysOf(dates);
    const QByteArray bytes = fileBytes(toDocument());
    bool written = false;
    if (bytes.size() <= StorageFolder::MAX_FILE_BYTES) {
        // File and dates go into one change so that the stored days belong to the stored list.
        LocalStoreChange change;
        change.setFile(FILE_NAME, bytes);
        change.setValue(store, ShoppingListDates::KEY, days);
        written = change.commit();
    } else {
        DebugLog::log(QStringLiteral("ShoppingListManager: over its bound, not written"));
    }
    if (!written) {
        // The store keeps the dates when its write fails, and writes them with its next change.
        store.setValue(ShoppingListDates::KEY, days);
    }
    SaveFailureNotice::report(written);
    _listeners.changed();
    return written;
}

bool ShoppingListManager::removeIngredient(const QString& type, const QString& ingredientID)
{
    auto category = _list.find(type);
    if (category == _list.end() || !category->contains(ingredientID)) {
        // An absent entry counts as success: nothing changes, so nothing is written and no
        // listener hears of it.
        return true;
    }
    category->remove(ingredientID);
    if (category->isEmpty()) {
        _list.erase(category);
    }
    // A mark left behind would show the ingredient as checked if it came back on the list.
    _checkedOff.removeOne(ingredientID);
    return writeAndTell();
}

bool ShoppingListManager::toggleIngredient(const QString& ingredientID)
{
    // removeOne() tells whether a mark was there: a second call for the same id takes away what
    // the first added. The id isn't looked up in the list.
    if (!_checkedOff.removeOne(ingredientID)) {
        _checkedOff.append(ingredientID);
    }
    return writeAndTell();
}

bool ShoppingListManager::isIngredientChecked(const QString& ingredientID) const
{
    return _checkedOff.contains(ingredientID);
}

int ShoppingListManager::people() const
{
    const QJsonValue stored = LocalStore::get(AppConfig::APP_NAME).value(PEOPLE_KEY);
    if (stored.isUndefined()) {
        return 1;
    }
    // A value of another type reads as 0 here and fails the checks below. 2.5 fails against its
    // floor of 2, and the range is checked before the cast to int.
    const double people = stored.toDouble(0);
    if (!stored.isDouble() || people != std::floor(people) || people < 1 || people > MAX_PEOPLE) {
        DebugLog::log(QStringLiteral("ShoppingListManager: damaged number of people ignored"));
        return 1;
    }
    return int(people);
}

void ShoppingListManager::setPeople(int people)
{
    LocalStore::get(AppConfig::APP_NAME).setValue(PEOPLE_KEY, std::clamp(people, 1, MAX_PEOPLE));
}

// Reads the store afresh on each call; the changing methods below edit the returned copy and store
// it whole. Entries skipped here therefore vanish from the store with the next stored change.
QList<OwnShoppingItem> ShoppingListManager::ownItems() const
{
    const QJsonValue stored = LocalStore::get(AppConfig::APP_NAME).value(OWN_ITEMS_KEY);
    if (stored.isUndefined()) {
        return {};
    }
    if (!stored.isArray()) {
        DebugLog::log(QStringLiteral("ShoppingListManager: damaged own items ignored"));
        return {};
    }
    QList<OwnShoppingItem> items;
    for (const QJsonValue& value : stored.toArray()) {
        std::optional<OwnShoppingItem> item = OwnShoppingItem::fromJson(value.toObject());
        // The first item with an id wins. Ids must be unique here because updating, removing and
        // toggling find items by id alone.
        if (item && std::none_of(items.cbegin(), items.cend(), [&](const OwnShoppingItem& other) { return other.id == item->id; })) {
            items << *item;
        } else {
            DebugLog::log(QStringLiteral("ShoppingListManager: damaged own item ignored"));
        }
    }
    return items;
}

QString ShoppingListManager::addOwnItem(OwnShoppingItem item)
{
    QList<OwnShoppingItem> items = ownItems();
    int number = 0;
    for (const OwnShoppingItem& other : items) {
        // Takes the highest number in use, not the count: with numbers 1, 2 and 4 the new item
        // gets 5, where count plus one would repeat 4. Text that isn't a number counts as 0.
        number = std::max(number, other.id.mid(OWN_ID_PREFIX.size()).toInt());
    }
    item.id = OWN_ID_PREFIX + QString::number(number + 1);
    item.checked = false;
    items << item;
    storeOwnItems(items);
    return item.id;
}

// The given item replaces the stored one whole, its checked state included, and keeps its place in
// the order. An unknown id stores nothing.
bool ShoppingListManager::updateOwnItem(const OwnShoppingItem& item)
{
    QList<OwnShoppingItem> items = ownItems();
    for (OwnShoppingItem& stored : items) {
        if (stored.id == item.id) {
            stored = item;
            storeOwnItems(items);
            return true;
        }
    }
    return false;
}

bool ShoppingListManager::removeOwnItem(const QString& id)
{
    QList<OwnShoppingItem> items = ownItems();
    if (!items.removeIf([&](const OwnShoppingItem& item) { return item.id == id; })) {
        return false;
    }
    storeOwnItems(items);
    return true;
}

bool ShoppingListManager::toggleOwnItem(const QString& id)
{
    QList<OwnShoppingItem> items = ownItems();
    for (OwnShoppingItem& item : items) {
        if (item.id == id) {
            item.checked = !item.checked;
            storeOwnItems(items);
            return item.checked;
        }
    }
    return false;
}

void ShoppingListManager::clearOwnItems()
{
    storeOwnItems({});
}

void ShoppingListManager::storeOwnItems(const QList<OwnShoppingItem>& items)
{
    QJsonArray stored;
    for (const OwnShoppingItem& item : items) {
        stored.append(item.toJson());
    }
    LocalStore::get(AppConfig::APP_NAME).setValue(OWN_ITEMS_KEY, stored);
}

QJsonObject ShoppingListManager::toDocument() const
{
    return documentOf(_list, _checkedOff, _finalized);
}

// Nests data, shopping_list and then list, checkedOff and finalized. parseDocument() demands the
// same nesting and types, so a change to one needs the other, and files or backups in the former
// shape would be refused.
QJsonObject ShoppingListManager::documentOf(const List& list, const QStringList& checkedOff, bool finalized)
{
    QJsonObject sections;
    for (const QString& section : sortedKeys(list)) {
        const CategoryList& entries = list[section];
        QJsonObject amounts;
        for (const QString& id : sortedKeys(entries)) {
            amounts.insert(id, entries[id]);
        }
        sections.insert(section, amounts);
    }
    QJsonObject shoppingList;
    shoppingList.insert(LIST, sections);
    shoppingList.insert(CHECKED_OFF, QJsonArray::fromStringList(checkedOff));
    shoppingList.insert(FINALIZED, finalized);
    QJsonObject data;
    data.insert(SHOPPING_LIST, shoppingList);
    QJsonObject document;
    document.insert(DATA, data);
    return document;
}

std::optional<ShoppingListManager::StoredList> ShoppingListManager::parseDocument(const QJsonObject& document)
{
    // toObject() on a missing or wrongly typed value gives an empty object, so the lookups run
    // through and the type checks below catch the problem.
    const QJsonValue shoppingListValue = document.value(DATA).toObject().value(SHOPPING_LIST);
    const QJsonObject shoppingList = shoppingListValue.toObject();
    const QJsonValue listValue = shoppingList.value(LIST);
    const QJsonValue checkedOffValue = shoppingList.value(CHECKED_OFF);
    const QJsonValue finalizedValue = shoppingList.value(FINALIZED);
    if (!shoppingListValue.isObject() || !listValue.isObject() || !checkedOffValue.isArray()
        || !finalizedValue.isBool()) {
        return std::nullopt;
    }

    List list;
    const QJsonObject categories = listValue.toObject();
    for (auto category = categories.begin(); category != categories.end(); ++category) {
        if (!category.value().isObject()) {
            return std::nullopt;
        }
        const QJsonObject amounts = category.value().toObject();
        CategoryList& entries = list[category.key()];
        for (auto entry = amounts.begin(); entry != amounts.end(); ++entry) {
            if (!entry.value().isDouble()) {
                return std::nullopt;
            }
            entries.insert(entry.key(), entry.value().toDouble());
        }
    }
    QStringList checkedOff;
    for (const QJsonValue& id : checkedOffValue.toArray()) {
        if (!id.isString()) {
            return std::nullopt;
        }
        checkedOff.append(id.toString());
    }
    // Unbuyable amounts cost only their own entries and are counted, while a wrong type found
    // above refuses the whole document.
    const int dropped = dropUnbuyable(list);

    return StoredList{list, checkedOff, finalizedValue.toBool(), dropped};
}

bool ShoppingListManager::readDocument(const QJsonObject& document)
{
    // Parsed in full before a member is assigned, so a refused document leaves the current list as
    // it was.
    std::optional<StoredList> stored = parseDocument(document);
    if (!stored) {
        return false;
    }
    _list = std::move(stored->list);
    _checkedOff = std::move(stored->checkedOff);
    _finalized = stored->finalized;
    return true;
}

void ShoppingListManager::addTo(QJsonObject& backup) const
{
    backup.insert(BACKUP_LIST, toDocument());
    const QJsonValue dates = LocalStore::get(AppConfig::APP_NAME).value(ShoppingListDates::KEY);
    // restoreFrom() refuses a backup whose days aren't an array, so unset days are saved as an
    // empty one.
    backup.insert(ShoppingListDates::KEY, dates.isArray() ? dates : QJsonArray());
}

// Every refusal returns before the change is touched, and the members are assigned only in the
// callback at the end. The dropped count adds up: one unbuyable amount, two ingredients not
// catalogued under their section and one invalid day give 4.
BackupPart::Check ShoppingListManager::restoreFrom(const QJsonObject& backup, LocalStoreChange& change)
{
    const QJsonValue document = backup.value(BACKUP_LIST);
    std::optional<StoredList> stored = parseDocument(document.toObject());
    const QJsonValue dates = backup.value(ShoppingListDates::KEY);
    if (!document.isObject() || !stored) {
        return Check{QStringLiteral("its shopping list isn't a shopping list"), 0};
    }
    if (!dates.isArray()) {
        return Check{QStringLiteral("its shopping list's days are missing"), 0};
    }
    Check check{QString(), stored->dropped};
    for (auto section = stored->list.begin(); section != stored->list.end();) {
        const QString name = section.key();
        check.dropped += int(section->removeIf([&name](const auto& entry) { return !isCatalogued(name, entry.key()); }));
        section = section->isEmpty() ? stored->list.erase(section) : std::next(section);
    }
    QStringList checkedOff;
    // Runs after the catalogue filter, so marks of dropped ingredients go too. Repeats are left
    // out because toggleIngredient() removes one mark per call, and a second would keep the
    // ingredient checked. Lost marks aren't counted as dropped.
    for (const QString& id : stored->checkedOff) {
        const bool listed = std::any_of(stored->list.cbegin(), stored->list.cend(),
                                        [&id](const CategoryList& section) { return section.contains(id); });
        if (listed && !checkedOff.contains(id)) {
            checkedOff << id;
        }
    }
    stored->checkedOff = checkedOff;
    QJsonArray days;
    for (const QJsonValue& day : dates.toArray()) {
        if (!day.isString()) {
            return Check{QStringLiteral("its shopping list's days aren't dates"), 0};
        }
        if (CalendarManager::dateOfKey(day.toString()).isValid()) {
            days.append(day);
        } else {
            ++check.dropped;
        }
    }
    const QByteArray bytes = fileBytes(documentOf(stored->list, stored->checkedOff, stored->finalized));
    if (bytes.size() > StorageFolder::MAX_FILE_BYTES) {
        return Check{QStringLiteral("its shopping list is longer than the app can keep"), 0};
    }
    change.setFile(FILE_NAME, bytes);
    change.setValue(LocalStore::get(AppConfig::APP_NAME), ShoppingListDates::KEY, days);
    change.whenWritten([this, restored = std::move(*stored)]() mutable {
        _list = std::move(restored.list);
        _checkedOff = std::move(restored.checkedOff);
        _finalized = restored.finalized;
        // Old sums would overwrite the restored list on the next addIngredients(); without them
        // that call is ignored until startList().
        _workingList.reset();
        _listeners.changed();
    });
    return check;
}

bool ShoppingListManager::readFile()
{
    const QString path = StorageFolder::filePath(FILE_NAME);
    // exists() follows links, so a link to a missing target looks absent; the second test sends it
    // on to be read and moved aside instead of being taken for a first start.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        return false;
    }
    bool readable = false;
    if (const std::optional<QByteArray> bytes = TextFile::read(path, StorageFolder::MAX_FILE_BYTES)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
        readable = error.error == QJsonParseError::NoError && document.isObject()
            && readDocument(document.object());
    }
    if (readable) {
        return true;
    }
    const QString kept = StorageFolder::moveAside(path);
    DebugLog::log(kept.isEmpty()
                      ? QStringLiteral("ShoppingListManager: unreadable shopping list could not be moved aside: ") + path
                      : QStringLiteral("ShoppingListManager: unreadable shopping list moved to ") + kept);
    return false;
}

QByteArray ShoppingListManager::fileBytes(const QJsonObject& document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

bool ShoppingListManager::writeFile() const
{
    const QByteArray bytes = fileBytes(toDocument());
    // The same bound limits the read in readFile(), so a list over it isn't written in the first
    // place and the previous file stays.
    if (bytes.size() > StorageFolder::MAX_FILE_BYTES) {
        DebugLog::log(QStringLiteral("ShoppingListManager: over its bound, not written"));
        return false;
    }
    return TextFile::write(StorageFolder::filePath(FILE_NAME), bytes);
}

bool ShoppingListManager::writeAndTell()
{
    const bool written = writeFile();
    // Reported before the listeners run, so one that asks SaveFailureNotice::failing() gets the
    // result of this write. They are told after a failed write too, because the list in memory has
    // changed.
    SaveFailureNotice::report(written);
    _listeners.changed();
    return written;
}
