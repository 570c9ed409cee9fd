/*
 * Shows a registered drawing as a clip, renders a frame off screen, steps the clock and then
 * compares the files and memory held with what the clip's options asked for. Both tests use a
 * storage folder of their own and a manually driven clock, which they hand back at the end. The
 * drawing is registered once, before either test runs.
 */
#include "TestStorageFolder.h"

#include "platform/CacheFolder.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/RenderHoldings.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <memory>

// A clip keeps what its options name and nothing more, and what it keeps shows in the report
// of what drawing holds.
class TestArtworkClip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aClipKeepsOnDiskOnlyWhenAsked();
    void theReportCountsWhatIsHeld();

private:
    static void frame(StageView& view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        // Rendering the viewport into an image makes the clip paint without a window being shown.
        view.viewport()->render(&image);
    }
};

void TestArtworkClip::initTestCase()
{
    AssetLibrary::registerAsset(QStringLiteral("Wide_spr"), QSizeF(300, 300), [](QPainter& painter) {
        QLinearGradient fade(0, 0, 300, 300);
        fade.setColorAt(0, QColor(40, 160, 40));
        fade.setColorAt(1, QColor(250, 250, 200));
        painter.fillRect(QRectF(0, 0, 300, 300), fade);
    });
}

void TestArtworkClip::aClipKeepsOnDiskOnlyWhenAsked()
{
    const TestStorageFolder storage;
    Clock::instance().setManual(true);
    // False comes first because both passes share one storage folder: a file kept by the other
    // pass would spoil the count of 0.
    for (const bool onDisk : {false, true}) {
        Stage stage;
        StageView view(&stage, QSize(400, 400));
        stage.addItem(AssetLibrary::createClip(QStringLiteral("Wide_spr"), {.keptOnDisk = onDisk}));
        frame(view);
        // The files are counted one frame after the painting, not directly after it.
        Clock::instance().advance(Clock::FRAME_MS);
        QCOMPARE(CacheFolder::usage().files, onDisk ? 1 : 0);
    }
    Clock::instance().setManual(false);
}

void TestArtworkClip::theReportCountsWhatIsHeld()
{
    const TestStorageFolder storage;
    Clock::instance().setManual(true);
    // Memory figures are compared with this starting point, so anything already held does not
    // matter. The file count needs none, as the storage folder is new.
    const RenderHoldings::Held before = RenderHoldings::now();
    {
        Stage stage;
        StageView view(&stage, QSize(400, 400));
        auto* clip = AssetLibrary::createClip(QStringLiteral("Wide_spr"), {.keptOnDisk = true});
        stage.addItem(clip);
        frame(view);
        Clock::instance().advance(Clock::FRAME_MS);
        const RenderHoldings::Held shown = RenderHoldings::now();
        QCOMPARE(shown.keptItems, before.keptItems + 1);
        // 300 by 300 pixels at 4 bytes each, so one kept picture adds 360000 bytes.
        QCOMPARE(shown.keptBytes, before.keptBytes + 300 * 300 * 4);
        QCOMPARE(shown.diskFiles, 1);
        // Kept compressed: fewer bytes on disk than in memory.
        QVERIFY(shown.diskBytes > 0 && shown.diskBytes < 300 * 300 * 4);
        QVERIFY(shown.memoryBytes() >= shown.keptBytes);
        // The debug key writes the report to the log.
        DebugLog::clear();
        QTest::keyClick(&view, Qt::Key_F12);
        QVERIFY(DebugLog::contains(QStringLiteral("files on disk: 1")));
        // Deleting the clip must give back its kept picture; the figures taken after this block
        // show whether it did.
        delete clip;
    }
    const RenderHoldings::Held after = RenderHoldings::now();
    QCOMPARE(after.keptItems, before.keptItems);
    QCOMPARE(after.keptBytes, before.keptBytes);
    Clock::instance().setManual(false);
}

QTEST_MAIN(TestArtworkClip)
#include "tst_ArtworkClip.moc"
