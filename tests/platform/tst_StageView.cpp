/*
 * Renders a 100 x 100 view onto a green and then a blue image and requires the same result, which
 * fails if a pixel is left unpainted or only partly covered. Each data row is a function that
 * alters a white item covering the view, and it runs before the first frame.
 */
#include "platform/Stage.h"
#include "platform/render/StageView.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsRectItem>
#include <QTest>

#include <functional>

// The window's background may be left out only under an opaque item that covers all of it.
class TestStageView : public QObject
{
    Q_OBJECT
private slots:
    void theBackgroundShowsWhereNothingOpaqueCoversIt_data();
    void theBackgroundShowsWhereNothingOpaqueCoversIt();
};

void TestStageView::theBackgroundShowsWhereNothingOpaqueCoversIt_data()
{
    QTest::addColumn<std::function<void(QGraphicsRectItem*)>>("change");

    using Change = std::function<void(QGraphicsRectItem*)>;
    // The unchanged cover is the one row where the background may be left out.
    QTest::newRow("covered") << Change([](QGraphicsRectItem*) {});
    // The cover now spans 0.5 to 100.5, so the leftmost column is only half covered.
    QTest::newRow("half a pixel off") << Change([](QGraphicsRectItem* cover) { cover->setX(0.5); });
    QTest::newRow("translucent brush")
        << Change([](QGraphicsRectItem* cover) { cover->setBrush(QColor(255, 255, 255, 128)); });
    // Set on the parent: the cover's own opacity stays 1, and only the combined value shows the
    // change.
    QTest::newRow("half opacity") << Change([](QGraphicsRectItem* cover) { cover->parentItem()->setOpacity(0.5); });
    QTest::newRow("an effect above") << Change([](QGraphicsRectItem* cover) {
        cover->parentItem()->setGraphicsEffect(new QGraphicsBlurEffect);
    });
    QTest::newRow("hidden") << Change([](QGraphicsRectItem* cover) { cover->setVisible(false); });
    QTest::newRow("clipped by its parent") << Change([](QGraphicsRectItem* cover) {
        // The cover keeps its full size but is cut to the upper 50 rows, which its own rectangle
        // doesn't tell.
        auto* clip = new QGraphicsRectItem(0, 0, 100, 50, cover->parentItem());
        clip->setPen(Qt::NoPen);
        clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        cover->setParentItem(clip);
    });
}

void TestStageView::theBackgroundShowsWhereNothingOpaqueCoversIt()
{
    QFETCH(std::function<void(QGraphicsRectItem*)>, change);

    Stage stage;
    StageView view(&stage, QSize(100, 100));
    view.setBackgroundBrush(Qt::red);
    // An empty parent, there so that rows can change something above the cover.
    auto* screen = new QGraphicsRectItem(0, 0, 0, 0);
    stage.addItem(screen);
    auto* cover = new QGraphicsRectItem(0, 0, 100, 100, screen);
    // A pen would widen the item beyond its rectangle and draw an edge in another colour.
    cover->setPen(Qt::NoPen);
    cover->setBrush(Qt::white);
    change(cover);

    // Drawn over two different pictures, the window is the same: nothing of what was there
    // before shows through, wherever the background was left out.
    const auto frameOver = [&view](const QColor& before) {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(before);
        view.viewport()->render(&image);
        return image;
    };
    QCOMPARE(frameOver(Qt::green), frameOver(Qt::blue));
}

QTEST_MAIN(TestStageView)
#include "tst_StageView.moc"
