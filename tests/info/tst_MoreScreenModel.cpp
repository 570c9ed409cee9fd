#include "AppHarness.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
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
QJsonObject link(const QString& text, const QJsonValue& sort)
{
    return QJsonObject{{QStringLiteral("link_description"), text},
                       {QStringLiteral("link_url"), QStringLiteral("https://links.example/") + text},
                       {QStringLiteral("link_sort_order"), sort}};
}

// Starts the app with a cache from the endpoint in use holding the given "More" value.
void startWithCachedMore(AppHarness& app, const QJsonValue& more)
{
    LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
    store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
    store.setValue(QStringLiteral("data_version"), 5);
    store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
    if (!more.isUndefined()) {
        store.setValue(QStringLiteral("more"), more);
    }
    app.start();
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
        << QJsonArray{link("c", 3), link("a", 1), link("b", 2)} << QStringList{"a", "b", "c"};
    QTest::newRow("a shared position keeps the later record")
        << QJsonArray{link("first", 1), link("other", 0), link("second", 1)} << QStringList{"other", "second"};
    QTest::newRow("gaps are closed") << QJsonArray{link("nine", 9), link("two", 2), link("five", 5)}
                                     << QStringList{"two", "five", "nine"};
    QTest::newRow("negative positions are left out")
        << QJsonArray{link("gone", -1), link("kept", 0)} << QStringList{"kept"};
    QTest::newRow("positions as text or unreadable")
        << QJsonArray{link("four", "4"), link("zero", "soon"), link("one", 1.9)} << QStringList{"zero", "one", "four"};
    // No array as long as the largest position is ever made.
    QTest::newRow("huge positions") << QJsonArray{link("last", 2147483647), link("first", 2000000000)}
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
    QCOMPARE(links.front().url(), QStringLiteral("https://links.example/") + shown.front());
}

void TestMoreScreenModel::withoutMoreDataThereAreNoLinks_data()
{
    QTest::addColumn<QJsonValue>("more");
    QTest::newRow("empty list") << QJsonValue(QJsonArray());
    QTest::newRow("absent section") << QJsonValue(QJsonValue::Undefined);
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
