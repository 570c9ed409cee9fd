/*
 * Checks the stored lists of favourite recipe ids, one for each of four meal categories and a
 * shared one named "favorites". The tests call FavoriteManager with a category and an id, then
 * compare its answers and the stored arrays. A global AppConfig flag decides whether a category
 * reaches its own list or the shared one; it outlives a test, so it is set back to true around
 * each of them. Every test starts with a new folder and no manager, so the first manager finds
 * only what the test itself has stored.
 */
#include "StoredSection.h"
#include "TestStorageFolder.h"

#include "app/constants/AppConfig.h"
#include "app/model/FavoriteManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {
// Looked up on each call and not kept, because restart() unloads the stores.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

QJsonObject storedFavorites()
{
    return StoredSection::read(QStringLiteral("favorites"));
}

// Keeps the order of the ids. Arrays compare by position, so an expected list must name the ids in
// the order they were added.
QJsonArray ids(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}
}

class TestFavoriteManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;

    // Both steps are needed: an old manager would still hold its lists, and a store that stayed
    // loaded could answer from memory. What the returned manager knows has to come from the
    // folder.
    FavoriteManager& restart()
    {
        LocalStore::unloadAll();
        FavoriteManager::resetInstance();
        return FavoriteManager::getInstance();
    }

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        DebugLog::clear();
        _folder = std::make_unique<TestStorageFolder>();
        FavoriteManager::resetInstance();
        AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY = true;
    }

    void cleanup()
    {
        // A failed check leaves the test function at once, but QtTest still calls cleanup(), so
        // the flag is restored here and not at the end of the test that changes it.
        AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY = true;
        FavoriteManager::resetInstance();
        _folder.reset();
    }

    // The whole section is compared, so an unexpected extra key fails the test just as a missing
    // list does.
    void firstStartWritesFiveEmptyLists()
    {
        FavoriteManager::getInstance();
        const QJsonObject expected = {
            {QStringLiteral("breakfast"), QJsonArray()}, {QStringLiteral("lunch"), QJsonArray()},
            {QStringLiteral("dinner"), QJsonArray()},    {QStringLiteral("snack"), QJsonArray()},
            {QStringLiteral("favorites"), QJsonArray()},
        };
        QCOMPARE(storedFavorites(), expected);
    }

    void anExistingEntryIsUsedUnchanged()
    {
        const QJsonObject existing = {{QStringLiteral("lunch"), ids({QStringLiteral("1004")})}};
        store().setValue(QStringLiteral("favorites"), existing);

        // The restart unloads the store that took the value, so the new manager must find the
        // entry in the folder.
        FavoriteManager& favorites = restart();

        // Only "lunch" was stored, and the four missing lists are not filled in. A category
        // without a list simply counts as 0, as the dinner check shows.
        QCOMPARE(storedFavorites(), existing);
        QVERIFY(favorites.checkForFavoriteByRecipeID(QStringLiteral("lunch"), QStringLiteral("1004")));
        QCOMPARE(favorites.getFavoritesCount(QStringLiteral("dinner")), 0);
    }

    void favouritesBelongToTheirMealCategory()
    {
        FavoriteManager& favorites = FavoriteManager::getInstance();
        favorites.addFavorite(QStringLiteral("lunch"), QStringLiteral("1030"));
        favorites.addFavorite(QStringLiteral("lunch"), QStringLiteral("1004"));
        // The repeated id neither adds an entry nor moves to the end: the count stays 2 and 1030
        // stays ahead of 1004.
        favorites.addFavorite(QStringLiteral("lunch"), QStringLiteral("1030"));

        QCOMPARE(favorites.getFavoritesCount(QStringLiteral("lunch")), 2);
        QVERIFY(!favorites.checkForFavoriteByRecipeID(QStringLiteral("dinner"), QStringLiteral("1030")));
        QCOMPARE(storedFavorites().value(QStringLiteral("lunch")).toArray(),
                 ids({QStringLiteral("1030"), QStringLiteral("1004")}));

        favorites.removeFavorite(QStringLiteral("lunch"), QStringLiteral("1030"));
        QVERIFY(!favorites.checkForFavoriteByRecipeID(QStringLiteral("lunch"), QStringLiteral("1030")));
        QCOMPARE(storedFavorites().value(QStringLiteral("lunch")).toArray(), ids({QStringLiteral("1004")}));
    }

    void unchangedListsWriteNothing()
    {
        FavoriteManager& favorites = FavoriteManager::getInstance();
        favorites.addFavorite(QStringLiteral("snack"), QStringLiteral("1050"));
        // With the file gone, any later write would bring it back and so become visible. The
        // removal must succeed, which also proves that the file had been written before.
        QVERIFY(QFile::remove(store().filePath()));

        // Three calls that change nothing: adding an id already listed, removing one that is not
        // listed, and removing from dinner an id that only snack holds.
        favorites.addFavorite(QStringLiteral("snack"), QStringLiteral("1050"));
        favorites.removeFavorite(QStringLiteral("snack"), QStringLiteral("1051"));
        favorites.removeFavorite(QStringLiteral("dinner"), QStringLiteral("1050"));

        QVERIFY(!QFile::exists(store().filePath()));
    }

    void withoutCategoryTheSharedListIsUsed()
    {
        FavoriteManager& favorites = FavoriteManager::getInstance();

        favorites.addFavorite(QString(), QStringLiteral("1007"));
        QVERIFY(favorites.checkForFavoriteByRecipeID(QString(), QStringLiteral("1007")));
        QCOMPARE(favorites.getFavoritesCount(QString()), 1);
        favorites.removeFavorite(QString(), QStringLiteral("1007"));

        // Each call without a category logs the line once: add, check, count and remove make 4.
        // The count is taken before the breakfast check below, which names a category.
        QCOMPARE(DebugLog::lines().count(QStringLiteral("uh oh, why")), 4);
        QCOMPARE(storedFavorites().value(QStringLiteral("favorites")).toArray(), QJsonArray());
        QVERIFY(!favorites.checkForFavoriteByRecipeID(QStringLiteral("breakfast"), QStringLiteral("1007")));
    }

    // With the flag off, one add under lunch is found under all four categories. The id is stored
    // in "favorites" while the lunch list stays empty, and the log line for a missing category
    // must not appear.
    void withoutPerCategoryListsEveryCategorySharesOneList()
    {
        AppConfig::FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY = false;
        FavoriteManager& favorites = FavoriteManager::getInstance();

        favorites.addFavorite(QStringLiteral("lunch"), QStringLiteral("1030"));

        for (const QString category : {"breakfast", "lunch", "dinner", "snack"}) {
            // The category is passed as the message because a plain QVERIFY in a loop would not
            // tell which pass failed.
            QVERIFY2(favorites.checkForFavoriteByRecipeID(category, QStringLiteral("1030")), qPrintable(category));
        }
        QCOMPARE(storedFavorites().value(QStringLiteral("favorites")).toArray(), ids({QStringLiteral("1030")}));
        QCOMPARE(storedFavorites().value(QStringLiteral("lunch")).toArray(), QJsonArray());
        QVERIFY(!DebugLog::contains(QStringLiteral("uh oh, why")));
    }

    void favouritesSurviveARestart()
    {
        FavoriteManager::getInstance().addFavorite(QStringLiteral("dinner"), QStringLiteral("1040"));

        FavoriteManager& favorites = restart();

        QVERIFY(favorites.checkForFavoriteByRecipeID(QStringLiteral("dinner"), QStringLiteral("1040")));
        QCOMPARE(favorites.getFavoritesCount(QStringLiteral("dinner")), 1);
    }
};

QTEST_GUILESS_MAIN(TestFavoriteManager)
#include "tst_FavoriteManager.moc"
