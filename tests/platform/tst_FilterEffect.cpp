#include "platform/render/DropShadow.h"
#include "platform/render/Sprite.h"
#include "platform/Stage.h"
#include "platform/render/StageView.h"

#include <QGraphicsRectItem>
#include <QTest>

// A filter layer drawn from its kept pixels looks as when it is drawn in full.
class TestFilterEffect : public QObject
{
    Q_OBJECT
private slots:
    void aShadowUnderAnOpaqueItemLooksTheSameWhereverItIsDrawnFrom();
};

void TestFilterEffect::aShadowUnderAnOpaqueItemLooksTheSameWhereverItIsDrawnFrom()
{
    Stage stage;
    StageView view(&stage, QSize(200, 100));
    // A black shadow shows on white.
    view.setBackgroundBrush(Qt::white);
    auto* holder = new Sprite;
    stage.addItem(holder);
    auto* card = new QGraphicsRectItem(20.3, 20.6, 120, 50, holder);
    card->setPen(Qt::NoPen);
    card->setBrush(QColor(250, 240, 200));
    holder->setGraphicsEffect(DropShadow::create(6, 0.7, 8, 45));
    const auto frame = [&view] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        view.viewport()->render(&image);
        return image;
    };

    // Where the layer was made the card is drawn from its kept pixels, the shadow only around
    // it; a whole pixel away both are drawn in full, the same picture one pixel further on.
    const QImage kept = frame();
    holder->setX(1);
    const QImage full = frame();
    QCOMPARE(full.copy(1, 0, 199, 100), kept.copy(0, 0, 199, 100));
    holder->setX(0);
    QCOMPARE(frame(), kept);
}

QTEST_MAIN(TestFilterEffect)
#include "tst_FilterEffect.moc"
