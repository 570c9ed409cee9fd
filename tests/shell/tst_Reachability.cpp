#include "ScreenTour.h"

#include <QMap>
#include <QTest>

#include <memory>

// Every screen state on every phone shape, reached by finger input through the real app.
// With DIVA_SCREEN_RENDERS naming a folder, every state is saved there as <state>-<W>x<H>.png.
class TestReachability : public QObject
{
    Q_OBJECT

private:
    struct ShapeRun
    {
        QSize screen;
        QStringList visited;
        QStringList errors;
    };

    // The tour runs once per shape; the table's rows read its results.
    const ShapeRun& runOn(const QSize& screen)
    {
        if (_run && _run->screen == screen) {
            return *_run;
        }
        _run = std::make_unique<ShapeRun>();
        _run->screen = screen;
        TestDevice device;
        device.osName = QStringLiteral("Android 14");
        device.screen = screen;
        const QString renders = qEnvironmentVariable("DIVA_SCREEN_RENDERS");
        ScreenTour tour(device);
        tour.run([&](const QString& state) {
            if (!renders.isEmpty()) {
                tour.saveRender(renders, state);
            }
        });
        _run->visited = tour.visited();
        _run->errors = tour.errors();
        return *_run;
    }

    std::unique_ptr<ShapeRun> _run;

private slots:
    void everyStateIsReached_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("state");
        const QList<QSize> shapes = {QSize(360, 780),   QSize(1080, 2400), QSize(1440, 3200), QSize(1080, 1920),
                                     QSize(640, 1136),  QSize(540, 960),   QSize(640, 960),   QSize(768, 1024),
                                     QSize(1536, 2048), QSize(432, 936)};
        QStringList only = qEnvironmentVariable("DIVA_SHAPES").split(u',', Qt::SkipEmptyParts);
        for (const QSize& shape : shapes) {
            const QString name = QStringLiteral("%1x%2").arg(shape.width()).arg(shape.height());
            if (!only.isEmpty() && !only.contains(name)) {
                continue;
            }
            for (const QString& state : ScreenTour::stateNames()) {
                QTest::newRow(qPrintable(state + u' ' + name)) << shape << state;
            }
        }
    }

    void everyStateIsReached()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, state);
        const ShapeRun& run = runOn(screen);
        QVERIFY2(run.visited.contains(state), qPrintable(QStringLiteral("not reached: ") + run.errors.join(u'\n')));
    }
};

QTEST_MAIN(TestReachability)
#include "tst_Reachability.moc"
