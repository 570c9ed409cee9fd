#include "../meals/MealsFixture.h"
#include "FailingFileWriter.h"
#include "SceneItems.h"

#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "app/view/SaveFailureMessage.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/view/ui/FavoriteButton.h"
#include "platform/Clock.h"
#include "platform/render/TextField.h"
#include "ui/MessageModal.h"
#include "ui/ModalButton.h"

#include <QtTest>

namespace {
const QString BREAKFAST_RECIPE = QStringLiteral("1000");

MessageModal* shownMessage(const MealsFixture& f)
{
    return SceneItems::firstOf<MessageModal>(f.app.currentView());
}

// Opens the detail screen of a breakfast recipe; returns its favourite toggle.
FavoriteButton* openDetail(MealsFixture& f)
{
    SessionManager::setRecipe(MealsFixture::recipe(BREAKFAST_RECIPE));
    SessionManager::setMealCategory(MealCategories::BREAKFAST);
    SessionManager::setActivity(SessionActivity::DISPLAY_MEAL);
    f.open(AppScreenName::MEALS_DETAIL);
    return SceneItems::firstOf<FavoriteButton>(f.app.currentView());
}

void closeWithOk(MealsFixture& f, MessageModal* message)
{
    ModalButton* ok = SceneItems::withText<ModalButton>(message, QStringLiteral("OK"));
    QVERIFY(ok);
    f.app.tap(f.centreOf(ok));
    f.app.advance(Clock::FRAME_MS);
}
}

// A change of user data that cannot be saved is told once over the screen on display, kept,
// and saved with the next change that can be.
class TestSaveFailureMessage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TextFileWriter::setCurrent(nullptr); }

    void aFavouriteThatCannotBeSavedIsToldOncePerStreakAndSavedWithTheNextChange()
    {
        MealsFixture f;
        FavoriteButton* favorite = openDetail(f);
        QVERIFY(favorite);
        const QPointF toggle = f.centreOf(favorite);
        QVERIFY(!shownMessage(f));

        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);
        f.app.tap(toggle);
        QVERIFY(SceneItems::accessibleState(favorite).checked);
        MessageModal* message = shownMessage(f);
        QVERIFY(message);
        QVERIFY(SceneItems::withText<TextField>(message, SaveFailureMessage::TITLE));
        QVERIFY(SceneItems::withText<TextField>(message, SaveFailureMessage::TEXT));
        // The message takes the taps meant for the screen beneath it.
        f.app.tap(toggle);
        QVERIFY(SceneItems::accessibleState(favorite).checked);

        closeWithOk(f, message);
        QVERIFY(!shownMessage(f));

        // Further failures of the same streak tell nothing again.
        QVERIFY(!FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, QStringLiteral("1020")));
        QVERIFY(!shownMessage(f));

        // The next change that can be written saves the kept ones with it.
        TextFileWriter::setCurrent(nullptr);
        QVERIFY(FavoriteManager::getInstance().addFavorite(MealCategories::DINNER, QStringLiteral("1040")));
        QVERIFY(!shownMessage(f));
        f.app.restart();
        const FavoriteManager& favorites = FavoriteManager::getInstance();
        QVERIFY(favorites.checkForFavoriteByRecipeID(MealCategories::BREAKFAST, BREAKFAST_RECIPE));
        QVERIFY(favorites.checkForFavoriteByRecipeID(MealCategories::LUNCH, QStringLiteral("1020")));
        QVERIFY(favorites.checkForFavoriteByRecipeID(MealCategories::DINNER, QStringLiteral("1040")));
    }

    void aNewStreakOfFailuresIsToldAgain()
    {
        MealsFixture f;
        const QPointF toggle = f.centreOf(openDetail(f));

        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);
        f.app.tap(toggle);
        QVERIFY(shownMessage(f));
        closeWithOk(f, shownMessage(f));
        TextFileWriter::setCurrent(nullptr);
        f.app.tap(toggle);
        QVERIFY(!shownMessage(f));

        FailingFileWriter::install(FailingFileWriter::Mode::DiskFull);
        f.app.tap(toggle);
        QVERIFY(shownMessage(f));
    }
};

QTEST_MAIN(TestSaveFailureMessage)
#include "tst_SaveFailureMessage.moc"
