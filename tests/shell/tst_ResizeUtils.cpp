/*
 * Checks how a 640x1136 canvas is fitted to screens of other shapes, and how a graphics item is
 * scaled and placed to cover or fit inside a rectangle. Two tests are table-driven: Qt Test calls
 * the slot ending in _data first, then runs its namesake once per row. The other two use real
 * QGraphicsRectItems without a scene and read back their scale and position.
 */
#include "utils/ResizeUtils.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <QTest>

class TestResizeUtils : public QObject
{
    Q_OBJECT
private slots:
    void coverRectBounds_data();
    void coverRectBounds();
    void layoutBounds_data();
    void layoutBounds();
    void coverCentresAndCovers();
    void containFitsFromTopLeft();
};

void TestResizeUtils::coverRectBounds_data()
{
    QTest::addColumn<QRectF>("screen");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("640x960 shows a centred band") << QRectF(0, 0, 640, 960) << QRectF(0, 88, 640, 960);
    QTest::newRow("iOS 7 640x1096") << QRectF(0, 0, 640, 1096) << QRectF(0, 20, 640, 1096);
    // The height decides the scale: 960/1136 = 0.84507 exceeds 540/640 = 0.84375, so 540/0.84507 =
    // 639 units of width stay visible and (640 - 639)/2 = 0.5 is lost at each side.
    QTest::newRow("540x960 trims half a unit") << QRectF(0, 0, 540, 960) << QRectF(0.5, 0, 639, 1136);
    QTest::newRow("360x780 narrow phone") << QRectF(0, 0, 360, 780)
                                          << QRectF(57.846153846, 0, 524.307692308, 1136);
    QTest::newRow("equal ratio keeps the canvas") << QRectF(0, 0, 320, 568) << QRectF(0, 0, 640, 1136);
}

void TestResizeUtils::coverRectBounds()
{
    QFETCH(QRectF, screen);
    QFETCH(QRectF, expected);
    const QRectF bounds = ResizeUtils::coverRectBounds(QRectF(0, 0, 640, 1136), screen);
    // The expected values are rounded to nine decimals, so an exact comparison would fail on rows
    // such as 360x780.
    QVERIFY2(qAbs(bounds.x() - expected.x()) < 1e-6, qPrintable(QString::number(bounds.x())));
    QVERIFY2(qAbs(bounds.y() - expected.y()) < 1e-6, qPrintable(QString::number(bounds.y())));
    QVERIFY2(qAbs(bounds.width() - expected.width()) < 1e-6, qPrintable(QString::number(bounds.width())));
    QVERIFY2(qAbs(bounds.height() - expected.height()) < 1e-6, qPrintable(QString::number(bounds.height())));
}

void TestResizeUtils::layoutBounds_data()
{
    QTest::addColumn<QRectF>("screen");
    QTest::addColumn<QRectF>("expected");
    // 9:16 and wider: the centred cover bounds.
    QTest::newRow("9:16 540x960") << QRectF(0, 0, 540, 960) << QRectF(0.5, 0, 639, 1136);
    QTest::newRow("2:3 640x960") << QRectF(0, 0, 640, 960) << QRectF(0, 88, 640, 960);
    QTest::newRow("3:4 768x1024") << QRectF(0, 0, 768, 1024) << QRectF(0, 141.333333333, 640, 853.333333333);
    // Narrower: the whole width, and taller than the canvas.
    QTest::newRow("6:13 360x780") << QRectF(0, 0, 360, 780) << QRectF(0, 0, 640, 1386.666666667);
    QTest::newRow("9:20 1080x2400") << QRectF(0, 0, 1080, 2400) << QRectF(0, 0, 640, 1422.222222222);
    // The rule changes at 9:16, not at the canvas's own slightly wider 640:1136. One pixel taller
    // than 1080x1920 gives the full width and a height of 640 * 1921/1080 = 1138.37.
    QTest::newRow("just under 9:16") << QRectF(0, 0, 1080, 1921) << QRectF(0, 0, 640, 1138.370370370);
}

void TestResizeUtils::layoutBounds()
{
    QFETCH(QRectF, screen);
    QFETCH(QRectF, expected);
    const QRectF bounds = ResizeUtils::layoutBounds(QRectF(0, 0, 640, 1136), screen);
    for (const auto& [actual, wanted] : {std::pair{bounds.x(), expected.x()}, std::pair{bounds.y(), expected.y()},
                                         std::pair{bounds.width(), expected.width()},
                                         std::pair{bounds.height(), expected.height()}}) {
        QVERIFY2(qAbs(actual - wanted) < 1e-6, qPrintable(QStringLiteral("%1 x %2 y %3 w %4 h %5")
                                                            .arg(actual).arg(bounds.x()).arg(bounds.y())
                                                            .arg(bounds.width()).arg(bounds.height())));
    }
}

void TestResizeUtils::coverCentresAndCovers()
{
    // A wide object on a tall rectangle: scaled to the height, centred horizontally.
    QGraphicsRectItem wide(0, 0, 200, 100);
    // A visible pen would widen boundingRect() by half its width on each side and upset the exact
    // values below.
    wide.setPen(QPen(Qt::NoPen));
    ResizeUtils::cover(&wide, QRectF(10, 20, 100, 100));
    QCOMPARE(wide.scale(), 1.0);
    QCOMPARE(wide.pos(), QPointF(10 - 50, 20));

    // A screen view covering a 640x960 screen through its visible bounds.
    QGraphicsRectItem view(0, 0, 5, 5);
    view.setPen(QPen(Qt::NoPen));
    // The third argument replaces the item's own 5x5 rectangle: 320/640 and 480/960 both give 0.5.
    // The position stays at the origin although these bounds start at y 88.
    ResizeUtils::cover(&view, QRectF(0, 0, 320, 480), QRectF(0, 88, 640, 960));
    QCOMPARE(view.scale(), 0.5);
    QCOMPARE(view.pos(), QPointF(0, 0));
}

void TestResizeUtils::containFitsFromTopLeft()
{
    QGraphicsRectItem item(0, 0, 5, 5);
    item.setPen(QPen(Qt::NoPen));
    // An earlier scale must be replaced, not multiplied: the result is 540/639, about 0.845, with
    // no trace of the 3.
    item.setScale(3);
    ResizeUtils::contain(&item, QRectF(0, 0, 540, 960), QRectF(0.5, 0, 639, 1136));
    QCOMPARE(item.pos(), QPointF(0, 0));
    QVERIFY(qAbs(item.scale() - 540.0 / 639.0) < 1e-9);
}

QTEST_MAIN(TestResizeUtils)
#include "tst_ResizeUtils.moc"
