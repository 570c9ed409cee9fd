#include "InfoSteps.h"

#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/transition/SlideTransition.h"
#include "intro/IntroScreenView.h"

#include <QImage>

using namespace info;

// Renders every information screen to screens/<name>.png for a look, on a full
// canvas screen and on a short one, and checks the main colours where the layout puts them.
class TestInfoScreenPictures : public QObject
{
    Q_OBJECT
private slots:
    void introAndTours_data();
    void introAndTours();
    void helpAndMore_data();
    void helpAndMore();
};

namespace {
TestDevice deviceOf(const QSize& screen)
{
    TestDevice device;
    device.screen = screen;
    return device;
}

QColor pixelAt(const QImage& image, const QPointF& devicePoint)
{
    return image.pixelColor(devicePoint.toPoint());
}

bool isWhite(const QColor& colour)
{
    return colour.red() > 250 && colour.green() > 250 && colour.blue() > 250;
}

bool isAccent(const QColor& colour)
{
    return qAbs(colour.red() - 0x6B) < 12 && qAbs(colour.green() - 0x3E) < 12 && qAbs(colour.blue() - 0x99) < 12;
}

// Whether the pixel rows around y (the page's bottom edge) carry on in one colour, with no
// line between the page and what carries it on down.
bool seamlessAt(const QImage& image, int y)
{
    const int x = image.width() / 4;
    const QColor below = image.pixelColor(x, y + 2);
    for (int row = y - 2; row <= y + 1; ++row) {
        const QColor colour = image.pixelColor(x, row);
        if (qAbs(colour.red() - below.red()) > 4 || qAbs(colour.green() - below.green()) > 4
            || qAbs(colour.blue() - below.blue()) > 4) {
            return false;
        }
    }
    return true;
}

void openOnHome(AppHarness& app, const QString& screen)
{
    passTitle(app);
    AppModel::getInstance().setScreen(screen, true, std::make_shared<SlideTransition>());
    settle(app);
    QCOMPARE(app.currentScreenName(), screen);
}
}

void TestInfoScreenPictures::introAndTours_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("640x960") << QSize(640, 960);
    QTest::newRow("360x780") << QSize(360, 780);
    // The canvas ends inside a pixel row.
    QTest::newRow("432x936") << QSize(432, 936);
}

void TestInfoScreenPictures::introAndTours()
{
    QFETCH(QSize, screen);
    const QString size = QString::fromLatin1(QTest::currentDataTag());
    AppHarness app(deviceOf(screen));
    passTitle(app);
    app.savePng(QStringLiteral("intro-") + size);
    RectangleButton* yes = rectangleButton(app, IntroScreenView::YES);
    RectangleButton* no = rectangleButton(app, IntroScreenView::NO);
    QVERIFY(yes && no);
    QVERIFY(yes->y() < no->y());
    // Both buttons show in the accent colour, inside the visible area.
    QImage intro = app.render();
    QVERIFY(isAccent(pixelAt(intro, yes->mapToScene(QPointF(30, 20)))));
    QVERIFY(isAccent(pixelAt(intro, no->mapToScene(QPointF(30, 20)))));
    QVERIFY(no->y() + RectangleButton::HEIGHT < AppConfig::BOUNDS_RECT.height());

    tapText(app, IntroScreenView::NO);
    settle(app);
    for (int page = 1; page <= 4; ++page) {
        app.savePng(QStringLiteral("marketing%1-").arg(page) + size);
        const QImage picture = app.render();
        // The current page's bullet is white.
        PageBullets* bullets = SceneItems::firstOf<PageBullets>(app.currentView(), false);
        QVERIFY(isWhite(pixelAt(picture, bullets->mapToScene(bullets->dotCentre(page - 1)))));
        // On a tall screen the page's bottom colour carries on without a line.
        const int pageBottom = int(AppConfig::APP_HEIGHT * screen.width() / AppConfig::APP_WIDTH);
        if (pageBottom + 2 < screen.height()) {
            QVERIFY(seamlessAt(app.renderWindow(), pageBottom));
        }
        if (page < 4) {
            swipe(app, -200);
            settle(app);
        }
    }
    swipe(app, -200);
    settle(app);
    for (int page = 0; page <= 5; ++page) {
        app.savePng(QStringLiteral("onboarding%1-").arg(page) + size);
        if (page < 5) {
            swipe(app, -200);
            settle(app);
        }
    }
}

void TestInfoScreenPictures::helpAndMore_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("links");
    QTest::newRow("640x1136 3 links") << QSize(640, 1136) << 3;
    QTest::newRow("640x1136 no links") << QSize(640, 1136) << 0;
    QTest::newRow("640x960 8 links") << QSize(640, 960) << 8;
}

void TestInfoScreenPictures::helpAndMore()
{
    QFETCH(QSize, screen);
    QFETCH(int, links);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    AppHarness app(deviceOf(screen), false);
    storeFlags(true, true);
    QJsonArray more;
    const QStringList names = {"Plumleaf Diva Recipes", "Our Blog", "Follow Us", "Newsletter", "Podcast", "Events",
                               "Community", "Contact"};
    for (int index = 0; index < links; ++index) {
        more.append(moreLink(names[index], index + 1));
    }
    cacheMore(more);
    app.start();

    openOnHome(app, AppScreenName::HELP);
    app.savePng(QStringLiteral("help-") + tag);
    const QImage help = app.render();
    // The title bar in the accent colour, the rows on white.
    QVERIFY(isAccent(pixelAt(help, app.toScene(QPointF(320, 100)))));
    SupportTextButton* last = row(app, QStringLiteral("More Plumleaf"));
    QVERIFY(last);
    QVERIFY(isWhite(pixelAt(help, last->mapToScene(QPointF(560, 80)))));

    AppModel::getInstance().setScreen(AppScreenName::MORE, true, std::make_shared<SlideTransition>());
    settle(app);
    app.savePng(QStringLiteral("more-") + tag);
    // The links and the three rows of the user's data.
    QCOMPARE(SceneItems::itemsOf<SupportTextButton>(app.currentView(), false).size(), links + 4);
}

QTEST_MAIN(TestInfoScreenPictures)
#include "tst_InfoScreenPictures.moc"
