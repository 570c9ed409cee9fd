/*
 * Checks that a user data backup carries the shopper's own settings. A fixture opens the list,
 * helpers fill or change the settings through the app's managers, and a restore is judged by
 * comparing the values read straight from the store. In each test the settings change after the
 * backup is made, so that the effect of a restore, or its absence, can be seen.
 */
#include "ShoppingListFixture.h"

#include "app/model/AisleOrder.h"
#include "app/model/KitchenStaples.h"
#include "app/model/ShopperDataBackup.h"
#include "app/model/ShoppingListManager.h"
#include "app/model/UserDataBackup.h"

#include <QtTest>

namespace {
const QStringList KEYS = {KitchenStaples::KEY, ShoppingListManager::PEOPLE_KEY, ShoppingListManager::OWN_ITEMS_KEY,
                          AisleOrder::KEY};

LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

// Each part as its stored bytes; "" for one never set.
QMap<QString, QByteArray> storedParts()
{
    QMap<QString, QByteArray> parts;
    for (const QString& key : KEYS) {
        // A JSON document holds an array or an object, so the value is wrapped first: 4 people
        // give [4]. A stored value thus has at least its brackets and cannot be mistaken for the
        // empty bytes of an absent key.
        parts[key] = store().contains(key) ? QJsonDocument(QJsonArray{store().value(key)}).toJson(QJsonDocument::Compact)
                                           : QByteArray();
    }
    return parts;
}

void setEveryPart()
{
    KitchenStaples::setStaple("553", true);
    KitchenStaples::setStaple("1", true);
    ShoppingListManager& list = ShoppingListManager::getInstance();
    list.setPeople(4);
    list.addOwnItem(OwnShoppingItem{{}, "Caf\u00E9 cr\u00E8me", "1 1/2", "lb.", AisleOrder::OTHER, false});
    // The new item goes straight on to the toggle, so one own item is stored checked and the other
    // unchecked.
    list.toggleOwnItem(list.addOwnItem(OwnShoppingItem{{}, "Paper towels", "", "", "BEVERAGES", false}));
    AisleOrder::moveBefore("PRODUCE", "DAIRY & EGGS");
}

void changeEveryPart()
{
    KitchenStaples::setStaple("553", false);
    ShoppingListManager::getInstance().setPeople(7);
    ShoppingListManager::getInstance().clearOwnItems();
    AisleOrder::reset();
}
}

// The shopper's part of a backup: staples, people, own items and aisle order.
class TestShoppersBackup : public QObject
{
    Q_OBJECT

private slots:
    void everyPartIsRestoredByteForByte()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{"DAIRY & EGGS", {{"1", 2}}}}));
        setEveryPart();
        const QMap<QString, QByteArray> before = storedParts();
        const QByteArray backup = UserDataBackup::create();
        QCOMPARE(QJsonDocument::fromJson(backup).object().value("version").toInt(), 2);

        changeEveryPart();
        // Without this check, a change that had no effect would let a restore that does nothing
        // pass.
        QVERIFY(storedParts() != before);
        QCOMPARE(UserDataBackup::restore(backup).outcome, UserDataBackup::Outcome::Restored);
        QCOMPARE(storedParts(), before);
        // And after a restart, as the screen reads them.
        QVERIFY(list.restartAndOpen());
        QCOMPARE(storedParts(), before);
        QCOMPARE(list.view()->peopleText(), QStringLiteral("Shopping for 4 people"));
        // DAIRY & EGGS is gone because its one ingredient, 1, was marked as a staple. BEVERAGES
        // and Other are there for the two own items alone.
        QCOMPARE(list.view()->shownCategories(),
                 (QStringList{"BEVERAGES", "Other", ShoppingListScreenView::STAPLES}));
    }

    void partsNeverSetStayUnsetAfterARestore()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({}));
        const QByteArray backup = UserDataBackup::create();
        // The backup was made while no part was set, so restoring it has to remove these keys
        // again, not merely leave out their values.
        setEveryPart();
        QCOMPARE(UserDataBackup::restore(backup).outcome, UserDataBackup::Outcome::Restored);
        for (const QString& key : KEYS) {
            QVERIFY2(!store().contains(key), qPrintable(key));
        }
    }

    void anOlderBackupRestoresAndKeepsTheShoppersPart()
    {
        ShoppingListFixture list;
        QVERIFY(list.open({{"DAIRY & EGGS", {{"1", 2}}}}));
        QJsonObject old = QJsonDocument::fromJson(UserDataBackup::create()).object();
        old.remove(ShopperDataBackup::KEY);
        old.insert("version", 1);
        // Set after the old backup was made: it says nothing of these parts, so they must come
        // through the restore untouched.
        setEveryPart();
        const QMap<QString, QByteArray> before = storedParts();
        QCOMPARE(UserDataBackup::restore(QJsonDocument(old).toJson()).outcome, UserDataBackup::Outcome::Restored);
        QCOMPARE(storedParts(), before);
    }

    void aDamagedPartRefusesTheWholeBackup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("staples not texts") << KitchenStaples::KEY << QJsonValue(QJsonArray{553});
        QTest::newRow("nine people") << ShoppingListManager::PEOPLE_KEY << QJsonValue(9);
        QTest::newRow("an own item without a name")
            << ShoppingListManager::OWN_ITEMS_KEY << QJsonValue(QJsonArray{QJsonObject{{"id", "own-1"}}});
        QTest::newRow("an order that is no list") << AisleOrder::KEY << QJsonValue("PRODUCE");
        QTest::newRow("an unknown part") << QStringLiteral("pets") << QJsonValue(1);
    }

    void aDamagedPartRefusesTheWholeBackup()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        ShoppingListFixture list;
        QVERIFY(list.open({{"DAIRY & EGGS", {{"1", 2}}}}));
        QJsonObject backup = QJsonDocument::fromJson(UserDataBackup::create()).object();
        QJsonObject part = backup.value(ShopperDataBackup::KEY).toObject();
        // Puts one bad value among otherwise valid data, so a refusal can only be due to that
        // value.
        part.insert(key, value);
        backup.insert(ShopperDataBackup::KEY, part);
        setEveryPart();
        // The backup was made with no part set, so even a partial restore would alter these bytes
        // and show up in the last comparison.
        const QMap<QString, QByteArray> before = storedParts();
        QCOMPARE(UserDataBackup::restore(QJsonDocument(backup).toJson()).outcome, UserDataBackup::Outcome::Damaged);
        QCOMPARE(storedParts(), before);
    }
};

QTEST_MAIN(TestShoppersBackup)
#include "tst_ShoppersBackup.moc"
