/*
 * Puts different "more" values into the local store, starts the app on them and checks which links
 * MoreScreenModel returns and in what order. startWithCachedMore does the seeding and waits until
 * the app is far enough along; a new model is then asked for its links. The value has to be stored
 * before start(), so the harness is built without starting.
 */
#include "InfoSteps.h"

#include "more/MoreScreenModel.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// The More links come from the cached "More" section of the remote content;
// the request of every test run fails, so the seeded cache stays in use.
class TestMoreScreenModel : public QObject
{
    Q_OBJECT
private slots:
    void linksFollowTheirSortPositions_data();
    void linksFollowTheirSortPositions();
    void withoutMoreDataThereAreNoLinks_data();
    void withoutMoreDataThereAreNoLinks();
};

namespace {
// Takes the position as a JSON value and writes it over the 0 given to moreLink, so that a record
// can hold text or a fraction there.
QJsonObject recordOf(const QString& text, const QJsonValue& sort)
{
    QJsonObject record = info::moreLink(text, 0);
    record[QStringLiteral("link_sort_order")] = sort;
    return record;
}

// Starts the app with a cache from the endpoint in use holding the given "More" value.
void startWithCachedMore(AppHarness& app, const QJsonValue& more)
{
    // Seeds a complete cache with an empty list first, then changes just the "more" key, so the
    // rest of the cache stays valid.
    info::cacheMore(QJsonArray());
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    // An undefined value stands for a section that is absent, so the key is removed and nothing is
    // stored in its place.
    if (more.isUndefined()) {
        store.remove(QStringLiteral("more"));
    } else {
        store.setValue(QStringLiteral("more"), more);
    }
    app.start();
    // The calendar manager's existence is the sign that the start has got far enough to ask the
    // model.
    QVERIFY(app.processUntil([] { return CalendarManager::hasInstance(); }));
}

QStringList texts(const std::vector<MoreLink>& links)
{
    QStringList result;
    for (const MoreLink& link : links) {
        result << link.text();
    }
    return result;
}
}

void TestMoreScreenModel::linksFollowTheirSortPositions_data()
{
    QTest::addColumn<QJsonArray>("more");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("3, 1, 2 in ascending order")
        << QJsonArray{recordOf("c", 3), recordOf("a", 1), recordOf("b", 2)} << QStringList{"a", "b", "c"};
    // "first" and "second" both claim position 1 and the later one replaces the earlier. "other"
    // at 0 goes in front, which leaves other, second.
    QTest::newRow("a shared position keeps the later record")
        << QJsonArray{recordOf("first", 1), recordOf("other", 0), recordOf("second", 1)} << QStringList{"other", "second"};
    QTest::newRow("gaps are closed") << QJsonArray{recordOf("nine", 9), recordOf("two", 2), recordOf("five", 5)}
                                     << QStringList{"two", "five", "nine"};
    QTest::newRow("negative positions are left out")
        << QJsonArray{recordOf("gone", -1), recordOf("kept", 0)} << QStringList{"kept"};
    // The text "4" counts as the number 4. "soon" is not dropped but sorts ahead of 1.9, as a
    // position of 0 would.
    QTest::newRow("positions as text or unreadable")
        << QJsonArray{recordOf("four", "4"), recordOf("zero", "soon"), recordOf("one", 1.9)} << QStringList{"zero", "one", "four"};
    // No array as long as the largest position is ever made.
    QTest::newRow("huge positions") << QJsonArray{recordOf("last", 2147483647), recordOf("first", 2000000000)}
                                    << QStringList{"first", "last"};
}

void TestMoreScreenModel::linksFollowTheirSortPositions()
{
    QFETCH(QJsonArray, more);
    QFETCH(QStringList, shown);
    AppHarness app(TestDevice(), false);
    startWithCachedMore(app, more);
    const std::vector<MoreLink> links = MoreScreenModel().getLinks();
    QCOMPARE(texts(links), shown);
    // front() needs a link to exist. The comparison above ensures it, since every row expects at
    // least one and a mismatch ends the test there.
    QCOMPARE(links.front().url(), QStringLiteral("https://links.example/") + shown.front());
}

void TestMoreScreenModel::withoutMoreDataThereAreNoLinks_data()
{
    QTest::addColumn<QJsonValue>("more");
    QTest::newRow("empty list") << QJsonValue(QJsonArray());
    QTest::newRow("absent section") << QJsonValue(QJsonValue::Undefined);
    // An object where the list belongs gives no links, even though it has a key that looks like
    // part of a record.
    QTest::newRow("not a list") << QJsonValue(QJsonObject{{QStringLiteral("link_description"), "x"}});
}

void TestMoreScreenModel::withoutMoreDataThereAreNoLinks()
{
    QFETCH(QJsonValue, more);
    AppHarness app(TestDevice(), false);
    startWithCachedMore(app, more);
    QVERIFY(MoreScreenModel().getLinks().empty());
}

QTEST_MAIN(TestMoreScreenModel)
#include "tst_MoreScreenModel.moc"
