/*
 * Checks the registered artwork and fonts against what the layouts expect. initTestCase registers
 * everything once, and the other functions then ask AssetLibrary and Qt's font database for the
 * results. Sizes and opacity are checked from a table of named assets, while a separate pass over
 * all registered names catches assets that are missing, empty or blank. Both use measure to count
 * pixels by their alpha.
 */
#include "artwork/Artwork.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/DebugLog.h"
#include "utils/ResizeUtils.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QtTest>

#include <memory>

// Every asset the screens create by name exists at the size their layouts
// rely on and paints something; backgrounds and pages leave no see-through
// gaps; the embedded fonts answer to the app's family names.
class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asset_data();
    void asset();
    void everyAssetPaints();
    void aPreparedBitmapShowsTheSamePixels();
    void font_data();
    void font();

private:
    // The two counts overlap: a pixel with alpha 128 is in both, so their sum can exceed the
    // number of pixels.
    struct Coverage
    {
        // Pixels with alpha above 0; zero means the asset draws nothing.
        int painted = 0;
        // Pixels with alpha below 255; zero means the asset is opaque throughout.
        int clear = 0;
    };
    // Counts the pixels of the asset that carry paint and those not fully covered.
    static Coverage measure(const QString& name);
};

tst_Artwork::Coverage tst_Artwork::measure(const QString& name)
{
    // The conversion gives 32-bit pixels with plain alpha, which the cast of a scan line to QRgb
    // below depends on.
    const QImage image = AssetLibrary::bitmapData(name, 0.5).convertToFormat(QImage::Format_ARGB32);
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            coverage.painted += qAlpha(line[x]) > 0 ? 1 : 0;
            coverage.clear += qAlpha(line[x]) < 255 ? 1 : 0;
        }
    }
    return coverage;
}

void tst_Artwork::initTestCase()
{
    DebugLog::setEcho(false);
    // Emptied before registration, so a font message found afterwards can only come from
    // registerAll.
    DebugLog::clear();
    Artwork::registerAll();
    // Any log line that mentions EmbeddedFonts counts as a failure. Qt Test then runs none of the
    // test functions, as they would measure substitute fonts.
    QVERIFY2(!DebugLog::contains(QStringLiteral("EmbeddedFonts")), qPrintable(DebugLog::lines().join('\n')));
}

void tst_Artwork::asset_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("opaque");

    // Down to the bottom of the tallest phones, raised by 40 units, or by 40 device pixels
    // on screens down to a third of the canvas width.
    const QSizeF raisedBackground(640, ResizeUtils::TALLEST_CANVAS_HEIGHT + 40);
    // On a screen a third of the canvas width, one device pixel spans 3 units, so 40 pixels make
    // 120 and the height is 1640 + 120 = 1760.
    const QSizeF pixelRaisedBackground(640, ResizeUtils::TALLEST_CANVAS_HEIGHT + 120);
    const QSizeF page(640, 1136);
    // Tour pages also come in two pieces, cut at 256 units.
    const QSizeF pageHead(640, 256);
    // The pieces must add up to the full page: 256 + 880 = 1136.
    const QSizeF pageBody(640, 1136 - 256);
    QTest::newRow("green burst") << "BackgroundGreenBurst_spr" << pixelRaisedBackground << true;
    QTest::newRow("title background") << "BackgroundTitleScreen_spr" << raisedBackground << true;
    QTest::newRow("intro background") << "BackgroundIntro_spr" << pixelRaisedBackground << true;
    QTest::newRow("back button") << "BackButton_bm" << QSizeF(28, 52) << false;
    QTest::newRow("next icon") << "NextIcon_spr" << QSizeF(16, 26) << false;
    QTest::newRow("depart icon") << "DepartIcon_spr" << QSizeF(22, 22) << false;
    QTest::newRow("small book") << "BookSmall_bm" << QSizeF(340, 462) << false;
    QTest::newRow("large book") << "BookLarge_bm" << QSizeF(430, 561) << false;
    // Three rows for each page: for 1 these are MarketingScreen1_bm, MarketingScreen1Head_bm and
    // MarketingScreen1Body_bm.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("MarketingScreen%1").arg(i);
        QTest::newRow(qPrintable(name)) << name + "_bm" << page << true;
        QTest::newRow(qPrintable(name + " head")) << name + "Head_bm" << pageHead << true;
        QTest::newRow(qPrintable(name + " body")) << name + "Body_bm" << pageBody << true;
    }
    for (const char* code : {"Amazon", "BarnesAndNoble", "BAM", "IndieBound", "Powells", "Walmart", "Target"}) {
        const QString name = QStringLiteral("Marketing_") + QLatin1String(code);
        QTest::newRow(qPrintable(name)) << name << QSizeF(240, 120) << false;
    }
    // These pages count from 0, so the loop covers six of them.
    for (int i = 0; i <= 5; ++i) {
        const QString name = QStringLiteral("OnboardingScreen%1").arg(i);
        QTest::newRow(qPrintable(name)) << name + "_bm" << page << true;
        QTest::newRow(qPrintable(name + " head")) << name + "Head_bm" << pageHead << true;
        QTest::newRow(qPrintable(name + " body")) << name + "Body_bm" << pageBody << true;
    }
    QTest::newRow("help splash") << "HelpSplashImage_spr" << QSizeF(640, 510) << true;
    QTest::newRow("more splash") << "MoreSplashImage_spr" << QSizeF(640, 510) << true;
    QTest::newRow("light gradient") << "LightBackgroundGradient_spr" << QSizeF(640, 626) << true;
}

// Runs once per table row. An asset not marked opaque is checked for name and size only; that it
// paints at all is left to everyAssetPaints.
void tst_Artwork::asset()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, size);
    QFETCH(bool, opaque);

    QVERIFY(Artwork::names().contains(name));
    QCOMPARE(AssetLibrary::size(name), size);
    if (opaque) {
        const Coverage coverage = measure(name);
        QCOMPARE(coverage.clear, 0);
    }
}

void tst_Artwork::everyAssetPaints()
{
    // Without this, an empty registry would pass, since the loop below would check nothing.
    QVERIFY(!Artwork::names().isEmpty());
    // removeDuplicates returns how many entries it removed, so 0 means the names are unique.
    // QCOMPARE wants the same type on both sides, hence the qsizetype.
    QCOMPARE(Artwork::names().removeDuplicates(), qsizetype(0));
    for (const QString& name : Artwork::names()) {
        QVERIFY2(AssetLibrary::has(name), qPrintable(name));
        QVERIFY2(!AssetLibrary::size(name).isEmpty(), qPrintable(name));
        // A single pixel that is not fully transparent is enough.
        QVERIFY2(measure(name).painted > 0, qPrintable(name + QStringLiteral(" paints nothing")));
    }
}

void tst_Artwork::aPreparedBitmapShowsTheSamePixels()
{
    const QString name = QStringLiteral("OnboardingScreen0_bm");
    AssetLibrary::prepareBitmap(name);
    // The item is in no scene and has no other owner here, so the pointer frees it, also when a
    // check below returns early.
    std::unique_ptr<QGraphicsObject> shown(AssetLibrary::createBitmap(name));
    // The cast gives null for any other kind of item, and the check after it stops the test before
    // the image is read.
    auto* bitmap = qobject_cast<Bitmap*>(shown.get());
    QVERIFY(bitmap);
    QCOMPARE(bitmap->image(), AssetLibrary::bitmapData(name));
}

void tst_Artwork::font_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("weight");

    QTest::newRow("BurbankSmall") << "BurbankSmall" << "Bold" << int(QFont::Bold);
    QTest::newRow("BurbankSmallBlack") << "BurbankSmallBlack" << "Black" << int(QFont::Black);
    QTest::newRow("HelveticaNeue") << "HelveticaNeue" << "Regular" << int(QFont::Normal);
    QTest::newRow("HelveticaNeueBold") << "HelveticaNeueBold" << "Bold" << int(QFont::Bold);
    QTest::newRow("HelveticaNeueMedium") << "HelveticaNeueMedium" << "Medium" << int(QFont::Medium);
}

// QFontInfo describes the font Qt really matched, not the one asked for. If a family were not
// registered, Qt would substitute another and the family comparison would fail.
void tst_Artwork::font()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, weight);

    // The face Qt picks for the plain family name is the embedded one.
    const QFontInfo info{QFont(family)};
    QCOMPARE(info.family(), family);
    QCOMPARE(info.styleName(), style);
    // Asks the database for the weight registered under this family and style, independent of the
    // font matched above.
    QCOMPARE(QFontDatabase::weight(family, style), weight);
}

QTEST_MAIN(tst_Artwork)
#include "tst_Artwork.moc"
