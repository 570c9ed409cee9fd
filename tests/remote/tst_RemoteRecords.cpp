/*
 * Checks how values from a remote JSON document become integers, get ordered, are held to length
 * limits and are read into small record types. Two of the tests are driven by tables: a function
 * ending in _data supplies rows, and Qt Test runs the slot of the same base name once for each
 * row. The other slots build records in place from JSON literals and compare what the getters
 * return. No slot leaves state behind for another, so they can run alone or in any order.
 */
#include "app/model/RemoteContentBounds.h"
#include "app/vo/HomeButton.h"
#include "app/vo/MoreLink.h"
#include "app/vo/Recommendation.h"
#include "app/vo/Sponsor.h"
#include "utils/JsonInteger.h"
#include "utils/SortPositionOrder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

class TestRemoteRecords : public QObject
{
    Q_OBJECT

private slots:
    void integersReadLikeTheDocumentMeansThem_data()
    {
        // QFETCH finds a column by this name and needs the same type, so a change here has to be
        // repeated in the slot that reads the rows.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("number") << QJsonValue(7) << 7;
        QTest::newRow("numeric text") << QJsonValue(QStringLiteral("7")) << 7;
        QTest::newRow("text with spaces") << QJsonValue(QStringLiteral(" 12 ")) << 12;
        // Truncation, not floor or rounding: 7.9 gives 7, and -7.9 gives -7 where floor would give
        // -8.
        QTest::newRow("fraction toward zero") << QJsonValue(7.9) << 7;
        QTest::newRow("negative fraction toward zero") << QJsonValue(-7.9) << -7;
        QTest::newRow("fraction as text") << QJsonValue(QStringLiteral("-3.5")) << -3;
        // Text may use any floating-point notation. A plain integer parse would refuse "1e3".
        QTest::newRow("exponent text") << QJsonValue(QStringLiteral("1e3")) << 1000;
        QTest::newRow("largest") << QJsonValue(2147483647.0) << 2147483647;
        // 2147483648 is 2^31, one past the largest int, and wraps to -2^31. The expected value is
        // spelled as a subtraction because the literal 2147483648 has a wider type than int and
        // would not match the column.
        QTest::newRow("wraps past 32 bits") << QJsonValue(2147483648.0) << -2147483647 - 1;
        // 4294967297 is 2^32 + 1, so removing whole multiples of 2^32 leaves 1.
        QTest::newRow("keeps the low 32 bits") << QJsonValue(4294967297.0) << 1;
        // A double of this size is a multiple of 2^32, so its low 32 bits are all zero.
        QTest::newRow("huge") << QJsonValue(1e300) << 0;
        QTest::newRow("non-numeric text") << QJsonValue(QStringLiteral("v7")) << 0;
        QTest::newRow("text infinity") << QJsonValue(QStringLiteral("inf")) << 0;
        QTest::newRow("empty text") << QJsonValue(QString()) << 0;
        QTest::newRow("boolean") << QJsonValue(true) << 0;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0;
        QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("n"), 3}}) << 0;
        // QJsonObject returns Undefined for a key it lacks, so this row covers a record without
        // the field.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
    }

    void integersReadLikeTheDocumentMeansThem()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, expected);
        QCOMPARE(JsonInteger::read(value), expected);
    }

    // Each expected list holds indices into positions, not the positions themselves.
    void sortPositionsOrderRecords_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QList<int>>("indices");

        // Position 1 sits at index 1, position 2 at index 2 and position 3 at index 0, hence 1, 2,
        // 0. The limit is wrapped in qsizetype because a bare 10 is an int and would not match the
        // column type.
        QTest::newRow("out of order") << QList<int>{3, 1, 2} << qsizetype(10) << QList<int>{1, 2, 0};
        QTest::newRow("gaps closed") << QList<int>{2, 5} << qsizetype(10) << QList<int>{0, 1};
        // Indices 0 and 2 both claim position 1. The later one keeps it and index 0 drops out of
        // the result entirely.
        QTest::newRow("later wins a tie") << QList<int>{1, 0, 1} << qsizetype(10) << QList<int>{1, 2};
        QTest::newRow("negatives left out") << QList<int>{-1, 0, -2147483647 - 1} << qsizetype(10) << QList<int>{1};
        // Positions far beyond the list's length are accepted, so they act as sort keys and not as
        // slots in an array.
        QTest::newRow("any 32-bit position")
            << QList<int>{2147483647, 0, 1000000000} << qsizetype(10) << QList<int>{1, 2, 0};
        // The limit counts after sorting and after negatives are dropped: positions 1, 3, 5, 9 sit
        // at indices 3, 1, 4, 0, and the first two are kept. Cutting the input to two entries
        // first would give 1, 0 instead.
        QTest::newRow("the first in order up to the limit")
            << QList<int>{9, 3, -1, 1, 5} << qsizetype(2) << QList<int>{3, 1};
        QTest::newRow("limit 0") << QList<int>{1, 2} << qsizetype(0) << QList<int>{};
        QTest::newRow("none") << QList<int>{} << qsizetype(10) << QList<int>{};
    }

    void sortPositionsOrderRecords()
    {
        QFETCH(QList<int>, positions);
        QFETCH(qsizetype, limit);
        QFETCH(QList<int>, indices);
        QCOMPARE(SortPositionOrder::indicesInOrder(positions, limit), indices);
    }

    // Text can lose its tail and still be read, but a shortened address would be a different
    // address, so one over the limit becomes empty.
    void longTextsAreCutAndLongAddressesDropped()
    {
        // One character over the limit. U+00E9 is one QChar but two bytes in UTF-8, so a limit
        // counted in bytes would cut at another place and fail the comparisons.
        const QString longText(RemoteContentBounds::MAX_TEXT_LENGTH + 1, QChar(0x00E9));
        const QString longest = longText.left(RemoteContentBounds::MAX_TEXT_LENGTH);
        // Padding brings the address to exactly the limit, the longest that must survive; one more
        // x makes the shortest that must not.
        const QString longestAddress = QStringLiteral("https://a.example/")
                                           .leftJustified(RemoteContentBounds::MAX_ADDRESS_LENGTH, u'x');
        const QString tooLongAddress = longestAddress + u'x';

        const HomeButton button(QJsonObject{{QStringLiteral("button_text"), longText},
                                            {QStringLiteral("button_url"), longestAddress}});
        QCOMPARE(button.text(), longest);
        QCOMPARE(button.url(), longestAddress);
        const MoreLink link(QJsonObject{{QStringLiteral("link_description"), longText},
                                        {QStringLiteral("link_url"), tooLongAddress}});
        QCOMPARE(link.text(), longest);
        QVERIFY(link.url().isEmpty());
        const Sponsor sponsor(QJsonObject{{QStringLiteral("sponsor_name"), longText},
                                          {QStringLiteral("sponsor_url"), tooLongAddress},
                                          {QStringLiteral("sponsor_image_src_url"), tooLongAddress}});
        QCOMPARE(sponsor.name(), longest);
        QVERIFY(sponsor.url().isEmpty() && sponsor.imageSrcURL().isEmpty());
        // The ID follows the text rule: it is cut, not dropped.
        const Recommendation recommendation(QJsonObject{{QStringLiteral("ingredient_id"), longText},
                                                        {QStringLiteral("ingredient_recommendation_text"), longText}});
        QCOMPARE(recommendation.ingredientID(), longest);
        QCOMPARE(recommendation.text(), longest);

        // The cached form: the same bounds, other values untouched, the list cut to its count.
        const QJsonObject record{{QStringLiteral("button_text"), longText},
                                 {QStringLiteral("button_url"), tooLongAddress},
                                 {QStringLiteral("button_sort_order"), QStringLiteral("3")},
                                 {QStringLiteral("extra"), 7}};
        // The dropped address stays as a key with an empty string, the sort order stays text
        // instead of becoming a number, and the unknown key passes through.
        const QJsonObject cached{{QStringLiteral("button_text"), longest},
                                 {QStringLiteral("button_url"), QString()},
                                 {QStringLiteral("button_sort_order"), QStringLiteral("3")},
                                 {QStringLiteral("extra"), 7}};
        // An entry that is not an object is kept as it is and still counts towards the limit of 2,
        // so the second record is the one cut off.
        QCOMPARE(RemoteContentBounds::list(QJsonArray{record, QStringLiteral("junk"), record}, 2),
                 QJsonValue(QJsonArray{cached, QStringLiteral("junk")}));
        // A value that is not there stays Undefined and does not turn into an empty array.
        QCOMPARE(RemoteContentBounds::list(QJsonValue(QJsonValue::Undefined), 2), QJsonValue(QJsonValue::Undefined));
    }

    void recordsReadTheirFields()
    {
        // The sort order arrives as text here and as the fraction 2.7 in the next record; both go
        // through the integer rules tested above, giving 4 and 2.
        const HomeButton button(QJsonObject{{QStringLiteral("button_text"), QStringLiteral("Blog")},
                                            {QStringLiteral("button_url"), QStringLiteral("https://blog.example")},
                                            {QStringLiteral("button_sort_order"), QStringLiteral("4")}});
        QCOMPARE(button.text(), QStringLiteral("Blog"));
        QCOMPARE(button.url(), QStringLiteral("https://blog.example"));
        QCOMPARE(button.sort(), 4);

        const MoreLink link(QJsonObject{{QStringLiteral("link_description"), QStringLiteral("Forum")},
                                        {QStringLiteral("link_url"), QStringLiteral("https://forum.example")},
                                        {QStringLiteral("link_sort_order"), 2.7}});
        QCOMPARE(link.text(), QStringLiteral("Forum"));
        QCOMPARE(link.url(), QStringLiteral("https://forum.example"));
        QCOMPARE(link.sort(), 2);

        const Sponsor sponsor(QJsonObject{{QStringLiteral("sponsor_name"), QStringLiteral("Acme")},
                                          {QStringLiteral("sponsor_url"), QStringLiteral("https://acme.example")},
                                          {QStringLiteral("sponsor_image_src_url"), QStringLiteral("https://acme.example/a.png")}});
        QCOMPARE(sponsor.name(), QStringLiteral("Acme"));
        QCOMPARE(sponsor.url(), QStringLiteral("https://acme.example"));
        QCOMPARE(sponsor.imageSrcURL(), QStringLiteral("https://acme.example/a.png"));

        QCOMPARE(Recommendation(QJsonObject{{QStringLiteral("ingredient_id"), 12}}).ingredientID(), QStringLiteral("12"));
        // A numeric ID must come out in plain digits. QString::number on a double would by default
        // write 1e+06, which matches no ID written as text.
        QCOMPARE(Recommendation(QJsonObject{{QStringLiteral("ingredient_id"), 1000000}}).ingredientID(),
                 QStringLiteral("1000000"));
        QCOMPARE(Recommendation(QJsonObject{{QStringLiteral("ingredient_id"), QStringLiteral("12")}}).ingredientID(),
                 QStringLiteral("12"));
        // A fractional ID must not keep the recommendation's text from being read. What the ID
        // itself becomes is left open here.
        QCOMPARE(Recommendation(QJsonObject{{QStringLiteral("ingredient_id"), 12.5},
                                            {QStringLiteral("ingredient_recommendation_text"), QStringLiteral("Half")}})
                     .text(),
                 QStringLiteral("Half"));
    }

    // Bad input gives empty strings and zero, so callers can build a record from any JSON value
    // and test its fields afterwards.
    void malformedRecordsGiveEmptyFields()
    {
        const Sponsor absent{QJsonValue(QJsonValue::Undefined)};
        QVERIFY(absent.name().isEmpty() && absent.url().isEmpty() && absent.imageSrcURL().isEmpty());
        // A value of the wrong type is not converted: the number 5 does not become "5". The sort
        // order is absent, which reads as 0.
        const HomeButton wrongTypes(QJsonObject{{QStringLiteral("button_text"), 5},
                                                {QStringLiteral("button_url"), QJsonArray{QStringLiteral("x")}}});
        QVERIFY(wrongTypes.text().isEmpty() && wrongTypes.url().isEmpty());
        QCOMPARE(wrongTypes.sort(), 0);
        // Numbers are accepted as IDs, but null must not turn into "0" or any other text.
        QVERIFY(Recommendation(QJsonObject{{QStringLiteral("ingredient_id"), QJsonValue::Null}}).ingredientID().isEmpty());
        QVERIFY(MoreLink(QJsonValue(QStringLiteral("not a record"))).text().isEmpty());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRemoteRecords)
#include "tst_RemoteRecords.moc"
