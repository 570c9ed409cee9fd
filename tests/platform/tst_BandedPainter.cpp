/*
 * Paints the same drawing once with a single painter and once in bands, and requires the two
 * images to be identical. One test does this with a drawing full of soft edges and gradients under
 * two transforms. The other counts calls to show that an outline is built once and then shared by
 * the bands.
 */
#include "platform/render/BandedPainter.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTest>

#include <atomic>
#include <cmath>

// A drawing painted in bands on several threads comes out as from one painter.
class TestBandedPainter : public QObject
{
    Q_OBJECT
private slots:
    void bandsPaintTheSamePixels_data();
    void bandsPaintTheSamePixels();
    void everyBandGetsTheFirstBandsOutlines();
};

namespace {
// Large enough to be painted in bands.
const QSize PICTURE(1082, 900);

// Gradients over the whole picture, long rays from a centre, a wide stroke and a clip.
void burst(QPainter& painter)
{
    QPainterPath area;
    area.addRect(0, 0, 640, 540);
    const QPointF centre(320, 200);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves x from 3.3 to 636.7 and y up to 529.4, so the clip's edges fall between whole units.
    painter.setClipRect(area.boundingRect().adjusted(3.3, 0, -3.3, -10.6));
    painter.fillPath(area, QColor(0xC6, 0xE5, 0x84));
    QPainterPath rays;
    // Steps by two to leave a gap after each ray: 14 rays, each 360 / 28 or about 12.9 degrees
    // wide.
    for (int i = 0; i < 28; i += 2) {
        const qreal from = qDegreesToRadians(i * 360.0 / 28);
        const qreal to = qDegreesToRadians((i + 1) * 360.0 / 28);
        rays.moveTo(centre);
        // The farthest corner of the area is about 467 from the centre, so 900 carries each ray
        // past the edge and leaves the trimming to the clip.
        rays.lineTo(centre + QPointF(std::cos(from), std::sin(from)) * 900);
        rays.lineTo(centre + QPointF(std::cos(to), std::sin(to)) * 900);
        rays.closeSubpath();
    }
    painter.fillPath(rays, QColor(0xB6, 0xDB, 0x6C));
    QRadialGradient glow(centre, 420);
    glow.setColorAt(0, QColor(255, 250, 230));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(area, glow);
    // The pen is translucent, so a pixel stroked twice where two bands meet would come out darker.
    painter.setPen(QPen(QColor(90, 40, 140, 160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(centre, 150, 95);
}
}

void TestBandedPainter::bandsPaintTheSamePixels_data()
{
    QTest::addColumn<QTransform>("world");
    // The scale applies before the shift, so the centre's x of 320 becomes 320 * 1.6875 + 0.3 =
    // 540.3.
    QTest::newRow("scaled, off the pixel grid") << (QTransform::fromScale(1.6875, 1.6875) * QTransform::fromTranslate(0.3, -0.7));
    QTest::newRow("a little larger") << (QTransform::fromScale(1.125, 1.125) * QTransform::fromTranslate(-40.25, 10.5));
}

void TestBandedPainter::bandsPaintTheSamePixels()
{
    QFETCH(QTransform, world);
    const QImage atOnce = BandedPainter::paint(PICTURE, world, QPainter::Antialiasing, burst, false);
    const QImage banded = BandedPainter::paint(PICTURE, world, QPainter::Antialiasing, burst, true);
    QCOMPARE(banded.format(), atOnce.format());
    // An exact comparison without tolerance: one differing pixel fails the test.
    QVERIFY(banded == atOnce);
}

void TestBandedPainter::everyBandGetsTheFirstBandsOutlines()
{
    // Both counters are atomic because the bands call shapes from several threads.
    std::atomic<int> bands = 0;
    std::atomic<int> made = 0;
    const auto shapes = [&](QPainter& painter) {
        ++bands;
        for (const qreal size : {40.0, 80.0}) {
            const QPainterPath shape = BandedPainter::outline([&] {
                ++made;
                QPainterPath circle;
                circle.addEllipse(QPointF(300, 300), size, size);
                return circle;
            });
            painter.fillPath(shape, Qt::black);
        }
    };
    const QTransform world = QTransform::fromScale(1.5, 1.5);
    const QImage banded = BandedPainter::paint(PICTURE, world, {}, shapes, true);
    // With a single band the next check would prove nothing about sharing.
    QVERIFY(bands.load() > 1);
    // One for each of the two sizes, however many bands ran: four bands would ask for eight
    // outlines and still build two.
    QCOMPARE(made.load(), 2);
    // This paints again and raises the counters, so they are checked before it.
    QVERIFY(banded == BandedPainter::paint(PICTURE, world, {}, shapes, false));
}

QTEST_MAIN(TestBandedPainter)
#include "tst_BandedPainter.moc"
