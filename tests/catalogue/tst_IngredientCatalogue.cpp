/*
 * Checks how tab-separated text becomes ingredient records that can be found by id. The parsing
 * tests each build a catalogue of their own from one small shared table, so none depends on what
 * another did. The last test goes through the process-wide manager instead, and expects the same
 * kind of record from the table embedded in the program. A failed lookup gives a null result, so a
 * test that dereferences a record relies on its id being in the table.
 */
#include "app/model/IngredientCatalogue.h"
#include "app/model/IngredientManager.h"
#include "platform/DebugLog.h"

#include <QtTest>

#include <stdexcept>

namespace {
// Header row, then rows that show the cell rules; the last row lacks its
// trailing cells, as a damaged table might.
const QString FIXTURE = QStringLiteral(
    "id\ttype\tsingular\tplural\tmeasure\tmax measure\treserved\n"
    "5\tDAIRY & EGGS\tEgg\tEggs\t\t\t\n"
    "9\tMEAT, SEAFOOD & TOFU\tTempeh \t\toz. \t lb. \t\n"
    "12\tPRODUCE\tBlueberries\t\tcup\t\tnote\r\n"
    "\n"
    "20\tPRODUCE\tLime\n");
}

class TestIngredientCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLog::setEcho(false); }

    void buildsOneRecordPerRowAfterTheHeader()
    {
        const IngredientCatalogue catalogue(FIXTURE);
        // Six lines of text give four records: the header is dropped, and the blank line before id
        // 20 is skipped instead of becoming a record with empty cells.
        QCOMPARE(catalogue.size(), 4);
        QVERIFY(!catalogue.getIngredientByID(QStringLiteral("id")));
    }

    void keepsNamesAndTrimsOnlyTheUnits()
    {
        const IngredientCatalogue catalogue(FIXTURE);
        const auto tempeh = catalogue.getIngredientByID(QStringLiteral("9"));
        QVERIFY(tempeh);
        QCOMPARE(tempeh->id(), QStringLiteral("9"));
        QCOMPARE(tempeh->type(), QStringLiteral("MEAT, SEAFOOD & TOFU"));
        // The name keeps its trailing space while the units below lose theirs, so code that
        // compares names must allow for stray spaces.
        QCOMPARE(tempeh->singularName(), QStringLiteral("Tempeh "));
        QCOMPARE(tempeh->pluralName(), QString());
        QCOMPARE(tempeh->measure(), QStringLiteral("oz."));
        QCOMPARE(tempeh->maxMeasure(), QStringLiteral("lb."));

        const auto egg = catalogue.getIngredientByID(QStringLiteral("5"));
        QCOMPARE(egg->pluralName(), QStringLiteral("Eggs"));
        QCOMPARE(egg->measure(), QString());
        QCOMPARE(egg->maxMeasure(), QString());

        // "\r\n" line ends do not leak into the last cell; short rows read as empty cells.
        QCOMPARE(catalogue.getIngredientByID(QStringLiteral("12"))->measure(), QStringLiteral("cup"));
        const auto lime = catalogue.getIngredientByID(QStringLiteral("20"));
        QVERIFY(lime);
        QCOMPARE(lime->singularName(), QStringLiteral("Lime"));
        // The Lime row stops after three cells, so the unit read here lies past its end.
        QCOMPARE(lime->measure(), QString());
    }

    void looksIdsUpAsExactText_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("present") << QStringLiteral("5") << true;
        // As numbers, "05" and "5 " would both equal 5, but neither is the text key "5".
        QTest::newRow("leading zero") << QStringLiteral("05") << false;
        QTest::newRow("trailing space") << QStringLiteral("5 ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("absent") << QStringLiteral("6") << false;
    }

    void looksIdsUpAsExactText()
    {
        QFETCH(QString, id);
        QFETCH(bool, found);
        const IngredientCatalogue catalogue(FIXTURE);
        QCOMPARE(bool(catalogue.getIngredientByID(id)), found);
    }

    void emptyOrHeaderOnlyTextGivesAnEmptyCatalogue()
    {
        QCOMPARE(IngredientCatalogue(QString()).size(), 0);
        QCOMPARE(IngredientCatalogue(QStringLiteral("id\ttype\n")).size(), 0);
    }

    void managerReadsTheEmbeddedTableAndRefusesDirectConstruction()
    {
        IngredientManager::resetInstance();
        const IngredientManager& manager = IngredientManager::getInstance();
        QCOMPARE(manager.catalogue().size(), 205);
        QCOMPARE(manager.getIngredientByID(QStringLiteral("1"))->type(), QStringLiteral("DAIRY & EGGS"));
        QCOMPARE(manager.getIngredientByID(QStringLiteral("677"))->type(),
                 QStringLiteral("SAUCES, DRESSINGS, & CONDIMENTS"));
        QVERIFY(!manager.getIngredientByID(QString()));
        // Compares addresses: both calls must hand out one object, not two equal ones.
        QVERIFY(&IngredientManager::getInstance() == &manager);

        try {
            IngredientManager direct;
            // QFAIL leaves the test function at once. An exception of another type is not caught
            // below and fails the test too.
            QFAIL("direct construction succeeded");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Use getInstance()"));
        }
    }
};

QTEST_GUILESS_MAIN(TestIngredientCatalogue)
#include "tst_IngredientCatalogue.moc"
