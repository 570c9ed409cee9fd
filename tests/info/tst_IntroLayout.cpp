/*
 * Checks where the intro screen puts its pieces on devices of different sizes, and that the first
 * page of either tour is already in the bitmap cache by the time the intro shows. A table of
 * devices drives the layout test: each row starts the app as that device, walks past the title and
 * compares positions with fractions of the visible area. The cache test empties the cache before
 * the app starts and then measures whether drawing the pages again adds anything.
 */
#include "InfoSteps.h"

#include "app/constants/AppScreenName.h"
#include "intro/IntroScreenView.h"
#include "marketing/MarketingScreenView.h"
#include "onboarding/OnboardingScreenView.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderBudget.h"
#include "platform/render/TextField.h"

using namespace info;

// The intro's question, buttons and book placed by the visible area of each device, and the
// tours' first pages drawn while the question waits.
class TestIntroLayout : public QObject
{
    Q_OBJECT
private slots:
    void placesFollowTheVisibleArea_data();
    void placesFollowTheVisibleArea();
    void bothToursFirstPagesAreDrawnAhead();
};

void TestIntroLayout::placesFollowTheVisibleArea_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("backgroundY");
    QTest::newRow("full canvas") << "Android 14" << QSize(640, 1136) << -40.0;
    QTest::newRow("short") << "Android 14" << QSize(640, 960) << -40.0;
    QTest::newRow("half size: 40 pixels are 80 units") << "Android 14" << QSize(320, 568) << -80.0;
    // The canvas is 640 units wide, so 40 pixels of a 360 pixel wide screen are 40 * 640 / 360,
    // about 71.1 units.
    QTest::newRow("narrow") << "Android 14" << QSize(360, 780) << -40.0 * 640 / 360;
    QTest::newRow("iOS 7 keeps the background in place") << "iPhone OS 7.1" << QSize(640, 1136) << 0.0;
}

void TestIntroLayout::placesFollowTheVisibleArea()
{
    QFETCH(QString, os);
    QFETCH(QSize, screen);
    QFETCH(qreal, backgroundY);
    TestDevice device;
    device.osName = os;
    device.screen = screen;
    AppHarness app(device);
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::INTRO);
    AppScreenView* view = app.currentView();
    // The visible area follows the device, so it is read only after the harness has been built for
    // this row.
    const qreal width = AppConfig::BOUNDS_RECT.width();
    const qreal height = AppConfig::BOUNDS_RECT.height();

    // The background clip is the view's first child.
    QCOMPARE(view->childItems().first()->y(), backgroundY);

    TextField* question = SceneItems::firstOf<TextField>(view, false);
    QCOMPARE(question->text(), QStringLiteral("Do you have the \r Plumleaf Diva book?"));
    QCOMPARE(question->numLines(), 2);
    QCOMPARE(question->y(), 0.05 * height);
    QCOMPARE(question->x() + question->width() / 2, width / 2);

    RectangleButton* yes = rectangleButton(app, QStringLiteral("Yes, I have the book!"));
    RectangleButton* no = rectangleButton(app, QStringLiteral("No, not yet."));
    QCOMPARE(yes->y(), 0.723 * height);
    QCOMPARE(no->y(), 0.831 * height);
    QCOMPARE(yes->x() + RectangleButton::WIDTH / 2, width / 2);
    QCOMPARE(no->x() + RectangleButton::WIDTH / 2, width / 2);

    Bitmap* book = SceneItems::firstOf<Bitmap>(view, false);
    // The book shrinks with the visible height: with 960 of the 1136 units in view its scale is
    // about 0.845.
    QCOMPARE(book->scale(), height / 1136);
    // mapRectToParent takes the item's scale into account; boundingRect() alone would give the
    // unscaled picture and a wrong centre.
    const QRectF bookRect = book->mapRectToParent(book->boundingRect());
    QVERIFY(qAbs(bookRect.center().x() - width / 2) < 1e-6);
    const qreal questionBottom = question->y() + question->height();
    QVERIFY(qAbs(bookRect.center().y() - (questionBottom + yes->y()) / 2) < 1e-6);
    QVERIFY(bookRect.top() > questionBottom);
}

void TestIntroLayout::bothToursFirstPagesAreDrawnAhead()
{
    // Nothing kept from the runs before.
    AssetLibrary::setBitmapCacheLimit(0);
    // The limit must be back up before the app starts, or the pages drawn on the way to the intro
    // could not be kept.
    AssetLibrary::setBitmapCacheLimit(RenderBudget::BITMAP_CACHE_KIB);
    AppHarness app;
    passTitle(app);
    QCOMPARE(app.currentScreenName(), AppScreenName::INTRO);
    // Both are kept already: drawing them again keeps nothing more.
    const qsizetype kept = AssetLibrary::keptBitmapKib();
    AssetLibrary::prepareBitmap(OnboardingScreenView::pageBitmaps().value(0));
    AssetLibrary::prepareBitmap(MarketingScreenView::pageBitmaps().value(0));
    QCOMPARE(AssetLibrary::keptBitmapKib(), kept);
}

QTEST_MAIN(TestIntroLayout)
#include "tst_IntroLayout.moc"
