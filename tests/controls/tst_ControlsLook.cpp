/*
 * Lays the app's controls out on one scaled sheet, taps and presses some through the stage, then
 * checks single pixels of the rendered picture against the button colours. A second test does the
 * same for the glow around a text. Both put items into a ControlsStage, which owns the scene, and
 * read its picture back at scene coordinates. Time moves only when the test advances the clock, so
 * highlights have to be given their delay before the picture is taken.
 */
#include "ControlsStage.h"

#include "platform/Clock.h"
#include "platform/render/GlowEffect.h"
#include "platform/render/TextField.h"
#include "platform/render/Sprite.h"
#include "ui/ModalButton.h"
#include "ui/RectangleButton.h"
#include "ui/SupportTextButton.h"
#include "ui/TitleBar.h"

#include <QBrush>
#include <QDir>
#include <QGraphicsRectItem>
#include <QPen>
#include <QtTest>

// Every control style on one sheet, saved as a PNG to look at, at k = 1 and on a
// wider device where effect sizes grow with k.
class ControlsLookTest : public QObject
{
    Q_OBJECT

private slots:
    // Gives k = 1 and k = 1080 / 640 = 1.6875, the second making a scene of 1080 x 1917.
    void sheet_data()
    {
        QTest::addColumn<int>("deviceWidth");
        QTest::newRow("640 wide") << 640;
        QTest::newRow("1080 wide") << 1080;
    }

    void sheet()
    {
        QFETCH(int, deviceWidth);
        ControlsStage world;
        const qreal k = deviceWidth / 640.0;
        // This has to follow the stage, whose constructor sets SCREEN_RECT back to 640 x 1136 for
        // each row.
        AppConfig::SCREEN_RECT = QRectF(0, 0, deviceWidth, qRound(1136 * k));
        world.stage()->setSceneRect(AppConfig::SCREEN_RECT);

        // Everything below hangs on this one sprite, so positions stay in 640-wide units and the
        // scale is applied once. The scene owns the sprite and the sprite its children, which is
        // why nothing here is deleted.
        auto* sheet = new Sprite;
        sheet->setScale(k);
        world.add(sheet);
        auto* paper = new QGraphicsRectItem(0, 0, 640, 1136, sheet);
        paper->setBrush(QColor(0xF4, 0xF4, 0xF4));
        paper->setPen(Qt::NoPen);

        auto* title = new TitleBar(sheet);
        title->setY(40);
        title->setText(QStringLiteral("Meals & Snacks"));

        auto* normal = new RectangleButton(sheet);
        normal->setPos(60, 190);
        normal->setText(QStringLiteral("Yes, I have the book!"));
        auto* pressed = new RectangleButton(sheet);
        pressed->setPos(60, 300);
        pressed->setText(QStringLiteral("No, not yet."));

        // Four rows of 90 units, from y 420 to 780. The modal buttons below start at 420, 510, 600
        // and 690 to fill it.
        auto* panel = new QGraphicsRectItem(50, 420, 540, 4 * 90, sheet);
        panel->setBrush(Qt::white);
        panel->setPen(Qt::NoPen);
        auto* back = new ModalButton(270, false, sheet);
        back->setPos(50, 420);
        back->setText(QStringLiteral("Back"));
        back->applyRightBorder();
        auto* cancel = new ModalButton(270, false, sheet);
        cancel->setPos(320, 420);
        cancel->setText(QStringLiteral("Cancel"));
        auto* bold = new ModalButton(540, true, sheet);
        bold->setPos(50, 510);
        bold->setText(QStringLiteral("Return to Recent List"));
        auto* lit = new ModalButton(540, true, sheet);
        lit->setPos(50, 600);
        lit->setText(QStringLiteral("Yes, get my shopping list"));
        auto* plain = new ModalButton(540, false, sheet);
        plain->setPos(50, 690);
        plain->setText(QStringLiteral("OK"));

        // Three rows of 88 units, so the last one spans y 976 to 1064 and a tap at 1020 hits its
        // middle.
        auto* rows = new QGraphicsRectItem(0, 800, 640, 3 * 88, sheet);
        rows->setBrush(Qt::white);
        rows->setPen(Qt::NoPen);
        auto* next = new SupportTextButton(sheet);
        next->setY(800);
        next->populate(QStringLiteral("How to Use This App"), SupportTextButton::NEXT);
        auto* depart = new SupportTextButton(sheet);
        depart->setY(888);
        depart->populate(QStringLiteral("Visit Our Website"), SupportTextButton::DEPART);
        auto* litRow = new SupportTextButton(sheet);
        litRow->setY(976);
        litRow->populate(QStringLiteral("About the Book"), SupportTextButton::NEXT);

        // Quick taps leave the delayed highlights on; the held press shows the pressed face.
        world.tap(sheet->mapToScene(QPointF(320, 645)));
        world.tap(sheet->mapToScene(QPointF(320, 1020)));
        Clock::instance().advance(200);
        // Lands 44 units down the second rectangle button and stays down until the pixels are
        // checked. A release before rendering would lose the pressed face.
        world.stage()->press(sheet->mapToScene(QPointF(100, 344)));

        const QImage picture = world.render(AppConfig::SCREEN_RECT);
        const QString path = QDir::temp().filePath(QStringLiteral("controls_look_%1.png").arg(deviceWidth));
        QVERIFY(picture.save(path));
        qInfo("%s", qPrintable(path));

        QVERIFY(lit->selected());
        QVERIFY(litRow->selected());
        // The picture starts at the scene's origin with one pixel per unit, so a mapped scene
        // point is also a pixel position. With k = 1.6875 the sheet point (80, 344) becomes pixel
        // (135, 581).
        auto at = [&](qreal x, qreal y) { return picture.pixel(sheet->mapToScene(QPointF(x, y)).toPoint()); };
        QVERIFY(ControlsStage::near(at(80, 344), Button::PRESSED_COLOR));
        // The first button was not touched, so it shows that the pressed colour above comes from
        // the press and not from the style.
        QVERIFY(ControlsStage::near(at(80, 234), Button::ACCENT_COLOR));
        QVERIFY(ControlsStage::near(at(60, 645), Button::ACCENT_COLOR));
        QVERIFY(ControlsStage::near(at(2, 1020), Button::ACCENT_COLOR));
        QVERIFY(ControlsStage::near(at(600, 100), Button::ACCENT_COLOR));
        world.stage()->release(sheet->mapToScene(QPointF(100, 344)));
    }

    // The glow layer is reused while its text only moves, and made again when the text changes.
    void aGlowFollowsItsTextAndItsMoves()
    {
        ControlsStage world;
        auto* holder = new Sprite;
        world.add(holder);
        auto* text = new TextField(holder);
        text->setFont(QStringLiteral("BurbankSmall"), 45);
        text->setWidth(600);
        text->setColor(Qt::white);
        text->setText(QStringLiteral("MM"));
        text->setPos(20, 20);
        text->setGraphicsEffect(new GlowEffect(Qt::red, 1, 11));
        // Renders anew on each call, so a stale glow layer would show. The low green limit keeps
        // out the white letters and white ground, which are as strong in red as the glow.
        auto glowAt = [&](qreal x, qreal y) {
            const QRgb pixel = world.render(QRectF(0, 0, 640, 300)).pixel(int(x), int(y));
            return qRed(pixel) > 200 && qGreen(pixel) < 150;
        };
        // Just outside the first and the last letter, half way down the line.
        const qreal middle = 20 + text->textHeight() / 2;
        QVERIFY(glowAt(20, middle));
        QVERIFY(!glowAt(619, middle));

        // The letters move inside a field that itself stays put, from x 20 to the right edge at
        // 620. A glow layer kept from before would still show on the left.
        text->setAlign(TextField::Align::Right);
        QVERIFY(!glowAt(20, middle));
        QVERIFY(glowAt(619, middle));

        // Only the parent moves, so the glow must leave its old height and turn up 100 units
        // lower.
        holder->setY(100);
        QVERIFY(!glowAt(619, middle));
        QVERIFY(glowAt(619, middle + 100));
    }
};

QTEST_MAIN(ControlsLookTest)
#include "tst_ControlsLook.moc"
