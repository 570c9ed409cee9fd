#include "ScreenTour.h"
#include "platform/Stage.h"

#include <QDir>
#include <QImage>
#include <QGraphicsItem>
#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Every state of the reachability tour drawn on devices of other pixel ratios: as sharp as a
// window with as many logical pixels, and with no seam where the parts of a screen meet.
class TestDevicePixelRatio : public QObject
{
    Q_OBJECT
private slots:
    void aRatioOfTwoLooksLikeTwiceTheWindow_data();
    void aRatioOfTwoLooksLikeTwiceTheWindow();
    void noFullWidthLineDiffersFromBothNeighbours_data();
    void noFullWidthLineDiffersFromBothNeighbours();

private:
    struct Render
    {
        QImage image;
        // The device rows the screen draws a thin line on.
        QSet<int> drawnLines;
    };
    // Every state's render at each ratio, from one tour on a window of the given logical size.
    static QMap<QString, QList<Render>> tour(const QSize& screen, const QList<qreal>& ratios);
};

namespace {
// A channel further apart than this is more than antialiasing: an edge in another place.
constexpr int EDGE_DIFFERENCE = 64;
// Edges drawn at another scale (filters, glyph outlines, smoothing) may move this share of pixels.
constexpr double MOVED_SHARE = 0.01;
// States laid out in window pixels by design, not in canvas units: the intro raises its
// background by 40 logical pixels, so twice the window raises it by half as many units.
const QStringList OWN_PIXEL_LAYOUT{QStringLiteral("intro")};
// A row darker or lighter than both its neighbours by more than this (summed over r, g, b)...
constexpr int LINE_DIFFERENCE = 6;
// ...across at least this share of the width is a seam.
constexpr double LINE_SHARE = 0.9;
// An item at most this many device pixels high draws a line on purpose.
constexpr qreal THIN_LINE_PIXELS = 3;

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of pixels whose colours differ by more than antialiasing does.
double movedShare(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_RGB32);
    const QImage two = b.convertToFormat(QImage::Format_RGB32);
    qint64 moved = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* rowOne = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* rowTwo = reinterpret_cast<const QRgb*>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            moved += channelDifference(rowOne[x], rowTwo[x]) > EDGE_DIFFERENCE;
        }
    }
    return double(moved) / (qint64(one.width()) * one.height());
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

// Rows of one pixel darker or lighter than the rows on both sides across the width, other
// than drawnLines (rules and row lines the screens draw on purpose).
QList<int> seams(const QImage& image, const QSet<int>& drawnLines)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<int> found;
    for (int y = 1; y + 1 < rgb.height(); ++y) {
        const auto* above = reinterpret_cast<const QRgb*>(rgb.constScanLine(y - 1));
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(rgb.constScanLine(y + 1));
        int standingOut = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const int up = brightness(row[x]) - brightness(above[x]);
            const int down = brightness(row[x]) - brightness(below[x]);
            standingOut += (up > LINE_DIFFERENCE && down > LINE_DIFFERENCE)
                || (up < -LINE_DIFFERENCE && down < -LINE_DIFFERENCE);
        }
        if (standingOut >= LINE_SHARE * rgb.width() && !drawnLines.contains(y)) {
            found << y;
        }
    }
    return found;
}

// The device rows, on a device of the ratio, where wide items draw a line on purpose: all of
// a thin one (a rule under a row), the edges of the others (a bar's or a row's edge). A seam
// inside one item's drawing, where its parts meet, lies elsewhere.
QSet<int> drawnLines(ScreenTour& walk, qreal ratio)
{
    QSet<int> rows;
    const QRectF screen = walk.deviceRect();
    const auto around = [&](qreal top, qreal bottom) {
        for (int row = int(std::floor(top * ratio)) - 1; row <= int(std::ceil(bottom * ratio)) + 1; ++row) {
            rows.insert(row);
        }
    };
    for (const QGraphicsItem* item : walk.app().stage()->items()) {
        const QRectF rect = item->sceneBoundingRect() & screen;
        if (!item->isVisible() || rect.isEmpty() || rect.width() < screen.width() / 2) {
            continue;
        }
        if (rect.height() * ratio <= THIN_LINE_PIXELS) {
            around(rect.top(), rect.bottom());
        } else {
            around(rect.top(), rect.top());
            around(rect.bottom(), rect.bottom());
        }
    }
    return rows;
}

QStringList sortedStates()
{
    QStringList states = ScreenTour::stateNames();
    states.sort();
    return states;
}

QString shapeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
}

QMap<QString, QList<TestDevicePixelRatio::Render>> TestDevicePixelRatio::tour(const QSize& screen,
                                                                              const QList<qreal>& ratios)
{
    TestDevice device;
    device.screen = screen;
    ScreenTour walk(device);
    QMap<QString, QList<Render>> renders;
    const bool reached = walk.run([&](const QString& state) {
        for (qreal ratio : ratios) {
            renders[state] << Render{walk.render(ratio), drawnLines(walk, ratio)};
        }
    });
    if (!reached) {
        qWarning("%s", qPrintable(walk.errors().join(u'\n')));
    }
    return renders;
}

void TestDevicePixelRatio::aRatioOfTwoLooksLikeTwiceTheWindow_data()
{
    QTest::addColumn<QSize>("screen");
    // A tall phone, 9:16 and 3:4, small to keep the tours quick.
    QTest::newRow("9:19.5") << QSize(216, 468);
    QTest::newRow("9:16") << QSize(270, 480);
    QTest::newRow("3:4") << QSize(240, 320);
}

void TestDevicePixelRatio::aRatioOfTwoLooksLikeTwiceTheWindow()
{
    QFETCH(QSize, screen);
    const QMap<QString, QList<Render>> atTwo = tour(screen, {2});
    const QMap<QString, QList<Render>> twiceTheSize = tour(screen * 2, {1});
    QCOMPARE(atTwo.keys(), sortedStates());
    QCOMPARE(twiceTheSize.keys(), atTwo.keys());
    for (auto state = atTwo.begin(); state != atTwo.end(); ++state) {
        if (OWN_PIXEL_LAYOUT.contains(state.key())) {
            continue;
        }
        const QImage sharp = state->first().image;
        const QImage big = twiceTheSize.value(state.key()).first().image;
        QCOMPARE(sharp.size(), big.size());
        const double moved = movedShare(sharp, big);
        if (moved >= MOVED_SHARE) {
            // Both pictures beside each other, for a look.
            const QString name = QDir::temp().filePath(QStringLiteral("ratio-%1-%2x%3").arg(state.key()).arg(screen.width()).arg(screen.height()));
            sharp.save(name + QStringLiteral("-at2.png"));
            big.save(name + QStringLiteral("-twice.png"));
        }
        QVERIFY2(moved < MOVED_SHARE, qPrintable(QStringLiteral("%1: %2% of pixels differ (pictures in %3)")
                                                     .arg(state.key())
                                                     .arg(moved * 100, 0, 'f', 2)
                                                     .arg(QDir::tempPath())));
    }
}

void TestDevicePixelRatio::noFullWidthLineDiffersFromBothNeighbours_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QList<qreal>>("ratios");
    const QList<qreal> common{1, 1.5, 2};
    // The canvas ends inside a pixel row on tall phones; 432 x 936 at every ratio.
    QTest::newRow("432x936") << QSize(432, 936) << QList<qreal>{1, 1.25, 1.5, 1.75, 2, 3};
    for (const QSize& shape : {QSize(360, 780), QSize(540, 1200), QSize(640, 1136), QSize(768, 1024)}) {
        QTest::newRow(qPrintable(shapeName(shape))) << shape << common;
    }
}

void TestDevicePixelRatio::noFullWidthLineDiffersFromBothNeighbours()
{
    QFETCH(QSize, screen);
    QFETCH(QList<qreal>, ratios);
    const QMap<QString, QList<Render>> renders = tour(screen, ratios);
    QCOMPARE(renders.keys(), sortedStates());
    QStringList found;
    for (auto state = renders.begin(); state != renders.end(); ++state) {
        for (int index = 0; index < ratios.size(); ++index) {
            const QList<int> rows = seams(state->at(index).image, state->at(index).drawnLines);
            if (!rows.isEmpty()) {
                QStringList at;
                for (int row : rows) {
                    at << QString::number(row);
                }
                found << QStringLiteral("%1 at ratio %2: rows %3").arg(state.key()).arg(ratios[index]).arg(at.join(u' '));
            }
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestDevicePixelRatio)
#include "tst_DevicePixelRatio.moc"
