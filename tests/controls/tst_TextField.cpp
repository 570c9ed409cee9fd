/*
 * Measures and draws text fields without a scene and checks line counts, widths, heights and the
 * position of the ink. Fields come from one helper with the same font and size, so their heights
 * can be compared. The embedded fonts have to be registered before the first field is measured, or
 * the figures would come from whatever font stands in.
 */
#include "platform/render/EmbeddedFonts.h"
#include "platform/render/TextField.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

// Measured text: what screens centre and stack with "y = (box - text height) / 2".
class TextFieldTest : public QObject
{
    Q_OBJECT

private:
    // The caller owns the returned field. A width of 0 means that no width is fixed and the field
    // takes the width of its text.
    static TextField* field(const QString& text, qreal width = 0, bool wrap = false, bool multiline = false)
    {
        auto* result = new TextField;
        result->setFont(QStringLiteral("HelveticaNeue"), 35);
        result->setWidth(width);
        result->setWordWrap(wrap);
        result->setMultiline(multiline);
        result->setText(text);
        return result;
    }

    // Left and right ink margins of a field drawn into its own box.
    static QPair<int, int> inkMargins(TextField& text)
    {
        // The conversion to int drops any fraction of the height, so one more row keeps the lowest
        // ink in the picture.
        QImage image(QSize(int(text.width()), int(text.textHeight()) + 1), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        text.paint(&painter, &option, nullptr);
        painter.end();
        // Both start outside the picture on the opposite side, so the first inked pixel sets them
        // both.
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Faint pixels from smoothed edges do not count as ink.
                if (qAlpha(image.pixel(x, y)) > 64) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        // Turns the last inked column into a distance from the right edge: in 400 columns, ink in
        // column 399 leaves a margin of 0.
        return {left, image.width() - 1 - right};
    }

    static const QString& longText()
    {
        static const QString text = QStringLiteral("Would you like to return to your most recent shopping list or create a new one?");
        return text;
    }

private slots:
    void initTestCase() { EmbeddedFonts::registerAll(); }

    void wrapsWithinItsWidthAndMeasuresEveryLine()
    {
        std::unique_ptr<TextField> one(field(QStringLiteral("Make a Selection")));
        std::unique_ptr<TextField> wrapped(field(longText(), 300, true));
        QCOMPARE(one->numLines(), 1);
        QVERIFY(wrapped->numLines() >= 3);
        QVERIFY(wrapped->textWidth() <= 300);
        // width() keeps reporting the fixed box, while textWidth() reports the longest line in it,
        // which may be narrower or, without wrapping, wider.
        QCOMPARE(wrapped->width(), 300.0);
        // Wrapped lines are stacked with no extra space, so the height is the line count times
        // that of a single line, give or take rounding.
        QVERIFY(qAbs(wrapped->textHeight() - wrapped->numLines() * one->textHeight()) < 0.5);

        std::unique_ptr<TextField> unwrapped(field(longText(), 300, false));
        QCOMPARE(unwrapped->numLines(), 1);
        QVERIFY(unwrapped->textWidth() > 300);
    }

    void aFieldWithoutWidthIsAsWideAsItsText()
    {
        std::unique_ptr<TextField> text(field(QStringLiteral("HELP")));
        QVERIFY(text->textWidth() > 0);
        QCOMPARE(text->width(), text->textWidth());
        QCOMPARE(text->height(), text->textHeight());
    }

    void lineBreaksCountOnlyInMultilineFields_data()
    {
        QTest::addColumn<bool>("multiline");
        QTest::addColumn<int>("lines");
        // The text holds a \r, a \n and a \r\n. The pair counts as one break, so three breaks make
        // four lines.
        QTest::newRow("multiline") << true << 4;
        QTest::newRow("single line") << false << 1;
    }

    void lineBreaksCountOnlyInMultilineFields()
    {
        QFETCH(bool, multiline);
        QFETCH(int, lines);
        std::unique_ptr<TextField> text(field(QStringLiteral("Do you have the \r Plumleaf\nDiva\r\nbook?"), 900, true, multiline));
        QCOMPARE(text->numLines(), lines);
    }

    void leadingGoesBetweenLines()
    {
        std::unique_ptr<TextField> text(field(QStringLiteral("one\ntwo\nthree"), 0, false, true));
        const qreal plain = text->textHeight();
        text->setLeading(15);
        // Three lines have two gaps, so a leading of 15 adds 30 and nothing is added below the
        // last line.
        QCOMPARE(text->textHeight(), plain + 2 * 15);
    }

    void emptyTextHasNoLines()
    {
        // The fixed width of 200 must not leak into textWidth(), which is 0 when there is nothing
        // to draw.
        std::unique_ptr<TextField> text(field(QString(), 200));
        QCOMPARE(text->numLines(), 0);
        QCOMPARE(text->textHeight(), 0.0);
        QCOMPARE(text->textWidth(), 0.0);
    }

    void elidingKeepsOneLineWithinItsWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("cut");
        QTest::newRow("a line that fits") << QStringLiteral("Weekly Tips") << 400.0 << false << false;
        QTest::newRow("a long line") << QStringLiteral("Weekly Tips ").repeated(2000) << 400.0 << false << true;
        // Characters here join or combine, so the width of a piece is not the sum of its
        // characters' widths. The shortened line has to fit all the same.
        QTest::newRow("long text of joined scripts")
            << QStringLiteral("\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F469\u200D\U0001F469\u200D\U0001F467 \u0645\u0631\u062D\u0628\u0627 ")
                   .repeated(2000)
            << 400.0 << false << true;
        // Eliding has an effect only on unwrapped text with a fixed width. This row and the next
        // each take away one of those conditions.
        QTest::newRow("wrapped text is never cut") << QStringLiteral("Weekly Tips ").repeated(20) << 400.0 << true << false;
        QTest::newRow("no fixed width") << QStringLiteral("Weekly Tips ").repeated(20) << 0.0 << false << false;
    }

    void elidingKeepsOneLineWithinItsWidth()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(bool, wrap);
        QFETCH(bool, cut);
        std::unique_ptr<TextField> plain(field(text, width, wrap));
        std::unique_ptr<TextField> elided(field(text, width, wrap));
        elided->setElide(true);
        // Only the drawn line is shortened, and text() still returns the full string.
        QCOMPARE(elided->text(), text);
        if (cut) {
            QCOMPARE(elided->numLines(), 1);
            QVERIFY(elided->textWidth() <= width);
            QVERIFY(elided->boundingRect().width() <= width + 1);
            // Confirms that the uncut line really is far too long, over 4000 units for a width of
            // 400, so the checks above mean something.
            QVERIFY(plain->textWidth() > 10 * width);
        } else {
            QCOMPARE(elided->textWidth(), plain->textWidth());
            QCOMPARE(elided->numLines(), plain->numLines());
        }
    }

    // The alignment travels as an int and is cast back in the test.
    void alignsLinesWithinItsWidth_data()
    {
        QTest::addColumn<int>("align");
        QTest::newRow("left") << int(TextField::Align::Left);
        QTest::newRow("centre") << int(TextField::Align::Center);
        QTest::newRow("right") << int(TextField::Align::Right);
    }

    void alignsLinesWithinItsWidth()
    {
        QFETCH(int, align);
        std::unique_ptr<TextField> text(field(QStringLiteral("Cancel"), 400));
        text->setAlign(TextField::Align(align));
        const auto [left, right] = inkMargins(*text);
        const int free = left + right;
        // The word must leave more than half of the 400 units free. A margin under 8 on one side
        // then means over 192 on the other, so the three alignments cannot be confused.
        QVERIFY(free > 200);
        switch (TextField::Align(align)) {
        case TextField::Align::Left:
            QVERIFY(left < 8);
            break;
        case TextField::Align::Center:
            // A few pixels of difference are allowed because letters carry unequal blank space at
            // their sides.
            QVERIFY2(qAbs(left - right) <= 4, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
            break;
        case TextField::Align::Right:
            QVERIFY(right < 8);
            break;
        }
    }
};

QTEST_MAIN(TextFieldTest)
#include "tst_TextField.moc"
