/*
 * Drives the meal detail screen with simulated taps, keys and clock steps, then reads positions,
 * session values and the current screen back. The helper at the top puts recipe, category and
 * activity into the session before opening the screen, which takes its content from there. Layout
 * expectations are in canvas units, 640 wide and 1136 high, and are worked out by hand from the
 * title bar, picture, name, list and button. Screen changes slide, so a test advances the clock by
 * the slide time before it asks where the app is.
 */
#include "MealsFixture.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/MealCategories.h"
#include "app/constants/SessionActivity.h"
#include "meals/detail/model/MealsDetailScreenModel.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/detail/view/ui/IngredientListView.h"
#include "meals/view/MealsTitleView.h"
#include "meals/view/ui/AddButton.h"
#include "meals/view/ui/FavoriteButton.h"
#include "platform/render/Bitmap.h"
#include "platform/DebugLog.h"
#include "platform/KeyInput.h"
#include "platform/render/TextField.h"
#include "meals/view/modal/OptionSelector.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// The first recipe of the catalogue that fits.
std::shared_ptr<const Recipe> firstRecipe(const std::function<bool(const Recipe&)>& fits)
{
    // The search follows catalogue order, so a given condition picks the same recipe on each run.
    // Null means that nothing fits.
    for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
        if (fits(*recipe)) {
            return recipe;
        }
    }
    return nullptr;
}

std::shared_ptr<const Recipe> withoutChoices()
{
    // A count of one means there is nothing to choose; recipes with choices report more than one.
    return firstRecipe([](const Recipe& recipe) { return recipe.numOptions() == 1; });
}

// Opens the detail screen as a tap on a row of the list does.
MealsDetailScreenView* openDetail(MealsFixture& f, const std::shared_ptr<const Recipe>& recipe,
                                  const QString& category, const QString& activity = SessionActivity::DISPLAY_MEAL)
{
    // The session has to be filled before the screen opens, because the screen is not handed the
    // recipe in any other way.
    SessionManager::setRecipe(recipe);
    SessionManager::setMealCategory(category);
    SessionManager::setActivity(activity);
    f.open(AppScreenName::MEALS_DETAIL);
    return f.view<MealsDetailScreenView>();
}

qreal bottomOf(const TextField* field)
{
    // Measured by the height of the text, so a name that wraps onto more lines ends lower.
    return field->y() + field->textHeight();
}
}

// The meal detail screen driven through the scene: its layout, the favourite
// toggle, "Add This Meal" and leaving.
class TestMealsDetailScreen : public QObject
{
    Q_OBJECT

private slots:
    void showsTheMealWithItsPictureAndControls()
    {
        MealsFixture f;
        const auto recipe = withoutChoices();
        // Marked before the screen opens, so the toggle has to start out checked.
        FavoriteManager::getInstance().addFavorite(MealCategories::BREAKFAST, recipe->id());
        auto* view = openDetail(f, recipe, MealCategories::BREAKFAST);

        QCOMPARE(view->nameField()->text(), recipe->name());
        // The title bar ends at 108, the picture is 629 high and a gap of 15 follows, which puts
        // the name at y 752.
        QCOMPARE(view->nameField()->pos(), QPointF(45, 108 + 629 + 15));
        QCOMPARE(view->nameField()->width(), 545.0);
        QCOMPARE(SceneItems::firstOf<AddButton>(view, false)->text(), QStringLiteral("Add This Meal"));
        // Centred across the canvas at x 37, with its top 1.2 button heights above the bottom:
        // 1136 - 100.8 = 1035.2.
        QCOMPARE(SceneItems::firstOf<AddButton>(view, false)->pos(), QPointF((640 - 566) / 2.0, 1136 - 1.2 * 84));
        QVERIFY(view->picture());
        QCOMPARE(view->picture()->pos(), QPointF(0, 108));
        QCOMPARE(view->picture()->boundingRect().size(), QSizeF(640, 629));
        // The toggle's centre sits half its size in from the picture's lower right corner.
        const QSizeF toggle = SceneItems::firstOf<FavoriteButton>(view, false)->imageSize();
        QCOMPARE(SceneItems::firstOf<FavoriteButton>(view, false)->pos(),
                 QPointF(640 - toggle.width() / 2, 108 + 629 - toggle.height() / 2));
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);
        // The band is needed when the name moves up over the picture, which does not happen at
        // this height.
        QVERIFY(!view->pictureBand()->isVisible());
        QCOMPARE(SceneItems::firstOf<MealsTitleView>(view)->text(), QStringLiteral("Meals & Snacks"));
        QCOMPARE(SceneItems::firstOf<MealsTitleView>(view)->titleName(), QStringLiteral("meals"));
    }

    void aMissingPictureLeavesItsPlaceEmpty()
    {
        const auto recipe = withoutChoices();
        // The fixture takes the art names whose pictures are to be missing, so the recipe is
        // looked up before the fixture is made.
        MealsFixture f(TestDevice(), {recipe->artSrcName()});
        auto* view = openDetail(f, recipe, MealCategories::BREAKFAST);

        QVERIFY(!view->picture());
        // The log names the path that could not be loaded.
        QVERIFY(DebugLog::contains(QStringLiteral("assets/description/") + recipe->artSrcName() + ".jpg"));
        // The same 752 as with a picture: the layout reserves the space whether or not the picture
        // arrives.
        QCOMPARE(view->nameField()->y(), 752.0);
        // The toggle stays reachable in the picture area's lower right corner.
        const QSizeF toggle = SceneItems::firstOf<FavoriteButton>(view, false)->imageSize();
        QCOMPARE(SceneItems::firstOf<FavoriteButton>(view, false)->pos(),
                 QPointF(640 - toggle.width() / 2, 108 + 629 - toggle.height() / 2));
        f.app.tap(f.centreOf(SceneItems::firstOf<FavoriteButton>(view, false)));
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);
    }

    void onAVeryShortScreenTheNameMovesUpOverTheCoveredPicture()
    {
        // A square screen: the picture area gives up all it may, whole rows off its top and
        // bottom alike, and keeps at least 200 units.
        TestDevice device;
        device.screen = QSize(640, 640);
        MealsFixture f(device);
        // The name must be tall for this case. With the numbers below, the overlap comes to the
        // text height less 65.2 units, so a short name would fit without moving.
        const auto recipe = firstRecipe([](const Recipe& recipe) { return recipe.name().size() > 28; });
        QVERIFY(recipe);
        auto* view = openDetail(f, recipe, MealCategories::SNACKS);
        // Rows go in pairs, one from the top and one from the bottom, so the odd height of 629
        // stays odd: 629 - 2 x 214 = 201, and one more pair would leave 199, below the minimum.
        const qreal pictureHeight = 201;

        const qreal buttonTop = SceneItems::firstOf<AddButton>(view, false)->y();
        QCOMPARE(buttonTop, 640 - 1.2 * 84);
        // The name keeps room for three lines of ingredients above the button.
        const qreal listRoom = 15 + 120;
        // How far the name, the list and their gaps would run into the button if nothing moved:
        // the list's bottom plus a gap of 15, less the button's top.
        const qreal overlap = 108 + pictureHeight + 15 + view->nameField()->textHeight() + listRoom - buttonTop + 15;
        QVERIFY(overlap > 0);
        // From the button's top at 539.2 upwards: a gap of 15, the list's 120 and another 15 put
        // the name's bottom at 389.2, whatever its text height.
        QCOMPARE(bottomOf(view->nameField()), buttonTop - 15 - listRoom);
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->y(), bottomOf(view->nameField()) + 15);
        QCOMPARE(SceneItems::firstOf<IngredientListView>(view, false)->windowHeight(), 120.0);
        QCOMPARE(view->picture()->boundingRect().height(), pictureHeight);
        // The picture moves up by half the overlap, while the name and the toggle move by all of
        // it. The band hides the strip of picture that is left behind the name.
        QCOMPARE(view->picture()->y(), 108 - overlap / 2);
        const QSizeF toggle = SceneItems::firstOf<FavoriteButton>(view, false)->imageSize();
        QCOMPARE(SceneItems::firstOf<FavoriteButton>(view, false)->y(), 108 + pictureHeight - toggle.height() / 2 - overlap);
        // A white band covers the picture's lowest strip, from half the overlap above its bottom.
        const qreal pictureBottom = view->picture()->y() + pictureHeight;
        QVERIFY(view->pictureBand()->isVisible());
        // The band's top works out at 309 - overlap, 15 above the moved name, and it ends 5 units
        // below the picture.
        QCOMPARE(view->pictureBand()->rect(), QRectF(0, pictureBottom - overlap / 2, 640, overlap / 2 + 5));
    }

    void onShortScreensThePictureGivesWayToTheFirstChoice_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("givesWay");
        // Scaled to a width of 640, these screens show 853, 960, 1136 and 1387 units of height.
        // The picture shrinks on the two that show less than the canvas height.
        QTest::newRow("3:4") << QSize(768, 1024) << true;
        QTest::newRow("2:3") << QSize(640, 960) << true;
        QTest::newRow("9:16") << QSize(640, 1136) << false;
        QTest::newRow("9:19.5") << QSize(1080, 2340) << false;
    }

    void onShortScreensThePictureGivesWayToTheFirstChoice()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, givesWay);
        TestDevice device;
        device.screen = screen;
        MealsFixture f(device);
        // A picture whose halves differ, to see where it is cropped.
        const auto recipe = firstRecipe([](const Recipe& recipe) { return recipe.numOptions() > 1; });
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("assets/description"));
        QImage halves(640, 629, QImage::Format_RGB32);
        halves.fill(Qt::red);
        // The painter is a temporary, so painting has ended by the time the image is saved.
        QPainter(&halves).fillRect(0, 0, 640, 314, Qt::blue);
        QVERIFY(halves.save(folder.filePath(QStringLiteral("assets/description/") + recipe->artSrcName() + ".jpg"), "JPG", 100));
        // Set before the screen opens, so that this picture is loaded in place of the recipe's
        // own.
        PictureLoader::setRootFolder(folder.path());
        auto* view = openDetail(f, recipe, MealCategories::BREAKFAST);

        auto* picture = SceneItems::firstOf<Bitmap>(view);
        QVERIFY(picture);
        const int height = picture->image().height();
        QCOMPARE(height < 629, givesWay);
        QCOMPARE(picture->y(), 108.0);
        // The file has one pixel per unit, so the height of the cropped image can be used as units
        // in the layout.
        QCOMPARE(view->nameField()->y(), 108 + height + 15);
        // Cropped evenly: the halves still meet in the middle.
        const int seam = 314 - (629 - height) / 2;
        QVERIFY(picture->image().pixelColor(320, seam - 6).blue() > 200);
        QVERIFY(picture->image().pixelColor(320, seam + 6).red() > 200);
        if (!givesWay) {
            return;
        }
        // The first choice's heading shows whole above the window's fade, and the button is whole.
        auto* list = SceneItems::firstOf<IngredientListView>(view);
        auto* heading = SceneItems::withText<TextField>(list, MealIngredientLines::CHOOSE_HEADING);
        QVERIFY(heading);
        // Both edges are mapped to the scene so that they can be compared in one coordinate
        // system.
        const qreal windowBottom = list->mapToScene(QPointF(0, list->windowHeight())).y();
        const qreal headingBottom = heading->mapToScene(QPointF(0, heading->textHeight())).y();
        QVERIFY(headingBottom <= windowBottom - IngredientListView::FADE_HEIGHT);
        QVERIFY(SceneItems::firstOf<AddButton>(view, false)->y() + AddButton::HEIGHT <= AppConfig::BOUNDS_RECT.height());
    }

    void theButtonStaysOnScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("expectedTop");
        // Half the visible area's top offset lower on screens taller than the canvas ...
        const qreal visible = 2250.0 / 1300 * 640;
        QTest::newRow("a slightly wider tall screen") << QSize(1300, 2250) << visible - 1.2 * 84 + (1136 - visible) / 4;
        // ... but never past the visible bottom.
        QTest::newRow("a tablet") << QSize(1536, 2048) << 1136 - 2 * 141.3333 - 84;
    }

    void theButtonStaysOnScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, expectedTop);
        TestDevice device;
        device.screen = screen;
        MealsFixture f(device);
        auto* view = openDetail(f, withoutChoices(), MealCategories::BREAKFAST);
        // Compared in hundredths, since the expected values contain rounded fractions.
        QCOMPARE(qRound(SceneItems::firstOf<AddButton>(view, false)->y() * 100), qRound(expectedTop * 100));
    }

    void theAddButtonDarkensWhilePressedWhereverTheFingerLeaves()
    {
        MealsFixture f;
        auto* view = openDetail(f, withoutChoices(), MealCategories::BREAKFAST);
        const QPointF button = f.centreOf(SceneItems::firstOf<AddButton>(view, false));

        f.app.press(button);
        QVERIFY(SceneItems::firstOf<AddButton>(view, false)->pressed());
        // The finger leaves the button before it lifts. The press must still be undone, and it
        // must not count as a tap.
        f.app.move(QPointF(320, 400));
        f.app.release(QPointF(320, 400));
        QVERIFY(!SceneItems::firstOf<AddButton>(view, false)->pressed());
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
    }

    void addThisMealWithoutChoicesGoesStraightToTheCalendar_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("activityAfter");
        // Browsing turns into adding a meal, whereas a search for a calendar slot stays a search.
        QTest::newRow("browsing") << SessionActivity::DISPLAY_MEAL << SessionActivity::ADD_MEAL;
        QTest::newRow("seeking") << SessionActivity::SEEKING_MEAL << SessionActivity::SEEKING_MEAL;
    }

    void addThisMealWithoutChoicesGoesStraightToTheCalendar()
    {
        QFETCH(QString, activity);
        QFETCH(QString, activityAfter);
        MealsFixture f;
        const auto recipe = withoutChoices();
        // Stored under the category the screen is opened with, so the meal made from the recipe
        // has to come out as a favourite.
        FavoriteManager::getInstance().addFavorite(MealCategories::LUNCH, recipe->id());
        auto* view = openDetail(f, recipe, MealCategories::LUNCH, activity);

        f.app.tap(f.centreOf(SceneItems::firstOf<AddButton>(view, false)));
        QVERIFY(!SceneItems::firstOf<OptionSelector>(view, false));
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_CALENDAR);
        QVERIFY(SessionManager::meal().has_value());
        QCOMPARE(SessionManager::meal()->id(), recipe->id());
        QVERIFY(SessionManager::meal()->options().isEmpty());
        QVERIFY(SessionManager::meal()->isFavorite());
        QCOMPARE(SessionManager::activity(), activityAfter);
        // Going on to the calendar drops the detail screen instead of keeping it to return to.
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::MEALS_DETAIL));
    }

    void theFavouriteToggleWorksUnderTheListsCategory()
    {
        MealsFixture f;
        // The test needs a recipe that is listed for lunch as well, otherwise the check under
        // lunch would prove nothing.
        const auto shared = RecipeManager::getInstance().getRecipesByCategory(MealCategories::DINNER).first();
        QVERIFY(shared->category().contains(QStringLiteral("Lunch")));
        auto* view = openDetail(f, shared, MealCategories::DINNER);
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);

        f.app.tap(f.centreOf(SceneItems::firstOf<FavoriteButton>(view, false)));
        QVERIFY(SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);
        FavoriteManager& favorites = FavoriteManager::getInstance();
        QVERIFY(favorites.checkForFavoriteByRecipeID(MealCategories::DINNER, shared->id()));
        QVERIFY(!favorites.checkForFavoriteByRecipeID(MealCategories::LUNCH, shared->id()));

        // The hit area is 64 units square around the toggle's centre.
        const QPointF centre = f.centreOf(SceneItems::firstOf<FavoriteButton>(view, false));
        // The area reaches 32 units each way: 31 and 31 lie inside and switch the mark off, while
        // 34 to the left misses and leaves it off.
        f.app.tap(centre + QPointF(-31, 31));
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);
        f.app.tap(centre + QPointF(-34, 0));
        QVERIFY(!SceneItems::accessibleState(SceneItems::firstOf<FavoriteButton>(view, false)).checked);
        QVERIFY(!favorites.checkForFavoriteByRecipeID(MealCategories::DINNER, shared->id()));
    }

    void backReturnsToTheListAndTheBackKeyOnlyWhileResumed_data()
    {
        QTest::addColumn<bool>("useKey");
        QTest::newRow("back button") << false;
        QTest::newRow("Back key") << true;
    }

    void backReturnsToTheListAndTheBackKeyOnlyWhileResumed()
    {
        QFETCH(bool, useKey);
        MealsFixture f;
        openDetail(f, withoutChoices(), MealCategories::BREAKFAST);
        if (useKey) {
            // Both ways of leaving must start the same slide back to the list.
            QVERIFY(f.app.pressKey(KeyInput::BACK));
        } else {
            f.app.tap(QPointF(30, 54));
        }
        f.app.advance(100);
        // Mid-slide the detail screen is paused: the key is taken, so it does not leave the
        // app, and goes nowhere.
        QVERIFY(f.app.pressKey(KeyInput::BACK));
        f.app.advance(MealsFixture::SLIDE_MS);
        // No list was kept, so a new one is made.
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_LIST);
        QVERIFY(!AppModel::getInstance().hasScreen(AppScreenName::MEALS_DETAIL));
    }

    void otherEventsAreIgnored()
    {
        MealsFixture f;
        auto* view = openDetail(f, withoutChoices(), MealCategories::BREAKFAST);
        view->passEvent(QStringLiteral("click"));
        view->passEvent(QStringLiteral("LOAD_SPONSOR"));
        // A full slide time passes, so a screen change started by either event would show by now.
        f.app.advance(MealsFixture::SLIDE_MS);
        QCOMPARE(f.app.currentScreenName(), AppScreenName::MEALS_DETAIL);
    }
};

QTEST_MAIN(TestMealsDetailScreen)
#include "tst_MealsDetailScreen.moc"
