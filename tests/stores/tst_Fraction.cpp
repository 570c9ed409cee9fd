/*
 * Checks the conversion of a decimal number to a mixed fraction, both as a list of parts and as
 * text, and the stepwise search behind it. The step counter and its limit are static and shared by
 * all Fraction objects, so the counter must be read right after the conversion it belongs to and a
 * changed limit must be put back. The log is cleared before each test because a search that gives
 * up reports it there.
 */
#include "platform/DebugLog.h"
#include "utils/Fraction.h"

#include <QtTest>

#include <cmath>

class TestFraction : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::setEcho(false);
        DebugLog::clear();
    }

    void fractionText_data()
    {
        QTest::addColumn<double>("num");
        // One part is a whole number, two are numerator and denominator, and three are a whole
        // number followed by both: 1.25 gives {1, 1, 4} and "1 1/4".
        QTest::addColumn<QList<double>>("parts");
        QTest::addColumn<QString>("text");

        QTest::newRow("0.25") << 0.25 << QList<double>{1, 4} << "1/4";
        QTest::newRow("0.5") << 0.5 << QList<double>{1, 2} << "1/2";
        QTest::newRow("0.75") << 0.75 << QList<double>{3, 4} << "3/4";
        QTest::newRow("1") << 1.0 << QList<double>{1} << "1";
        QTest::newRow("1.25") << 1.25 << QList<double>{1, 1, 4} << "1 1/4";
        QTest::newRow("2.5") << 2.5 << QList<double>{2, 1, 2} << "2 1/2";
        QTest::newRow("1/3") << 1.0 / 3 << QList<double>{1, 3} << "1/3";
        QTest::newRow("0.2") << 0.2 << QList<double>{1, 5} << "1/5";
        QTest::newRow("0.125") << 0.125 << QList<double>{1, 8} << "1/8";
        QTest::newRow("0 has no parts and no text") << 0.0 << QList<double>{} << "";
        // The default number format of QString would turn this into 1.2e+07.
        QTest::newRow("large whole number stays decimal") << 12000000.0 << QList<double>{12000000} << "12000000";
    }

    void fractionText()
    {
        QFETCH(double, num);
        QFETCH(QList<double>, parts);
        QFETCH(QString, text);

        const Fraction fraction;
        QCOMPARE(fraction.getFraction(num), parts);
        QCOMPARE(fraction.getFractionString(num), text);
        QVERIFY(!DebugLog::contains(QStringLiteral("too many iterations")));
    }

    // The counts fit numerators tried in turn. For the 0.75 in 2.75, 1 / 0.75 and 2 / 0.75 are not
    // whole, but 3 / 0.75 is 4, so the third step ends the search. For 0.5, 1 / 0.5 is 2 at once.
    void quarterSearchEndsInThreeIterations()
    {
        Fraction().getFractionString(2.75);
        QCOMPARE(Fraction::iterations(), 3);
        // Each conversion resets the shared counter.
        Fraction().getFractionString(0.5);
        QCOMPARE(Fraction::iterations(), 1);
    }

    void searchGivesUpAtTheIterationLimit()
    {
        // sqrt(2) - 1 needs a multiplier far above 10000 to come within the accuracy.
        const QString text = Fraction().getFractionString(std::sqrt(2.0));
        QCOMPARE(Fraction::iterations(), Fraction::iterationLimit);
        QCOMPARE(DebugLog::lines().count(QStringLiteral("error : too many iterations")), 1);
        // Giving up still yields a text with the right whole part, not an empty one.
        QVERIFY(text.startsWith(QStringLiteral("1 ")));
    }

    void settingsBelongToTheClass()
    {
        // Made before the limit changes, so the test passes only if the limit is read during the
        // conversion and not copied when the object is made.
        const Fraction madeEarlier;
        const int limit = Fraction::iterationLimit;
        Fraction::iterationLimit = 2;
        const QString text = madeEarlier.getFractionString(0.75);
        // Restored before the checks, because a failed one returns at once and would leave the
        // limit at 2 for later tests.
        Fraction::iterationLimit = limit;
        QVERIFY(DebugLog::contains(QStringLiteral("error : too many iterations")));
        // The result comes from the candidate reached, 1 / 0.75, rounded.
        QCOMPARE(text, QStringLiteral("1/1"));
    }

    void nonFiniteInputGivesNoText()
    {
        const Fraction fraction;
        QCOMPARE(fraction.getFractionString(std::nan("")), QString());
        QCOMPARE(fraction.getFractionString(INFINITY), QString());
    }
};

QTEST_GUILESS_MAIN(TestFraction)
#include "tst_Fraction.moc"
