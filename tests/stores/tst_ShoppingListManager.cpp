/*
 * Tests how ShoppingListManager builds, stores and reloads the shopping list, with much of the
 * checking done on the exact bytes of its file. A list is started, filled in memory, and written
 * once it is finalized; starting, checking off and removing also write at once. Restarts are
 * imitated by dropping the in-memory state and loading again from the same folder. Files prepared
 * by hand cover loading: a document of the wrong shape is moved aside and replaced, while an
 * unusable amount in a sound document is dropped on its own.
 */
#include "TestStorageFolder.h"

#include "app/model/ShoppingListManager.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {
// Compared byte for byte, so it fixes the compact form too: no spaces, no final line break, and
// keys in alphabetical order.
const QByteArray EMPTY_DOCUMENT =
    R"({"data":{"shopping_list":{"checkedOff":[],"finalized":false,"list":{}}}})";

// The tests tell ingredients apart by id and type alone, so the name is derived from the id and
// the measure is the same for all.
std::shared_ptr<const Ingredient> ingredient(const QString& id, const QString& type)
{
    return std::make_shared<Ingredient>(id, type, QStringLiteral("name ") + id, QString(),
                                        QStringLiteral("cup"), QString());
}

RecipeIngredient line(const std::shared_ptr<const Ingredient>& ingredient, double amount)
{
    return RecipeIngredient(ingredient, amount, QString());
}
}

class TestShoppingListManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestStorageFolder> _folder;
    // Carrot and apple share a category, while milk and sauce are each alone in theirs. Tests can
    // therefore add up within a category and also empty one by removing a single ingredient.
    const std::shared_ptr<const Ingredient> _carrot = ingredient(QStringLiteral("60"), QStringLiteral("PRODUCE"));
    const std::shared_ptr<const Ingredient> _apple = ingredient(QStringLiteral("61"), QStringLiteral("PRODUCE"));
    const std::shared_ptr<const Ingredient> _milk = ingredient(QStringLiteral("5"), QStringLiteral("DAIRY & EGGS"));
    // The commas and the ampersand in the type check that a category name is stored unchanged as a
    // JSON key.
    const std::shared_ptr<const Ingredient> _sauce =
        ingredient(QStringLiteral("660"), QStringLiteral("SAUCES, DRESSINGS, & CONDIMENTS"));

    QString filePath() const { return StorageFolder::filePath(ShoppingListManager::FILE_NAME); }

    // Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
    // comparison in the calling test.
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFileBytes(const QByteArray& bytes) const
    {
        QFile file(filePath());
        // QVERIFY in a helper returns from the helper alone. The test is marked as failed, but the
        // calling function carries on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // What a fresh start of the app against the same folder sees.
    ShoppingListManager& restart()
    {
        // Both in-memory layers go before getInstance loads again, so what the test sees has to
        // come from the folder. A reference obtained before this call belongs to the dropped
        // instance and must not be used afterwards.
        LocalStore::unloadAll();
        ShoppingListManager::resetInstance();
        return ShoppingListManager::getInstance();
    }

    // A finished list: carrot 1.25 + 1, milk 0.5, sauce 2; the milk checked off.
    ShoppingListManager& buildFinishedList()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.startList();
        store.addIngredients({line(_carrot, 1.25), line(_milk, 0.5)});
        // The carrot comes in a second call on purpose: its total of 2.25 is reached only if sums
        // carry over between calls.
        store.addIngredients({line(_carrot, 1), line(_sauce, 2)});
        store.finalize();
        // Checked off after startList, which would clear the mark. The toggle also saves, so the
        // file holds the finished list with its check.
        store.toggleIngredient(QStringLiteral("5"));
        return store;
    }

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        DebugLog::clear();
        _folder = std::make_unique<TestStorageFolder>();
        // Comes after the new folder is in place, so the first getInstance of the test loads from
        // there.
        ShoppingListManager::resetInstance();
    }

    void cleanup()
    {
        ShoppingListManager::resetInstance();
        _folder.reset();
    }

    void firstUseWritesTheEmptyDocument()
    {
        // Nothing exists until getInstance is called; loading from a folder without the file is
        // what creates it.
        QVERIFY(!QFile::exists(filePath()));
        ShoppingListManager& store = ShoppingListManager::getInstance();
        QVERIFY(store.shoppingList().isEmpty());
        QVERIFY(!store.finalized());
        QCOMPARE(fileBytes(), EMPTY_DOCUMENT);
    }

    void unreadableFileIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");

        QTest::newRow("not JSON") << QByteArray("shopping: eggs, milk");
        // Thirty bytes end inside the key "checkedOff", as after a write that was interrupted.
        QTest::newRow("cut off") << EMPTY_DOCUMENT.left(30);
        QTest::newRow("a JSON array") << QByteArray("[1,2]");
        QTest::newRow("no data") << QByteArray(R"({"shopping_list":{}})");
        // From here on the rows are valid JSON with a single part missing or of the wrong type.
        // This shows that one such part is enough to reject the whole document.
        QTest::newRow("no list") << QByteArray(R"({"data":{"shopping_list":{"checkedOff":[],"finalized":true}}})");
        QTest::newRow("finalized not a boolean")
            << QByteArray(R"({"data":{"shopping_list":{"checkedOff":[],"finalized":"yes","list":{}}}})");
        QTest::newRow("amount not a number")
            << QByteArray(R"({"data":{"shopping_list":{"checkedOff":[],"finalized":true,"list":{"PRODUCE":{"60":"2"}}}}})");
        QTest::newRow("checked id not a text")
            << QByteArray(R"({"data":{"shopping_list":{"checkedOff":[60],"finalized":true,"list":{}}}})");
    }

    void unreadableFileIsKeptAsideAndReplaced()
    {
        QFETCH(QByteArray, content);
        // Has to happen before the first getInstance of the test, because that call loads the
        // file.
        writeFileBytes(content);

        ShoppingListManager& store = ShoppingListManager::getInstance();

        QVERIFY(store.shoppingList().isEmpty());
        QVERIFY(!store.finalized());
        QCOMPARE(fileBytes(), EMPTY_DOCUMENT);
        // The old content moves to a name ending in ".unreadable-1" with its bytes unchanged, so
        // nothing the user had is lost when the empty document takes its place.
        QFile kept(filePath() + QStringLiteral(".unreadable-1"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QVERIFY(DebugLog::contains(QStringLiteral("unreadable shopping list moved to")));
    }

    void amountsOfOneIngredientAreSummed()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.startList();
        store.addIngredients({line(_carrot, 1.25)});
        // The two apple lines in a single call are summed as well: 1/3 + 1/3 gives the
        // 0.6666666666666666 expected in the file below.
        store.addIngredients({line(_carrot, 1), line(_apple, 1.0 / 3), line(_apple, 1.0 / 3)});

        // Carrot and apple are both PRODUCE, so the outer map has one category.
        QCOMPARE(store.shoppingList().size(), 1);
        QCOMPARE(store.shoppingList().value(QStringLiteral("PRODUCE")).value(QStringLiteral("60")), 2.25);
        // Building writes nothing until the list is finished.
        QCOMPARE(fileBytes(), EMPTY_DOCUMENT);

        store.finalize();
        QCOMPARE(fileBytes(),
                 QByteArray(R"({"data":{"shopping_list":{"checkedOff":[],"finalized":true,)"
                            R"("list":{"PRODUCE":{"60":2.25,"61":0.6666666666666666}}}}})"));
    }

    void amountsNoListCanHoldAreDropped_data()
    {
        QTest::addColumn<QByteArray>("amounts");
        QTest::newRow("zero") << QByteArray(R"("60":0)");
        QTest::newRow("negative") << QByteArray(R"("60":-2.5)");
        QTest::newRow("negative zero") << QByteArray(R"("60":-0.0)");
    }

    void amountsNoListCanHoldAreDropped()
    {
        QFETCH(QByteArray, amounts);
        // The row's amount is the sole PRODUCE entry, while the dairy category mixes a good
        // amount, 0.5, with a zero.
        writeFileBytes(R"({"data":{"shopping_list":{"checkedOff":["60"],"finalized":true,"list":{)"
                       R"("PRODUCE":{)" + amounts + R"(},"DAIRY & EGGS":{"5":0.5,"6":0}}}}})");

        ShoppingListManager& store = ShoppingListManager::getInstance();
        QVERIFY(store.finalized());
        // PRODUCE is gone altogether, since a category whose last amount is dropped does not stay
        // behind empty. The good 0.5 next to the zero is kept.
        QCOMPARE(store.shoppingList(),
                 (ShoppingListManager::List{{QStringLiteral("DAIRY & EGGS"), {{QStringLiteral("5"), 0.5}}}}));
        QVERIFY(DebugLog::contains(QStringLiteral("ShoppingListManager: amount 0 of ingredient 6 dropped")));
        // Unusable amounts do not make the document unreadable, so no copy is set aside and the
        // finished flag survives.
        QVERIFY(!QFile::exists(filePath() + QStringLiteral(".unreadable-1")));
    }

    void sumsThatAreNoAmountAreLeftOff()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.startList();
        // Sums of 0 and -1 are hidden from shoppingList, and their categories with them, so the
        // sauce alone is visible.
        store.addIngredients({line(_carrot, 0), line(_milk, -1), line(_sauce, 2)});
        QCOMPARE(store.shoppingList().keys(), QStringList{_sauce->type()});
        // A later line still adds to the plain sum.
        store.addIngredients({line(_milk, 1.5)});
        // The hidden sum was kept: -1 + 1.5 gives 0.5. Dropping the negative line when it was
        // added would have given 1.5.
        QCOMPARE(store.shoppingList().value(_milk->type()).value(_milk->id()), 0.5);
    }

    void finishedListSurvivesARestart()
    {
        buildFinishedList();

        ShoppingListManager& store = restart();

        QVERIFY(store.finalized());
        const ShoppingListManager::List expected = {
            {QStringLiteral("PRODUCE"), {{QStringLiteral("60"), 2.25}}},
            {QStringLiteral("DAIRY & EGGS"), {{QStringLiteral("5"), 0.5}}},
            {QStringLiteral("SAUCES, DRESSINGS, & CONDIMENTS"), {{QStringLiteral("660"), 2.0}}},
        };
        QCOMPARE(store.shoppingList(), expected);
        QVERIFY(store.isIngredientChecked(QStringLiteral("5")));
        QVERIFY(!store.isIngredientChecked(QStringLiteral("60")));
        // The file carries no UTF-8 byte order mark and no final line break, and the whole amount
        // 2.0 is written as 2.
        QVERIFY(!fileBytes().startsWith("\xEF\xBB\xBF"));
        QVERIFY(!fileBytes().endsWith('\n'));
        QVERIFY(fileBytes().contains(R"("SAUCES, DRESSINGS, & CONDIMENTS":{"660":2})"));
    }

    void aListBeingBuiltIsLostOnRestart()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.startList();
        store.addIngredients({line(_carrot, 1)});

        ShoppingListManager& restarted = restart();
        // The file still held the empty document from first use, because addIngredients does not
        // save before finalize.
        QVERIFY(restarted.shoppingList().isEmpty());
        QVERIFY(!restarted.finalized());
    }

    void addingWithoutStartNeverExtendsAStoredList()
    {
        buildFinishedList();
        ShoppingListManager& store = restart();

        // The loaded list is finished and no startList came before, so the call is ignored and
        // logged. Had it been applied, the carrot would stand at 7.25.
        store.addIngredients({line(_carrot, 5)});

        QCOMPARE(store.shoppingList().value(QStringLiteral("PRODUCE")).value(QStringLiteral("60")), 2.25);
        QVERIFY(DebugLog::contains(QStringLiteral("addIngredients before startList ignored")));
    }

    void startListClearsAFinishedList()
    {
        buildFinishedList();
        ShoppingListManager& store = ShoppingListManager::getInstance();

        // Clears the amounts, the checks and the finished flag together and saves straight away,
        // so a restart in the middle of a build finds an empty list and not the old one.
        store.startList();

        QVERIFY(store.shoppingList().isEmpty());
        QVERIFY(!store.isIngredientChecked(QStringLiteral("5")));
        QVERIFY(!store.finalized());
        QCOMPARE(fileBytes(), EMPTY_DOCUMENT);
    }

    void finalizeWithoutMealsGivesAnEmptyFinishedList()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();
        store.startList();
        store.finalize();

        QVERIFY(store.shoppingList().isEmpty());
        // Finished and empty are separate states: a finalized list without ingredients is stored
        // and comes back as finished.
        QVERIFY(restart().finalized());
    }

    void removingTheLastIngredientOfACategoryRemovesTheCategory()
    {
        ShoppingListManager& store = buildFinishedList();

        store.removeIngredient(QStringLiteral("DAIRY & EGGS"), QStringLiteral("5"));

        QVERIFY(!store.shoppingList().contains(QStringLiteral("DAIRY & EGGS")));
        // Removing an ingredient also takes its check mark away, so no id stays in checkedOff
        // without a line on the list.
        QVERIFY(!store.isIngredientChecked(QStringLiteral("5")));
        QVERIFY(!fileBytes().contains("DAIRY"));
        QVERIFY(fileBytes().contains(R"("checkedOff":[])"));
        // Removing never unfinishes the list, not even its last ingredient.
        store.removeIngredient(QStringLiteral("PRODUCE"), QStringLiteral("60"));
        store.removeIngredient(QStringLiteral("SAUCES, DRESSINGS, & CONDIMENTS"), QStringLiteral("660"));
        QVERIFY(store.shoppingList().isEmpty());
        QVERIFY(restart().finalized());
    }

    void removingWhatIsNotOnTheListWritesNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");

        QTest::newRow("unknown category") << "FREEZER" << "60";
        // Id 5 is on the list, but under DAIRY & EGGS. Category and id have to match together.
        QTest::newRow("id not in its category") << "PRODUCE" << "5";
        QTest::newRow("unknown id") << "PRODUCE" << "999";
    }

    void removingWhatIsNotOnTheListWritesNothing()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        ShoppingListManager& store = buildFinishedList();
        // With the file deleted, any save would create it again, so its absence after the call
        // proves that nothing was written.
        QVERIFY(QFile::remove(filePath()));

        store.removeIngredient(type, id);

        QVERIFY(!QFile::exists(filePath()));
        QCOMPARE(store.shoppingList().size(), 3);
    }

    void togglingTwiceLeavesTheIngredientUnchecked()
    {
        ShoppingListManager& store = ShoppingListManager::getInstance();

        // Works without a started list and for an id that is not on it; the check is stored by
        // itself.
        store.toggleIngredient(QStringLiteral("60"));
        QVERIFY(store.isIngredientChecked(QStringLiteral("60")));
        QVERIFY(fileBytes().contains(R"("checkedOff":["60"])"));
        QVERIFY(restart().isIngredientChecked(QStringLiteral("60")));

        // Fetches the instance again because restart() has dropped the one that store refers to.
        ShoppingListManager::getInstance().toggleIngredient(QStringLiteral("60"));
        QVERIFY(!ShoppingListManager::getInstance().isIngredientChecked(QStringLiteral("60")));
        QVERIFY(fileBytes().contains(R"("checkedOff":[])"));
    }

    void checksKeepTheirOrder()
    {
        ShoppingListManager& store = buildFinishedList();
        // The milk, 5, is already checked. The toggles give 5, 660, then 5, 660, 60, and the last
        // one takes 660 out of the middle, leaving 5, 60 in the order they were checked.
        store.toggleIngredient(QStringLiteral("660"));
        store.toggleIngredient(QStringLiteral("60"));
        store.toggleIngredient(QStringLiteral("660"));
        QVERIFY(fileBytes().contains(R"("checkedOff":["5","60"])"));
    }

    void constructionIsRefusedOutsideGetInstance()
    {
        try {
            // The constructor throws std::logic_error unless it runs through getInstance, which
            // keeps a second instance from working on the same file. QFAIL is reached only if
            // nothing was thrown.
            ShoppingListManager direct;
            QFAIL("constructed directly");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Use getInstance()"));
        }
    }
};

QTEST_GUILESS_MAIN(TestShoppingListManager)
#include "tst_ShoppingListManager.moc"
