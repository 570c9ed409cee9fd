/*
 * Runs backups, restores and list building against real files in temporary folders, and compares
 * what the app holds in memory with what a restart reads back. plan(0) and plan(1) produce two
 * states that differ in every store, so a mix of old and new data can be told from either.
 * restartOn() stands for the end of the process: it drops the writer, the managers and the stores
 * before it sets the folder, so later reads come from disk. The kill tests first record the write
 * operations of one whole run, then repeat the run once for each point at which it can be cut.
 * Further tests feed altered backups to the restore and check what is dropped, what is refused and
 * what the user is told.
 */
#include "FailingFileWriter.h"
#include "ScriptedFileChooser.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/ShoppingListDates.h"
#include "app/model/ShoppingListManager.h"
#include "app/model/UserDataBackup.h"
#include "more/UserDataTasks.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Has to be a breakfast of the catalogue whose step 1 offers option 1, as the restore cases expect
// exactly that entry to be kept.
const QString OATMEAL = QStringLiteral("1000");

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

// What the user stored, as the app holds it.
struct Stored
{
    // The list is held apart because it isn't part of the local store's data; the dates it was
    // built for are. The defaulted comparison covers both, so one == speaks for the whole state.
    QJsonObject local;
    QJsonObject list;
    bool operator==(const Stored&) const = default;
};

// Ends the stores and points the app at the folder again, as the next start does.
void restartOn(const QString& folder)
{
    // Takes out a failing writer a test has installed, so that it doesn't outlive the process it
    // belongs to.
    TextFileWriter::setCurrent(nullptr);
    // The managers keep their state in memory, even changes that could not be written. Without
    // these resets the next getInstance() would answer from there and hide what is on disk.
    ShoppingListManager::resetInstance();
    CalendarManager::resetInstance();
    FavoriteManager::resetInstance();
    LocalStore::unloadAll();
    StorageFolder::setPath(folder);
}

Stored storedNow()
{
    return Stored{store().data(), ShoppingListManager::getInstance().toDocument()};
}

Stored storedAfterRestart(const QString& folder)
{
    restartOn(folder);
    return storedNow();
}

// Favourites, a planned day, a checked list and its dates, varied by which.
void plan(int which)
{
    const auto oatmeal = RecipeManager::getInstance().getRecipeByMealID(OATMEAL);
    // plan(0) takes 5 March and plan(1) 6 March. The favourite, the option chosen for step 1 and
    // the recipe shopped for change with it too.
    const QDate day(2014, 3, 5 + which);
    FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, which == 0 ? OATMEAL : QStringLiteral("1001"));
    CalendarManager::getInstance().assignMeal(day, Meal(oatmeal, {{1, QString::number(which)}}, false),
                                              MealCategories::BREAKFAST);
    const auto bought = RecipeManager::getInstance().getRecipeByMealID(which == 0 ? OATMEAL : QStringLiteral("1001"));
    ShoppingListManager& list = ShoppingListManager::getInstance();
    // Starts the list anew, so after plan(0) and plan(1) it holds the second recipe's ingredients
    // only, whereas the favourites and planned days of both remain.
    list.startList();
    list.addIngredients(bought->fixedIngredients());
    list.finalize();
    list.toggleIngredient(bought->fixedIngredients().constFirst().ingredient()->id());
    ShoppingListDates::store({day});
}

// Builds the list for the day plan(which) planned, as the shopping calendar does.
void buildListFor(int which)
{
    ShoppingCalendarScreenModel model;
    // The month in this key counts from zero: 2014_2_5 is 5 March, the day of plan(0). The keys of
    // the stored calendar count from one, which is why 2014_2_30 is refused there as no date.
    model.toggleDate(QStringLiteral("2014_2_%1").arg(5 + which));
    model.buildShoppingList();
}

// The stored list and the dates it was built for.
QPair<QJsonObject, QJsonValue> listAndDates(const Stored& stored)
{
    // Leaves out favourites and calendar, so a comparison asks only whether list and dates belong
    // together.
    return {stored.list, stored.local.value(ShoppingListDates::KEY)};
}

bool isFinished(const Stored& stored)
{
    // A key missing at any level yields an empty object and in the end false, so an absent or
    // empty list counts as unfinished.
    return stored.list.value("data").toObject().value("shopping_list").toObject().value("finalized").toBool();
}

void copyFolder(const QString& from, const QString& to)
{
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        // QFile::copy doesn't overwrite, so the target folder must not hold these names yet.
        // Subfolders and hidden files are not copied.
        QVERIFY(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
    }
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are included, so that a leftover whose name starts with a dot would show as
    // well.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A backup of the stores now with the given parts replaced.
QByteArray backupWith(const QJsonObject& parts)
{
    // Starting from a real backup keeps the other parts valid, so a test's result comes from the
    // parts it gives. Each given part replaces the whole value under its key; nothing is merged.
    QJsonObject backup = QJsonDocument::fromJson(UserDataBackup::create()).object();
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        backup.insert(part.key(), part.value());
    }
    return QJsonDocument(backup).toJson();
}

// Serves both as input and as the expected stored value, so the empty categories must survive a
// restore too.
QJsonObject favorites(const QJsonArray& breakfast)
{
    return QJsonObject{{"breakfast", breakfast}, {"lunch", QJsonArray()}, {"dinner", QJsonArray()},
                       {"snack", QJsonArray()}, {"favorites", QJsonArray()}};
}

// The option is the one chosen for step 1 of the recipe.
QJsonObject breakfast(const QString& recipe, const QString& option)
{
    return QJsonObject{{"id", recipe}, {"options", QJsonObject{{"1", option}}}};
}

QJsonObject listOf(const QJsonObject& sections, const QJsonArray& checkedOff = {})
{
    return QJsonObject{{"data", QJsonObject{{"shopping_list", QJsonObject{{"list", sections},
                                                                         {"checkedOff", checkedOff},
                                                                         {"finalized", true}}}}}};
}
}

// A restore goes through the stores' managers, lands whole or not at all (also when the
// process dies at any of its writes or the disk is full), and takes only what the stores read.
class TestUserDataRestore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> _folder;

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        DebugLog::clear();
        ScriptedFileChooser::install();
        _folder = std::make_unique<QTemporaryDir>();
        restartOn(_folder->path());
    }

    void cleanup()
    {
        // Lets go of the folder before the next line deletes it.
        restartOn(QString());
        _folder.reset();
    }

    void aRestoreKilledAtAnyWriteLeavesTheOldOrTheNewStores()
    {
        // The new stores, as a backup made in another folder.
        QTemporaryDir other;
        // Each restart leads to another folder, so the backup's data and the old data never share
        // one.
        restartOn(other.path());
        plan(1);
        const QByteArray backup = UserDataBackup::create();

        // The old stores, kept as files to start every run from.
        QTemporaryDir old;
        restartOn(old.path());
        plan(0);
        // Read back after a restart, as the states found later are, so both sides of the
        // comparison come from disk.
        const Stored before = storedAfterRestart(old.path());

        // A whole restore, recording its operations.
        QTemporaryDir whole;
        copyFolder(old.path(), whole.path());
        restartOn(whole.path());
        // Loads the store and the list before the recorder goes in. The loop below does the same,
        // so a count of operations refers to the same work in both.
        storedNow();
        // The limit is far beyond what a restore needs, so this run is recorded but not cut; the
        // Restored outcome below confirms it.
        FailingFileWriter& recorder = FailingFileWriter::install(FailingFileWriter::Mode::KilledAt, 1000);
        QCOMPARE(UserDataBackup::restore(backup).outcome, UserDataBackup::Outcome::Restored);
        // Copied out before the restart, which takes the writer away.
        const QStringList operations = recorder.operations;
        const Stored after = storedAfterRestart(whole.path());
        // Each store differs, so that a mix of them shows.
        QVERIFY(after.list != before.list);
        for (const char* key : {"favorites", "calendar", "shoppingListDates"}) {
            QVERIFY(after.local.value(key) != before.local.value(key));
        }
        QVERIFY(operations.size() >= 5);

        // Killed after each number of its operations, then started again.
        int oldSeen = 0;
        int newSeen = 0;
        // With 0 the restore dies before its first operation, and with size() - 1 just before its
        // last. For six operations that makes runs 0 to 5; the uncut run is the one recorded
        // above.
        for (int done = 0; done < operations.size(); ++done) {
            QTemporaryDir run;
            copyFolder(old.path(), run.path());
            restartOn(run.path());
            storedNow();
            FailingFileWriter::install(FailingFileWriter::Mode::KilledAt, done);
            // The result is ignored, since a process that died has nobody to report to. Only what
            // the next start finds counts.
            UserDataBackup::restore(backup);
            const Stored found = storedAfterRestart(run.path());
            QVERIFY2(found == before || found == after,
                     qPrintable(QStringLiteral("a mix after %1 of:\n").arg(done) + operations.join(u'\n')));
            (found == before ? oldSeen : newSeen) += 1;
            // The next start leaves nothing of the interrupted restore but the copy of the old data.
            for (const QString& name : filesIn(run.path())) {
                QVERIFY2(!name.contains(QStringLiteral(".incoming")) && name != QStringLiteral("storage-switch.json"),
                         qPrintable(name));
            }
        }
        // Both outcomes have to occur. If each run ended in the old stores, the loop would pass
        // without having cut a restore after the point from which it is completed.
        QVERIFY(oldSeen > 0);
        QVERIFY(newSeen > 0);
    }

    void aRestoreOntoAFullDiskSaysSoAndChangesNothing()
    {
        QTemporaryDir other;
        restartOn(other.path());
        plan(1);
        const QString backup = other.filePath(QStringLiteral("backup.json"));
        {
            // The inner block closes the file, and so flushes it, before the restore reads it.
            QFile file(backup);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(UserDataBackup::create());
        }

        restartOn(_folder->path());
        plan(0);
        const Stored before = storedNow();
        const QStringList files = filesIn(_folder->path());
        ScriptedFileChooser::current().path = backup;
        // Installed only after the old state is stored and the files are listed, so the restore
        // alone meets the full disk.
        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);

        const UserDataTasks::Outcome outcome = UserDataTasks::restore();
        // Checked before the outcome is dereferenced, as it can be empty.
        QVERIFY(outcome);
        QCOMPARE(outcome->title, QStringLiteral("Can't Restore"));
        QCOMPARE(outcome->text, QStringLiteral("Your data couldn't be saved on this device. Please make room and try "
                                               "again. Nothing was changed."));
        // Neither in memory nor on disk.
        QCOMPARE(storedNow(), before);
        QCOMPARE(filesIn(_folder->path()), files);
        // Comes last, because the restart drops the state in memory that the first comparison
        // needs.
        QCOMPARE(storedAfterRestart(_folder->path()), before);
    }

    void aFailedChangeIsSeenKeptAndWrittenWithTheNext()
    {
        plan(0);
        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);
        // False means that the change was not written, not that it was refused: the favourite is
        // in the manager's memory, as the check two lines below shows.
        QVERIFY(!FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, QStringLiteral("1020")));
        QVERIFY(!ShoppingListManager::getInstance().finalize());
        QVERIFY(FavoriteManager::getInstance().checkForFavoriteByRecipeID(MealCategories::LUNCH, QStringLiteral("1020")));
        TextFileWriter::setCurrent(nullptr);
        // This write carries the lunch favourite along with the dinner one, so both are found
        // after the restart although the first was never written by itself.
        QVERIFY(FavoriteManager::getInstance().addFavorite(MealCategories::DINNER, QStringLiteral("1040")));
        restartOn(_folder->path());
        QVERIFY(FavoriteManager::getInstance().checkForFavoriteByRecipeID(MealCategories::LUNCH, QStringLiteral("1020")));
        QVERIFY(FavoriteManager::getInstance().checkForFavoriteByRecipeID(MealCategories::DINNER, QStringLiteral("1040")));
    }

    // A list and its dates are kept in different stores, so a kill can fall between their writes.
    // The rule tested is that a list found finished has the dates it was built for; an unfinished
    // one may have others.
    void aListBuiltWhenKilledAtAnyWriteIsFinishedOnlyWithItsOwnDates()
    {
        // The old state: a finished list of one day; the new one is built for another day.
        const auto startOld = [](const QString& folder) {
            restartOn(folder);
            // Both days are planned, since the new list is built from the day of plan(0). The
            // second call leaves the finished list and its dates at 6 March.
            plan(0);
            plan(1);
            return storedAfterRestart(folder);
        };
        QTemporaryDir whole;
        const Stored before = startOld(whole.path());
        FailingFileWriter& recorder = FailingFileWriter::install(FailingFileWriter::Mode::KilledAt, 1000);
        buildListFor(0);
        const QStringList operations = recorder.operations;
        const Stored after = storedAfterRestart(whole.path());
        // Were either end state unfinished, the loop would skip runs it ought to compare.
        QVERIFY(isFinished(before) && isFinished(after));
        QVERIFY(after.list != before.list);
        QVERIFY(after.local.value(ShoppingListDates::KEY) != before.local.value(ShoppingListDates::KEY));

        int unfinishedSeen = 0;
        for (int done = 0; done < operations.size(); ++done) {
            QTemporaryDir run;
            // Taken from this run's own folder, so the comparison doesn't rely on two set-ups
            // giving identical documents.
            const Stored old = startOld(run.path());
            FailingFileWriter::install(FailingFileWriter::Mode::KilledAt, done);
            buildListFor(0);
            const Stored found = storedAfterRestart(run.path());
            if (!isFinished(found)) {
                ++unfinishedSeen;
                continue;
            }
            // The new list with the old day, or the old list with the new day, equals neither pair
            // and fails here.
            QVERIFY2(listAndDates(found) == listAndDates(old) || listAndDates(found) == listAndDates(after),
                     qPrintable(QStringLiteral("a finished list with other dates after %1 of:\n").arg(done)
                                + operations.join(u'\n')));
        }
        // At least one cut must leave an unfinished list, which shows that building passes through
        // that state on disk.
        QVERIFY(unfinishedSeen > 0);
    }

    void aListBuiltOnAFullDiskIsKeptAndWrittenWithTheNextChanges()
    {
        plan(0);
        plan(1);
        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);
        buildListFor(0);
        // Nothing reached the disk, yet list and dates are already the new ones in memory; this is
        // the state that later writes must bring to disk.
        QVERIFY(ShoppingListManager::getInstance().finalized());
        QCOMPARE(ShoppingListDates::load(), QList<QDate>{QDate(2014, 3, 5)});
        const Stored kept = storedNow();

        TextFileWriter::setCurrent(nullptr);
        ShoppingListManager& list = ShoppingListManager::getInstance();
        // Needs a list with at least one section and one ingredient in it, which the planned
        // recipe provides.
        const QString first = list.shoppingList().cbegin()->cbegin().key();
        // Toggling twice puts the ingredient back as it was, so the list is written with its
        // content unchanged and can be compared with the kept one.
        QVERIFY(list.toggleIngredient(first));
        QVERIFY(list.toggleIngredient(first));
        // The toggles write the list only. The dates sit in the local store beside the favourites,
        // so a change there is needed to write them.
        QVERIFY(FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, QStringLiteral("1020")));
        QCOMPARE(listAndDates(storedAfterRestart(_folder->path())), listAndDates(kept));
    }

    void theManagersTellTheirListenersOnceTheRestoreIsInPlace()
    {
        QTemporaryDir other;
        restartOn(other.path());
        plan(1);
        const QByteArray backup = UserDataBackup::create();
        restartOn(_folder->path());
        plan(0);
        // Declared before the subscriptions, so it outlives them; their callbacks append to it by
        // reference.
        QStringList told;
        const Subscription favorites = FavoriteManager::getInstance().listeners().subscribe([&told] {
            // The boolean prints as 1 or 0. Recipe 1001 is a favourite in the restored data only,
            // so a call made too early would leave "favorites 0". The calendar and list callbacks
            // look for 6 March in the same way.
            told << QStringLiteral("favorites %1").arg(FavoriteManager::getInstance().checkForFavoriteByRecipeID(
                        MealCategories::BREAKFAST, QStringLiteral("1001")));
        });
        const Subscription calendar = CalendarManager::getInstance().listeners().subscribe([&told] {
            told << QStringLiteral("calendar %1").arg(CalendarManager::getInstance().hasDay(QDate(2014, 3, 6)));
        });
        const Subscription list = ShoppingListManager::getInstance().listeners().subscribe([&told] {
            told << QStringLiteral("list %1").arg(ShoppingListDates::load() == QList<QDate>{QDate(2014, 3, 6)});
        });
        QCOMPARE(UserDataBackup::restore(backup).outcome, UserDataBackup::Outcome::Restored);
        // Each heard once, with the restored data already in place.
        QCOMPARE(told, (QStringList{"favorites 1", "calendar 1", "list 1"}));
    }

    // Each row gives the parts to put into a backup, the number of entries reported as dropped,
    // the key to look at and the value expected there after a restart.
    void onlyWhatTheStoresReadIsRestored_data()
    {
        QTest::addColumn<QJsonObject>("parts");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");

        // The restored entry has an empty "0" object that the entry in the backup lacks, so the
        // stored form isn't a plain copy.
        const QJsonObject kept{{"id", OATMEAL}, {"options", QJsonObject{{"1", "1"}}}, {"0", QJsonObject()}};
        // A meal that is dropped leaves its day behind as an empty object.
        const QJsonObject emptyDay{{"2014_3_5", QJsonObject()}};
        // The second copy goes without being counted, as nothing the user had is lost.
        QTest::newRow("a favourite twice is kept once")
            << QJsonObject{{"favorites", favorites({OATMEAL, OATMEAL})}} << 0 << "favorites" << QJsonValue(favorites({OATMEAL}));
        QTest::newRow("an unknown favourite")
            << QJsonObject{{"favorites", favorites({OATMEAL, "1093"})}} << 1 << "favorites" << QJsonValue(favorites({OATMEAL}));
        // The id must be compared at full length: cut at the NUL it would pass for the valid 1000.
        QTest::newRow("a favourite with a NUL byte")
            << QJsonObject{{"favorites", favorites({OATMEAL, QString(OATMEAL + QChar(0))})}} << 1 << "favorites"
            << QJsonValue(favorites({OATMEAL}));
        // Asks the catalogue for a lunch, so the row doesn't depend on a fixed id.
        const QString lunch = RecipeManager::getInstance().getRecipesByCategory(MealCategories::LUNCH).constFirst()->id();
        QTest::newRow("a lunch among the breakfasts")
            << QJsonObject{{"favorites", favorites({OATMEAL, lunch})}} << 1 << "favorites" << QJsonValue(favorites({OATMEAL}));
        QTest::newRow("a planned recipe the catalogue lacks")
            << QJsonObject{{"calendar", QJsonObject{{"2014_3_5", QJsonObject{{"breakfast", breakfast("1093", "1")}}}}}} << 1
            << "calendar" << QJsonValue(emptyDay);
        QTest::newRow("an option the step lacks")
            << QJsonObject{{"calendar", QJsonObject{{"2014_3_5", QJsonObject{{"breakfast", breakfast(OATMEAL, "8")}}}}}} << 1
            << "calendar" << QJsonValue(emptyDay);
        // One day of four stays. 2014_03_05 names a real day but is padded with zeros, 2014_2_30
        // doesn't exist, and the last key has a NUL after a valid date, which makes three dropped.
        QTest::newRow("day keys that are not dates")
            << QJsonObject{{"calendar", QJsonObject{{"2014_3_5", QJsonObject{{"breakfast", breakfast(OATMEAL, "1")}}},
                                                    {"2014_03_05", QJsonObject{{"breakfast", breakfast(OATMEAL, "1")}}},
                                                    {"2014_2_30", QJsonObject{{"breakfast", breakfast(OATMEAL, "1")}}},
                                                    {QString("2014_3_6") + QChar(0), QJsonObject()}}}}
            << 3 << "calendar" << QJsonValue(QJsonObject{{"2014_3_5", QJsonObject{{"breakfast", kept}}}});
        // The unknown slot and the unknown place count one each, and the snack slot itself stays,
        // empty.
        QTest::newRow("an unknown slot and snack place")
            << QJsonObject{{"calendar", QJsonObject{{"2014_3_5", QJsonObject{{"brunch", breakfast(OATMEAL, "1")},
                                                                             {"snack", QJsonObject{{"4", breakfast(OATMEAL, "1")}}}}}}}}
            << 2 << "calendar" << QJsonValue(QJsonObject{{"2014_3_5", QJsonObject{{"snack", QJsonObject()}}}});
        // Of four amounts only the 2 of ingredient 1 stays; the -1, the unknown id and the one in
        // the unknown section make the three dropped. The checked-off ids shrink from four to the
        // single one still on the list without adding to the count.
        QTest::newRow("amounts that cannot be bought, unknown sections and ingredients")
            << QJsonObject{{"shoppingList", listOf(QJsonObject{{"DAIRY & EGGS", QJsonObject{{"1", 2}, {"2", -1}, {"99999", 1}}},
                                                              {"MOON ROCKS", QJsonObject{{"1", 1}}}},
                                                  {"1", "2", "1", "99999"})}}
            << 3 << "shoppingList" << QJsonValue(listOf(QJsonObject{{"DAIRY & EGGS", QJsonObject{{"1", 2}}}}, {"1"}));
        // Day 32 and the key with a NUL are the two dropped.
        QTest::newRow("list days that are not dates")
            << QJsonObject{{"shoppingListDates", QJsonArray{"2014_3_5", "2014_3_32", QString("2014_3_6") + QChar(0)}}} << 2
            << "shoppingListDates" << QJsonValue(QJsonArray{"2014_3_5"});
    }

    void onlyWhatTheStoresReadIsRestored()
    {
        QFETCH(QJsonObject, parts);
        QFETCH(int, dropped);
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        const UserDataBackup::Result result = UserDataBackup::restore(backupWith(parts));
        QCOMPARE(result.outcome, UserDataBackup::Outcome::Restored);
        QCOMPARE(result.dropped, dropped);
        // Makes the comparison below read what was written, not what the managers hold after the
        // restore.
        restartOn(_folder->path());
        // The shopping list isn't in the local store, so it is taken from its manager.
        const QJsonValue found = key == QStringLiteral("shoppingList")
                                     ? QJsonValue(ShoppingListManager::getInstance().toDocument())
                                     : store().value(key);
        QCOMPARE(found, stored);
    }

    void aFavouriteStoredTwiceGoesWithOneTap()
    {
        // Written past the manager and before its first use in this test, so the manager meets the
        // duplicate when it loads.
        store().setValue(QStringLiteral("favorites"), favorites({OATMEAL, OATMEAL}));
        FavoriteManager& favoriteList = FavoriteManager::getInstance();
        QCOMPARE(favoriteList.getFavoritesCount(MealCategories::BREAKFAST), 1);
        favoriteList.removeFavorite(MealCategories::BREAKFAST, OATMEAL);
        QVERIFY(!favoriteList.checkForFavoriteByRecipeID(MealCategories::BREAKFAST, OATMEAL));
    }

    // These parts have the wrong shape, unlike well-formed entries that merely name something
    // unknown. Such entries are left out one by one, whereas a wrong shape refuses the whole
    // backup.
    void aDamagedBackupSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QJsonObject>("parts");
        QTest::addColumn<QString>("problem");
        QTest::newRow("favourites not lists") << QJsonObject{{"favorites", QJsonObject{{"breakfast", 3}}}}
                                              << "its favorites are missing";
        // The number 1000 is refused although the text "1000" is a valid id.
        QTest::newRow("a favourite that is a number") << QJsonObject{{"favorites", favorites({1000})}}
                                                      << "its favorites name something that isn't a meal";
        QTest::newRow("no calendar") << QJsonObject{{"calendar", QJsonArray()}} << "its meal plan is missing";
        // Missing options are damage, while an option that the step lacks only drops the entry.
        QTest::newRow("an entry without options")
            << QJsonObject{{"calendar", QJsonObject{{"2014_3_5", QJsonObject{{"breakfast", QJsonObject{{"id", OATMEAL}}}}}}}}
            << "its meal plan has an entry that isn't a meal";
        QTest::newRow("a list amount that is text")
            << QJsonObject{{"shoppingList", listOf(QJsonObject{{"DAIRY & EGGS", QJsonObject{{"1", "two"}}}})}}
            << "its shopping list isn't a shopping list";
        QTest::newRow("list days that are numbers") << QJsonObject{{"shoppingListDates", QJsonArray{20140305}}}
                                                    << "its shopping list's days aren't dates";
    }

    void aDamagedBackupSaysWhyAndChangesNothing()
    {
        QFETCH(QJsonObject, parts);
        QFETCH(QString, problem);
        // Gives the stores something to lose, so that an unwanted change would show.
        plan(0);
        const Stored before = storedNow();
        const QStringList files = filesIn(_folder->path());
        const UserDataBackup::Result result = UserDataBackup::restore(backupWith(parts));
        QCOMPARE(result.outcome, UserDataBackup::Outcome::Damaged);
        QCOMPARE(result.problem, problem);
        QCOMPARE(storedNow(), before);
        QCOMPARE(filesIn(_folder->path()), files);
    }

    void aLargeBackupTheAppWritesItReadsBack()
    {
        // Two years of planned days: written compactly, within the read bound.
        QJsonObject days;
        // Runs from 1 January 2014 until the year reaches 2016, which makes 730 days.
        for (QDate day(2014, 1, 1); day.year() < 2016; day = day.addDays(1)) {
            days.insert(CalendarManager::getDateKey(day), QJsonObject{{"breakfast", breakfast(OATMEAL, "1")}});
        }
        store().setValue(QStringLiteral("calendar"), days);
        const QByteArray backup = UserDataBackup::create();
        // Indented JSON would contain line breaks, so their absence shows the compact form.
        QVERIFY(!backup.contains('\n'));
        QVERIFY(backup.size() < UserDataBackup::maxBytes());
        const UserDataBackup::Result result = UserDataBackup::restore(backup);
        QCOMPARE(result.outcome, UserDataBackup::Outcome::Restored);
        // Nothing may be dropped, so every one of the generated days has to pass the checks on
        // keys, recipes and options.
        QCOMPARE(result.dropped, 0);
    }

    void aFileTooLargeOrNotRegularIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("too large") << "large" << "This backup is too large. Nothing was changed.";
        QTest::newRow("a FIFO") << "fifo" << "This file isn't a Plumleaf Diva backup. Nothing was changed.";
        QTest::newRow("a folder") << "folder" << "This file isn't a Plumleaf Diva backup. Nothing was changed.";
    }

    void aFileTooLargeOrNotRegularIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("backup.json"));
        if (kind == QStringLiteral("large")) {
            // Sparse: it takes no room on the disk.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte past the bound is the smallest size that has to be refused.
            QVERIFY(file.resize(UserDataBackup::maxBytes() + 1));
        } else if (kind == QStringLiteral("fifo")) {
            // No writer ever opens it: a blocking open or read would hang here.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // A folder with the name of a backup file, so the name alone can't tell the restore
            // what it got.
            QVERIFY(QDir().mkpath(path));
        }
        plan(0);
        const Stored before = storedNow();
        // The scripted chooser answers with this path, so the restore runs as it does after a
        // user's choice.
        ScriptedFileChooser::current().path = path;
        const UserDataTasks::Outcome outcome = UserDataTasks::restore();
        QVERIFY(outcome);
        QCOMPARE(outcome->text, message);
        QCOMPARE(storedNow(), before);
    }

    // Covers the three wordings: no second sentence for 0, "entry ... was" for 1 and "entries ...
    // were" for more.
    void aRestoreThatLeavesEntriesOutSaysHowMany()
    {
        QCOMPARE(UserDataTasks::restoredText(0), QStringLiteral("Your favorites, meal plan and shopping list are back."));
        QCOMPARE(UserDataTasks::restoredText(1), QStringLiteral("Your favorites, meal plan and shopping list are back. "
                                                                "1 entry this app doesn't have was left out."));
        QCOMPARE(UserDataTasks::restoredText(4), QStringLiteral("Your favorites, meal plan and shopping list are back. "
                                                                "4 entries this app doesn't have were left out."));
    }
};

QTEST_GUILESS_MAIN(TestUserDataRestore)
#include "tst_UserDataRestore.moc"
