/*
 * Presses and releases points on a stage, then checks rendered pixels, selection state and counted
 * tap signals of three kinds of button. QtTest calls init() before every test function and data
 * row, so each run starts with a fresh stage, which is then filled with buttons at known places.
 * Highlight timing is checked by stepping the shared Clock by hand, so the order of press, advance
 * and release is part of each test. Expected coordinates follow from the positions set on the
 * buttons, and moving one means working them out again.
 */
#include "ControlsStage.h"

#include "platform/Clock.h"
#include "ui/Button.h"
#include "ui/ModalButton.h"
#include "ui/RectangleButton.h"
#include "ui/SupportTextButton.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// ACCENT is the resting face of a rectangle button but the highlighted face of modal buttons and
// support rows, so the same colour stands for opposite states in different tests.
const QColor ACCENT(0x6B, 0x3E, 0x99);
const QColor PRESSED(0x46, 0x20, 0x6C);
const QColor RULE_GREY(0x99, 0x99, 0x99);
}

// Buttons pressed and released through the stage as a finger does.
class SharedControlsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ControlsStage> _world;

    // Renders only the one-unit square whose top left corner is the given stage point, so each
    // call shows the state at that moment and not a stored picture.
    QRgb pixel(const QPointF& at) const { return _world->render(QRectF(at, QSizeF(1, 1))).pixel(0, 0); }

    RectangleButton* rectangleButton(qreal y)
    {
        auto* button = new RectangleButton;
        button->setText(QStringLiteral("No"));
        button->setPos(60, y);
        _world->add(button);
        return button;
    }

    // The button covers x from 50 to 50 + width, which is where the pixel columns in the tests
    // below come from.
    ModalButton* modalButton(qreal width, qreal y, bool bold = false)
    {
        auto* button = new ModalButton(width, bold);
        button->setText(QStringLiteral("OK"));
        button->setPos(50, y);
        _world->add(button);
        return button;
    }

private slots:
    void init() { _world = std::make_unique<ControlsStage>(); }
    void cleanup() { _world.reset(); }

    void aReleaseAnywhereRestoresEveryPressedButton_data()
    {
        QTest::addColumn<QPointF>("releaseAt");
        QTest::addColumn<int>("taps");
        QTest::newRow("on the button: a tap") << QPointF(300, 140) << 1;
        // Pressed on the label, released on the face above it.
        QTest::newRow("off the label, on the face: a tap") << QPointF(300, 104) << 1;
        QTest::newRow("on another button") << QPointF(300, 340) << 0;
        QTest::newRow("on the empty stage") << QPointF(320, 1000) << 0;
    }

    void aReleaseAnywhereRestoresEveryPressedButton()
    {
        QFETCH(QPointF, releaseAt);
        QFETCH(int, taps);
        RectangleButton* first = rectangleButton(100);
        RectangleButton* second = rectangleButton(300);
        QSignalSpy firstTaps(first, &Button::tapped);
        QSignalSpy secondTaps(second, &Button::tapped);
        // A point of each face clear of its label and its bevelled edges.
        const QPointF firstFace(80, 144);
        const QPointF secondFace(80, 344);

        QVERIFY(ControlsStage::near(pixel(firstFace), ACCENT));
        _world->stage()->press(QPointF(300, 140));
        QVERIFY(ControlsStage::near(pixel(firstFace), PRESSED));
        QVERIFY(ControlsStage::near(pixel(secondFace), ACCENT));
        _world->stage()->release(releaseAt);
        QVERIFY(ControlsStage::near(pixel(firstFace), ACCENT));
        QVERIFY(ControlsStage::near(pixel(secondFace), ACCENT));
        QCOMPARE(firstTaps.count(), taps);
        QCOMPARE(secondTaps.count(), 0);
    }

    // After dispose() a press leaves the face at its resting colour, where the same press darkens
    // a live button in the test above.
    void aDisposedButtonNoLongerShowsPresses()
    {
        RectangleButton* button = rectangleButton(100);
        button->dispose();
        _world->stage()->press(QPointF(300, 140));
        QVERIFY(ControlsStage::near(pixel(QPointF(80, 144)), ACCENT));
        _world->stage()->release(QPointF(300, 140));
    }

    // The delay runs from the press, not the release: 20 ms held plus 29 ms makes 49 ms and no
    // highlight, and one more makes 50. Since the release came before the highlight, it stays on
    // until unselect().
    void aQuickModalTapHighlightsLateUntilUnselected()
    {
        ModalButton* button = modalButton(540, 200);
        QSignalSpy taps(button, &ModalButton::tapped);
        _world->stage()->press(QPointF(300, 245));
        Clock::instance().advance(20);
        _world->stage()->release(QPointF(300, 245));
        QCOMPARE(taps.count(), 1);
        QVERIFY(!button->selected());
        Clock::instance().advance(29);
        QVERIFY(!button->selected());
        Clock::instance().advance(1);
        QVERIFY(button->selected());
        QVERIFY(ControlsStage::near(pixel(QPointF(60, 210)), ACCENT));
        button->unselect();
        QVERIFY(!button->selected());
        QVERIFY(ControlsStage::near(pixel(QPointF(60, 210)), Qt::white));
    }

    void aModalPressTurnedIntoAScrollNeverHighlights()
    {
        ModalButton* button = modalButton(540, 200);
        _world->stage()->press(QPointF(300, 245));
        Clock::instance().advance(30);
        // Called 30 ms into the 50 ms delay, this drops the waiting highlight; the further 100 ms
        // would reveal one that was still pending.
        button->unselect();
        Clock::instance().advance(100);
        QVERIFY(!button->selected());
    }

    void aDisabledModalButtonDoesNotHighlight()
    {
        ModalButton* button = modalButton(540, 200);
        button->disable();
        _world->stage()->press(QPointF(300, 245));
        Clock::instance().advance(100);
        QVERIFY(!button->selected());
        // The first press ends before the button is enabled, so the highlight checked below
        // belongs to the second press.
        _world->stage()->release(QPointF(300, 245));
        button->enable();
        _world->stage()->press(QPointF(300, 245));
        Clock::instance().advance(50);
        QVERIFY(button->selected());
    }

    void modalButtonsHighlightTheirOwnWidths()
    {
        ModalButton* wide = modalButton(540, 200, true);
        ModalButton* narrow = modalButton(270, 400);
        struct Case
        {
            ModalButton* button;
            qreal width;
        };
        for (const Case& test : {Case{wide, 540}, Case{narrow, 270}}) {
            const qreal y = test.button->y() + 45;
            _world->stage()->press(QPointF(100, y));
            Clock::instance().advance(ModalButton::HIGHLIGHT_DELAY_MS);
            const QImage row = _world->render(QRectF(0, y, 640, 1));
            QVERIFY(ControlsStage::near(row.pixel(51, 0), ACCENT));
            // For the wide button, columns 588 and 592 lie on either side of the edge at 50 + 540
            // = 590; for the narrow one, 318 and 322 lie on either side of 320.
            QVERIFY(ControlsStage::near(row.pixel(int(50 + test.width - 2), 0), ACCENT));
            QVERIFY(ControlsStage::near(row.pixel(int(50 + test.width + 2), 0), Qt::white));
            _world->stage()->release(QPointF(100, y));
            // A release after the highlight has appeared clears it at once, unlike the quick tap
            // above, where it waits for unselect().
            QVERIFY(!test.button->selected());
        }
    }

    void theRightBorderComesBackAfterAHighlight()
    {
        ModalButton* left = modalButton(270, 200);
        // At x = 0 the button ends at x = 270, so columns 269 and 270 are its last column and the
        // one just outside. The highlight colours the first and hides the border in the second;
        // both are grey again after the release.
        left->setX(0);
        left->applyRightBorder();
        const QPointF border(270, 220);
        QVERIFY(ControlsStage::near(pixel(border), RULE_GREY));
        _world->stage()->press(QPointF(100, 245));
        Clock::instance().advance(ModalButton::HIGHLIGHT_DELAY_MS);
        QVERIFY(ControlsStage::near(pixel(QPointF(269, 220)), ACCENT));
        QVERIFY(ControlsStage::near(pixel(border), Qt::white));
        _world->stage()->release(QPointF(100, 245));
        QVERIFY(ControlsStage::near(pixel(border), RULE_GREY));
        QVERIFY(ControlsStage::near(pixel(QPointF(269, 220)), RULE_GREY));
        QVERIFY(ControlsStage::near(pixel(QPointF(100, 201)), RULE_GREY));
    }

    void aSupportRowHighlightSpansTheWholeCanvas()
    {
        auto* row = new SupportTextButton;
        row->populate(QStringLiteral("Contact Us"), SupportTextButton::NEXT);
        row->setY(300);
        _world->add(row);
        _world->stage()->press(QPointF(300, 344));
        // Stopping one millisecond short and then adding it makes the test fail for a highlight
        // that is early as well as for one that is late.
        Clock::instance().advance(SupportTextButton::HIGHLIGHT_DELAY_MS - 1);
        QVERIFY(!row->selected());
        Clock::instance().advance(1);
        QVERIFY(row->selected());
        const QImage band = _world->render(QRectF(0, 310, 640, 1));
        QVERIFY(ControlsStage::near(band.pixel(1, 0), ACCENT));
        QVERIFY(ControlsStage::near(band.pixel(638, 0), ACCENT));
        _world->stage()->release(QPointF(300, 344));
        QVERIFY(!row->selected());
        QVERIFY(ControlsStage::near(pixel(QPointF(1, 310)), Qt::white));
    }

    void aSupportRowTakesPressesOnlyBetweenItsEdges_data()
    {
        QTest::addColumn<qreal>("x");
        QTest::addColumn<bool>("taken");
        QTest::newRow("left margin") << 15.0 << false;
        QTest::newRow("text column") << 40.0 << true;
        QTest::newRow("right margin") << 625.0 << false;
    }

    void aSupportRowTakesPressesOnlyBetweenItsEdges()
    {
        QFETCH(qreal, x);
        QFETCH(bool, taken);
        auto* row = new SupportTextButton;
        row->populate(QStringLiteral("Visit our site"), SupportTextButton::DEPART);
        row->setLink(QStringLiteral("https://plumleafdiva.example/"));
        _world->add(row);
        QSignalSpy taps(row, &SupportTextButton::tapped);
        _world->tap(QPointF(x, 44));
        // The 200 ms let a highlight appear after the tap is over. As nothing calls unselect(), it
        // is still there to be compared with the expected value.
        Clock::instance().advance(200);
        QCOMPARE(row->selected(), taken);
        QCOMPARE(taps.count(), taken ? 1 : 0);
        QVERIFY(row->linkButton());
        QCOMPARE(row->url(), QStringLiteral("https://plumleafdiva.example/"));
    }
};

QTEST_MAIN(SharedControlsTest)
#include "tst_SharedControls.moc"
