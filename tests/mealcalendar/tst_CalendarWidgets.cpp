/*
 * Checks the week strip and the month grid as bare widgets on a CalendarStage, with no screen
 * around them. A test creates the widget in the stage's container and populates it; the month grid
 * is also drawn before its cells are read. The table-driven tests compare labels, day numbers and
 * month lengths with fixed rows. Others change marks by weekday index or day number and read the
 * cells back. The last two tap scene points and look at the events the stage recorded, so
 * recording has to be set up before the tap.
 */
#include "CalendarStage.h"

#include "meals/calendar/view/ui/MealsCalendar.h"
#include "meals/calendar/view/ui/MealsCalendarDate.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "meals/calendar/view/ui/MealsCalendarWeekHeading.h"
#include "meals/calendar/view/ui/ShoppingCalendarDate.h"

#include <QImage>
#include <QPainter>

#include <QTest>

namespace {
// Centred across the cell but 20 units below its top, not at mid-height. Mapping to the scene
// takes in the page's offset, so the point also fits a grid moved down with setY.
QPointF centreOf(const CalendarDate* cell)
{
    return cell->mapToScene(QPointF(CalendarDate::WIDTH / 2, 20));
}

// "31 1 2 ... 31 -1 -2" : the grid's numbers, greyed ones negative.
QList<int> gridNumbers(const ShoppingCalendar& grid)
{
    // Folding the greyed state into the sign lets one list comparison check numbers, order and
    // greying together. Day numbers start at 1, so the sign is never lost.
    QList<int> numbers;
    for (const ShoppingCalendarDate* cell : grid.cells()) {
        numbers << (cell->isDisabled() ? -cell->dateValue() : cell->dateValue());
    }
    return numbers;
}

// Both ends are included and the sign applies to each number: run(28, 29, -1) gives -28, -29. A
// start above the end gives an empty list.
QList<int> run(int from, int to, int sign = 1)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n) {
        numbers << sign * n;
    }
    return numbers;
}
}

class TestCalendarWidgets : public QObject
{
    Q_OBJECT
private slots:
    void weekLabel_data();
    void weekLabel();
    void weekShowsSevenDaysAndMarksTheSelectedOne();
    void weekMarksFollowTheScreen();
    void monthGrid_data();
    void monthGrid();
    void leapYears_data();
    void leapYears();
    void monthGridMarksPreselectedDatesAndKeepsGreyedCells();
    void monthGridDefaultsAndWrap();
    void liftOverADateSendsIt();
    void disabledPageAndGreyedCellsSendNothing();
};

void TestCalendarWidgets::weekLabel_data()
{
    // Column names and types must match the QFETCH lines of the test that reads them.
    QTest::addColumn<QDate>("sunday");
    QTest::addColumn<QString>("label");
    QTest::newRow("within April") << QDate(2014, 4, 6) << "April 2014";
    // Sunday 27 April plus six days is 3 May, so both months are named, with the year once at the
    // end.
    QTest::newRow("April into May") << QDate(2014, 4, 27) << "April/May 2014";
    QTest::newRow("March into April") << QDate(2014, 3, 30) << "March/April 2014";
    QTest::newRow("starts on the 1st") << QDate(2014, 6, 1) << "June 2014";
    // The seventh day is 31 May itself; counting one day too many would bring June into the label.
    QTest::newRow("ends on the 31st") << QDate(2014, 5, 25) << "May 2014";
    // When the year changes inside the week, each month carries its own year.
    QTest::newRow("into a new year") << QDate(2013, 12, 29) << "December 2013/January 2014";
    QTest::newRow("into 2015") << QDate(2014, 12, 28) << "December 2014/January 2015";
    QTest::newRow("leap February into March") << QDate(2016, 2, 28) << "February/March 2016";
}

void TestCalendarWidgets::weekLabel()
{
    QFETCH(QDate, sunday);
    QFETCH(QString, label);
    CalendarStage stage;
    auto* week = new MealsCalendar(stage.container);
    // The label comes from the week alone, so no selected date is given.
    week->populate(sunday, QDate());
    QCOMPARE(week->label(), label);
}

void TestCalendarWidgets::weekShowsSevenDaysAndMarksTheSelectedOne()
{
    CalendarStage stage;
    auto* week = new MealsCalendar(stage.container);
    // 1 May 2014 is a Thursday, four days after this Sunday, which is why index 4 is the marked
    // cell below.
    week->populate(QDate(2014, 4, 27), QDate(2014, 5, 1), 3);
    QCOMPARE(week->position(), 3);
    QCOMPARE(week->date(), QDate(2014, 4, 27));
    QCOMPARE(week->cells().size(), 7);
    const QStringList numbers = {"27", "28", "29", "30", "1", "2", "3"};
    for (int i = 0; i < 7; ++i) {
        const MealsCalendarDate* cell = week->cells().at(i);
        QCOMPARE(cell->dateValue(), QDate(2014, 4, 27).addDays(i));
        QCOMPARE(cell->numberText(), numbers.at(i));
        QCOMPARE(cell->isSelected(), i == 4);
        QCOMPARE(cell->numberColor(), i == 4 ? QColor(Qt::white) : QColor(Qt::black));
        // A column is 640 / 7 units wide, about 91.43, so cell 4 starts near 365.7. The row is the
        // same for the whole week.
        QCOMPARE(cell->pos(), QPointF(i * 640.0 / 7, 40 + CalendarPage::HEADING_GAP));
    }
    // The selected day's circle stays clear of its weekday letter above it.
    QImage picture(640, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. White keeps the background from counting as dark letter
    // pixels.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Source and target rectangles are equal, so one picture pixel is one scene unit.
    stage.container->scene()->render(&painter, QRectF(0, 0, 640, 200), QRectF(0, 0, 640, 200));
    painter.end();
    const QColor circle = CalendarDate::CIRCLE_COLOR;
    int letterBottom = -1;
    int circleTop = picture.height();
    for (int y = 0; y < picture.height(); ++y) {
        // Scans just the selected column: x runs from 365 to 456.
        for (int x = int(4 * 640.0 / 7); x < int(5 * 640.0 / 7); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The three channel differences are summed and must stay below 30. This tolerates
            // slight blending, while edge pixels mixed strongly with white are not taken for the
            // circle.
            if (qAbs(pixel.red() - circle.red()) + qAbs(pixel.green() - circle.green()) +
                    qAbs(pixel.blue() - circle.blue()) < 30) {
                circleTop = qMin(circleTop, y);
            } else if (y < MealsCalendarWeekHeading::HEIGHT && pixel.lightness() < 128) {
                // Rows are scanned downwards, so the last dark row found is the letter's bottom.
                // The height limit keeps anything below the heading out of it.
                letterBottom = y;
            }
        }
    }
    // A letter that was not found leaves -1, which would let the gap check below pass for nothing.
    QVERIFY(letterBottom > 0);
    // Demands two clear rows: a letter ending at row 30 needs the circle to start at row 33 or
    // lower.
    QVERIFY2(circleTop > letterBottom + 2, qPrintable(QStringLiteral("letter to %1, circle from %2").arg(letterBottom).arg(circleTop)));
    // Weekdays count from Sunday as 0, unlike QDate::dayOfWeek, where Sunday is 7.
    QCOMPARE(MealsCalendar::weekday(QDate(2014, 5, 1)), 4);
    QCOMPARE(MealsCalendar::weekday(QDate(2014, 4, 27)), 0);
}

void TestCalendarWidgets::weekMarksFollowTheScreen()
{
    CalendarStage stage;
    auto* week = new MealsCalendar(stage.container);
    week->populate(QDate(2014, 4, 6), QDate(2014, 4, 8));
    week->selectDay(5);
    QVERIFY(week->cells().at(5)->isSelected());
    // Index 2 is Tuesday 8 April, the date populate marked.
    week->unselectDay(2);
    QVERIFY(!week->cells().at(2)->isSelected());
    QCOMPARE(week->cells().at(2)->numberColor(), QColor(Qt::black));
    week->selectDay(0);
    week->deselectAll();
    for (const MealsCalendarDate* cell : week->cells()) {
        // Comparing the whole look, not just isSelected, also catches a cell left in some other
        // format.
        QCOMPARE(cell->look(), CalendarDate::FORMAT_NORMAL);
    }
    // Weekdays outside the week are ignored.
    week->selectDay(7);
    // Valid indexes are 0 to 6. Nothing is compared here; the calls just have to return.
    week->unselectDay(-1);
}

void TestCalendarWidgets::monthGrid_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QList<int>>("numbers");
    // Months count from 0, so 2 is March. Rows hold 42 numbers: here no leading days, 31 own days
    // and 11 of April.
    QTest::newRow("March 2015 starts on a Sunday") << 2 << 2015 << run(1, 31) + run(1, 11, -1);
    QTest::newRow("March 2016 after a leap February") << 2 << 2016 << run(28, 29, -1) + run(1, 31) + run(1, 9, -1);
    QTest::newRow("January 2014 after December") << 0 << 2014 << run(29, 31, -1) + run(1, 31) + run(1, 8, -1);
    // 28 days from a Sunday fill four rows exactly, and two whole greyed rows still follow.
    QTest::newRow("February 2015, four full weeks") << 1 << 2015 << run(1, 28) + run(1, 14, -1);
    // Five leading days plus 31 make 36, one more than five rows can hold.
    QTest::newRow("May 2015, six rows") << 4 << 2015 << run(26, 30, -1) + run(1, 31) + run(1, 6, -1);
    // 1900 divides by 100 but not by 400, so the leading days end at 28 February.
    QTest::newRow("March 1900, no leap day") << 2 << 1900 << run(25, 28, -1) + run(1, 31) + run(1, 7, -1);
}

void TestCalendarWidgets::monthGrid()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QList<int>, numbers);
    CalendarStage stage;
    auto* grid = new ShoppingCalendar(stage.container);
    grid->populate(month, year, 1);
    grid->drawCalendar({});
    QCOMPARE(grid->cells().size(), 42);
    QCOMPARE(gridNumbers(*grid), numbers);
    for (const ShoppingCalendarDate* cell : grid->cells()) {
        QCOMPARE(cell->numberColor(), cell->isDisabled() ? QColor(0x666666) : QColor(Qt::black));
    }
    // Index 41 is row 5, column 6. Rows are 9 units closer than columns are wide, so the row
    // offset is 5 * 82.43, about 412.1, before the heading.
    QCOMPARE(grid->cells().at(41)->pos(), QPointF(6 * 640.0 / 7, 5 * (640.0 / 7 - 9) + 40 + CalendarPage::HEADING_GAP));
}

void TestCalendarWidgets::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("februaryDays");
    QTest::newRow("2015") << 2015 << 28;
    QTest::newRow("2016") << 2016 << 29;
    QTest::newRow("1900") << 1900 << 28;
    QTest::newRow("2000") << 2000 << 29;
}

void TestCalendarWidgets::leapYears()
{
    QFETCH(int, year);
    QFETCH(int, februaryDays);
    // Month index 1 is February. The same row checks that the leap-year test and the month length
    // agree.
    QCOMPARE(ShoppingCalendar::daysInMonth(1, year), februaryDays);
    QCOMPARE(ShoppingCalendar::isLeapYear(year), februaryDays == 29);
}

void TestCalendarWidgets::monthGridMarksPreselectedDatesAndKeepsGreyedCells()
{
    CalendarStage stage;
    auto* grid = new ShoppingCalendar(stage.container);
    grid->populate(2, 2014);
    QCOMPARE(grid->label(), "March 2014");
    QCOMPARE(grid->labelText(), "March 2014");
    // 5 March 2014 is "2014_2_5"; 5 February and 5 April texts do not mark March.
    grid->drawCalendar({"2014_2_5", "2014_1_5", "2014_3_5", "2014_2_31"});
    const int lead = 6; // 1 March 2014 was a Saturday.
    // A day sits at index lead + day - 1: the 5th at 10 and the 31st at 36.
    QVERIFY(grid->cells().at(lead + 4)->isSelected());
    QVERIFY(grid->cells().at(lead + 30)->isSelected());
    // Counts over the whole grid because 5 April is also in it, as greyed cell 41, and must stay
    // unmarked.
    int marked = 0;
    for (const ShoppingCalendarDate* cell : grid->cells()) {
        marked += cell->isSelected() ? 1 : 0;
    }
    QCOMPARE(marked, 2);

    grid->selectDate(10);
    QVERIFY(grid->cells().at(lead + 9)->isSelected());
    grid->unselectDate(5);
    QVERIFY(!grid->cells().at(lead + 4)->isSelected());
    // Days that the month lacks change nothing.
    grid->selectDate(32);
    // By the index rule, days 32 and 0 would fall on greyed cells 37 and 5.
    grid->selectDate(0);

    ShoppingCalendarDate* greyed = grid->cells().at(0);
    QVERIFY(greyed->isDisabled());
    // Clearing the marks must not turn greyed cells back to normal; cell 0 is 23 February.
    grid->unselectAll();
    QCOMPARE(greyed->look(), CalendarDate::FORMAT_DISABLED);
    QCOMPARE(greyed->numberColor(), QColor(0x666666));
    QVERIFY(!grid->cells().at(lead + 9)->isSelected());
    QVERIFY(!grid->cells().at(lead + 30)->isSelected());
}

void TestCalendarWidgets::monthGridDefaultsAndWrap()
{
    CalendarStage stage;
    const QDate today = QDate::currentDate();
    auto* thisMonth = new ShoppingCalendar(stage.container);
    thisMonth->populate();
    // The grid's months start at 0 and QDate's at 1.
    QCOMPARE(thisMonth->month(), today.month() - 1);
    QCOMPARE(thisMonth->year(), today.year());
    QCOMPARE(thisMonth->position(), -1);

    auto* thisYear = new ShoppingCalendar(stage.container);
    // A year of -1 stands for the current year, and month 6 is July.
    thisYear->populate(6, -1, 2);
    QCOMPARE(thisYear->year(), today.year());
    QCOMPARE(thisYear->label(), "July " + QString::number(today.year()));

    auto* wrapped = new ShoppingCalendar(stage.container);
    // Month 12 is one past December, so it rolls over to January of the next year; -2 below counts
    // back to index 10, November 2013.
    wrapped->populate(12, 2014);
    QCOMPARE(wrapped->month(), 0);
    QCOMPARE(wrapped->year(), 2015);
    auto* before = new ShoppingCalendar(stage.container);
    before->populate(-2, 2014);
    QCOMPARE(before->month(), 10);
    QCOMPARE(before->year(), 2013);
}

void TestCalendarWidgets::liftOverADateSendsIt()
{
    CalendarStage stage;
    auto* week = new MealsCalendar(stage.container);
    // Cell 3 is 1 January 2014 and cell 6 is 4 January, so the events must carry the tapped day's
    // month and year, not those of the week's Sunday.
    week->populate(QDate(2013, 12, 29), QDate(), -4);
    stage.record(week);
    stage.tap(centreOf(week->cells().at(3)));
    // The hit area reaches half a column above the number.
    stage.tap(centreOf(week->cells().at(6)) - QPointF(0, 60));

    auto* grid = new ShoppingCalendar(stage.container);
    // Moves the grid down, away from the strip's cells, so that a tap concerns one page.
    grid->setY(300);
    grid->populate(0, 2014, 2);
    grid->drawCalendar({});
    stage.record(grid);
    // January 2014 has three leading days, so cell 3 is the 1st.
    stage.tap(centreOf(grid->cells().at(3)));

    QCOMPARE(stage.events.size(), 3);
    // Position, day, month from 0, year. The position is the number given to populate and tells
    // which page sent the event.
    const QList<QList<int>> expected = {{-4, 1, 0, 2014}, {-4, 4, 0, 2014}, {2, 1, 0, 2014}};
    for (int i = 0; i < 3; ++i) {
        const CalendarEvent& event = stage.events.at(i);
        QCOMPARE(event.type(), CalendarEvent::SELECT_DATE);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{event.position(), event.date(), event.month(), event.year()}), expected.at(i));
    }
    // The page does not mark the cell itself.
    QVERIFY(!week->cells().at(3)->isSelected());
}

void TestCalendarWidgets::disabledPageAndGreyedCellsSendNothing()
{
    CalendarStage stage;
    auto* week = new MealsCalendar(stage.container);
    week->populate(QDate(2014, 4, 6), QDate());
    stage.record(week);
    week->enable(false);
    QVERIFY(!week->isEnabled());
    stage.tap(centreOf(week->cells().at(1)));
    // Enabled again, so that dispose alone has to account for the silence of the next tap.
    week->enable(true);
    week->dispose();
    stage.tap(centreOf(week->cells().at(1)));

    auto* grid = new ShoppingCalendar(stage.container);
    grid->setY(300);
    grid->populate(0, 2014);
    grid->drawCalendar({});
    // Drawing twice still sends each date once.
    grid->drawCalendar({});
    stage.record(grid);
    stage.tap(centreOf(grid->cells().at(0)));
    // Days of January fill cells 3 to 33, so cell 0 is 29 December and cell 40 is 7 February, both
    // greyed.
    stage.tap(centreOf(grid->cells().at(40)));
    QVERIFY(stage.events.isEmpty());
    stage.tap(centreOf(grid->cells().at(5)));
    // Cell 5 is 3 January. Exactly one event shows that the second drawing did not connect the
    // cell twice.
    QCOMPARE(stage.events.size(), 1);
    QCOMPARE(stage.events.at(0).date(), 3);
}

// Supplies main with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCalendarWidgets)
#include "tst_CalendarWidgets.moc"
