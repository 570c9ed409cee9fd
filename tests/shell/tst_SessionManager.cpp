/*
 * Checks the session state reached through static functions. The two first-run flags have to
 * outlive a restart, while clear() empties the meal being chosen and leaves the stage and the
 * flags alone. Values go in through the setters and are read back through the matching getters;
 * the last test checks that constructing a manager directly throws.
 */
#include "AppHarness.h"

#include "app/constants/SessionActivity.h"
#include "app/model/SessionManager.h"
#include "app/model/RecipeManager.h"
#include "platform/Stage.h"

#include <QTest>

#include <stdexcept>

class TestSessionManager : public QObject
{
    Q_OBJECT
private slots:
    void firstRunFlagsPersistAcrossRestart();
    void clearKeepsStageAndFlags();
    void storingNoPositionReadsZero();
    void directConstructionIsRefused();
};

void TestSessionManager::firstRunFlagsPersistAcrossRestart()
{
    AppHarness app;
    QVERIFY(!SessionManager::hasFinishedMarketing());
    QVERIFY(!SessionManager::hasFinishedOnboarding());
    SessionManager::finishedMarketing();
    QVERIFY(SessionManager::hasFinishedMarketing());
    // Setting one flag must leave the other false, here and after the restart, so the two have to
    // be stored separately.
    QVERIFY(!SessionManager::hasFinishedOnboarding());

    app.restart();
    QVERIFY(SessionManager::hasFinishedMarketing());
    QVERIFY(!SessionManager::hasFinishedOnboarding());
    SessionManager::finishedOnboarding();
    app.restart();
    QVERIFY(SessionManager::hasFinishedOnboarding());
}

void TestSessionManager::clearKeepsStageAndFlags()
{
    AppHarness app;
    SessionManager::finishedMarketing();
    SessionManager::setActivity(SessionActivity::SEEKING_MEAL);
    // first() needs the breakfast category to hold at least one recipe.
    SessionManager::setRecipe(RecipeManager::getInstance().getRecipesByCategory(QStringLiteral("breakfast")).first());
    SessionManager::setMealCategory(QStringLiteral("breakfast"));
    SessionManager::setMealDate(QDate(2026, 12, 24));
    // 2 differs from the cleared value 0, so the comparison below can tell that a reset took
    // place.
    SessionManager::setMealPosition(2);
    SessionManager::setMealType(QStringLiteral("snack"));

    SessionManager::clear();
    QVERIFY(SessionManager::activity().isEmpty());
    QVERIFY(!SessionManager::recipe());
    QVERIFY(!SessionManager::meal());
    QVERIFY(SessionManager::mealCategory().isEmpty());
    QVERIFY(!SessionManager::mealDate().isValid());
    QVERIFY(SessionManager::mealType().isEmpty());
    QCOMPARE(SessionManager::mealPosition(), 0);
    QCOMPARE(SessionManager::stage(), app.stage());
    QVERIFY(SessionManager::hasFinishedMarketing());
}

void TestSessionManager::storingNoPositionReadsZero()
{
    SessionManager::setMealPosition(3);
    // 3 is stored beforehand, so reading 0 shows that nullopt replaced it and not that 0 was there
    // from the start.
    SessionManager::setMealPosition(std::nullopt);
    QCOMPARE(SessionManager::mealPosition(), 0);
}

void TestSessionManager::directConstructionIsRefused()
{
    try {
        // The constructor has to throw; if it returns, the next line fails the test.
        SessionManager manager;
        QFAIL("no error");
    } catch (const std::logic_error& error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Use getInstance()"));
    }
}

QTEST_MAIN(TestSessionManager)
#include "tst_SessionManager.moc"
