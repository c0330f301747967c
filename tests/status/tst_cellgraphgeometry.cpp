/*
 * Checks the arithmetic behind the cell graphs with plain numbers, creating no widget. Values go
 * in as nested vectors and come back as a low and high range; a range goes on into scale lines, a
 * pixel width into string areas, and an area list with a pointer column into a cell hit. Expected
 * numbers are worked out by hand in the tables, so a change to a margin, a rounding or a bound
 * shows up as a failing named row. The tests share no state and can run in any order.
 */
#include "TestSupport.h"
#include "status/CellGraphGeometry.h"

using namespace cellgraph;

using Strings = QVector<QVector<float>>;
using Grouped = QVector<QVector<QVector<float>>>;
// Qt Test stores table columns by meta type, so the nested vectors are declared as such. The macro
// specialises a Qt template and has to stay at global scope, outside the anonymous namespace.
// QFETCH must name the same type that addColumn was given.
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(Grouped)

namespace {
// Marks a cell without a reported value in the tables below. Taking the graph's own marker keeps
// the rows right if its value changes.
constexpr float N = kNoValue;

// Both limits come first, then the smallest span the range may shrink to, then whether the scale
// is fixed. The range tests keep their limits constant, so a row varies just the data, the span or
// the fixed flag.
ScaleSettings settings(float lo, float hi, float minSpan, bool fixed)
{
    ScaleSettings s;
    s.scaleMin = lo;
    s.scaleMax = hi;
    s.minSpan = minSpan;
    s.fixedScale = fixed;
    return s;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class TestCellGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    // The low margin is taken first and the high one from the range already lowered. For 3.0 and
    // 3.5 the low end is 3.0 - 0.05 = 2.95, then the high end is 3.5 + 0.1 * (3.5 - 2.95) = 3.555,
    // not 3.55.
    void barGraphRange_data()
    {
        QTest::addColumn<Strings>("values");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<float>("minSpan");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // Limits 0..5 throughout.
        QTest::newRow("data plus a tenth") << Strings{{3.0f, 3.5f}} << false << 0.1f << 2.95 << 3.555;
        QTest::newRow("over two strings") << Strings{{3.5f}, {3.0f}} << false << 0.1f << 2.95 << 3.555;
        // The low end is 0.5 - 0.44 = 0.06 and stays inside the limits; the high end would be 4.9
        // + 0.484 = 5.384 and is cut to 5.
        QTest::newRow("clamped to the limits") << Strings{{0.5f, 4.9f}} << false << 0.1f << 0.06 << 5.0;
        // Equal values give no span to take a tenth of, so the range opens by half the smallest
        // span on both sides: 3.3 - 0.25 and 3.3 + 0.25.
        QTest::newRow("opened to the smallest span") << Strings{{3.3f, 3.3f}} << false << 0.5f << 3.05 << 3.55;
        QTest::newRow("fixed scale ignores data") << Strings{{3.0f, 3.5f}} << true << 0.1f << 0.0 << 5.0;
        QTest::newRow("no value anywhere") << Strings{{N, N}, {N}} << false << 0.1f << 0.0 << 5.0;
        // The first cell is not reported yet: the range still follows the cells that are.
        QTest::newRow("first cell without value") << Strings{{N, 3.0f}, {3.5f}} << false << 0.1f << 2.95 << 3.555;
        // Here the later values 3.0 and 3.5 do not narrow the range, unlike the row above, where
        // string 0 has a cell but no value for it.
        QTest::newRow("string 0 without cells starts at the limits")
            << Strings{{}, {3.0f, 3.5f}} << false << 0.1f << 0.0 << 5.0;
    }

    void barGraphRange()
    {
        QFETCH(Strings, values);
        QFETCH(bool, fixed);
        QFETCH(float, minSpan);
        QFETCH(double, lo);
        QFETCH(double, hi);
        // The namespace has to be written out: inside the class the plain name finds this test
        // slot, which hides the function. The results are compared with a tolerance because the
        // inputs are floats and the expected numbers doubles.
        const ValueRange r = cellgraph::barGraphRange(values, settings(0.0f, 5.0f, minSpan, fixed));
        QVERIFY2(qAbs(r.lo - lo) < 1e-4, qPrintable(QString::number(r.lo)));
        QVERIFY2(qAbs(r.hi - hi) < 1e-4, qPrintable(QString::number(r.hi)));
    }

    void fixedScaleBarsAndLabels()
    {
        // Fixed 0..99 with major step 50: labels at 0 and 50 only, bars against -1.5..100.5.
        const ValueRange r = cellgraph::barGraphRange(Strings{{10.0f}}, settings(0.0f, 99.0f, 1.0f, true));
        QCOMPARE(r.lo, 0.0);
        QCOMPARE(r.hi, 99.0);
        // The range for the bars is 1.5 wider at both ends, while the scale lines below are still
        // computed from the unwidened range.
        const ValueRange bars = barRange(r, 50.0f);
        QCOMPARE(bars.lo, -1.5);
        QCOMPARE(bars.hi, 100.5);

        const auto lines = scaleLines(r, 50.0f, 10, 400, 15);
        QCOMPARE(lines.size(), 20); // 0, 5, ..., 95
        QVector<double> labels;
        QVector<int> labelRows;
        for (const auto& l : lines) {
            if (l.major) {
                labels << l.value;
                labelRows << l.y;
            }
        }
        QCOMPARE(labels, (QVector<double>{0.0, 50.0}));
        // y = height - (value - lo) * (height - top + 1) / (hi - lo)
        QCOMPARE(labelRows, (QVector<int>{400, 205}));
        // The row is cut to a whole number, not rounded: 400 - 19.49 = 380.51 becomes 380. The
        // factor 386 is 400 - 15 + 1, the rows between the top margin and the bottom, both
        // included.
        QCOMPARE(lines[1].y, int(400 - 5.0 * 386 / 99));
    }

    void automaticScaleLines()
    {
        // The range is 2.95..3.555, so neither end lies on a line. The first multiple of 0.02
        // inside is 148 * 0.02 = 2.96 and the last 177 * 0.02 = 3.54, which makes 30 lines.
        const ValueRange r = cellgraph::barGraphRange(Strings{{3.0f, 3.5f}}, settings(0.0f, 5.0f, 0.1f, false));
        const auto lines = scaleLines(r, 0.1f, 5, 300, 15);
        // Minor step 0.02 from 2.96 to 3.54; labelled every 0.1 from 3.0 to 3.5.
        QCOMPARE(lines.size(), 30);
        QVERIFY(qAbs(lines.first().value - 2.96) < 1e-6);
        QVERIFY(qAbs(lines.last().value - 3.54) < 1e-6);
        QVector<double> labels;
        for (const auto& l : lines) {
            if (l.major)
                labels << std::round(l.value * 10) / 10;
        }
        // The values were rounded to tenths above, because multiples of a float step do not come
        // out as exact decimals and this comparison of vectors allows only a tiny difference.
        QCOMPARE(labels, (QVector<double>{3.0, 3.1, 3.2, 3.3, 3.4, 3.5}));
        // Rows fall as values rise, and the line of 3.0 sits where the formula puts it.
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines[i].y <= lines[i - 1].y);
        // Lines are numbered in minor steps counted from zero, so 3.0 is number 3.0 / 0.02 = 150.
        // Searching by the whole number avoids comparing fractional values.
        const auto three = std::find_if(lines.begin(), lines.end(), [](const ScaleLine& l) { return l.k == 150; });
        QVERIFY(three != lines.end());
        QCOMPARE(three->y, int(300 - (3.0 - r.lo) * 286 / (r.hi - r.lo)));
    }

    // Wide ranges on short graphs (the whole scale of a graph without values) keep one label
    // per font height, keep only the labelled major lines and drop minor lines closer than two
    // rows; a roomy scale keeps them all.
    void drawnScaleThinsCrowdedScales_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<float>("majorStep");
        QTest::addColumn<int>("minorSteps");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("minorShown");
        QTest::addColumn<bool>("everyMajorLabelled");
        QTest::addColumn<bool>("everyMajorDrawn");
        // The Cells tab's graphs: voltages 2.00..4.85 V by 0.05, temperatures -100..100 by 4.
        QTest::newRow("voltages without values") << 2.0 << 4.85 << 0.05f << 2 << 170 << false << false << false;
        QTest::newRow("temperatures without values") << -100.0 << 100.0 << 4.0f << 4 << 180 << false << false << false;
        // Eight major steps share the same 156 rows, 19.5 rows each, so every label fits and minor
        // lines are nearly 10 rows apart.
        QTest::newRow("voltages of a live pack") << 3.5 << 3.9 << 0.05f << 2 << 170 << true << true << true;
        QTest::newRow("balancing rates") << 0.0 << 100.0 << 50.0f << 5 << 180 << true << true << true;
    }

    void drawnScaleThinsCrowdedScales()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(float, majorStep);
        QFETCH(int, minorSteps);
        QFETCH(int, height);
        QFETCH(bool, minorShown);
        QFETCH(bool, everyMajorLabelled);
        QFETCH(bool, everyMajorDrawn);
        const int fontHeight = 13;
        // The unthinned lines for the same arguments serve as the reference for how many major
        // lines there could be.
        const auto all = scaleLines({lo, hi}, majorStep, minorSteps, height, 15);
        const auto drawn = cellgraph::drawnScaleLines({lo, hi}, majorStep, minorSteps, height, 15, fontHeight);
        int majors = 0, minors = 0, labelled = 0;
        int lastLabelRow = -1;
        for (const ScaleLine& line : drawn) {
            (line.major ? majors : minors)++;
            // A label belongs to a major line; a minor line carrying one is an error.
            QVERIFY(line.major || !line.labelled);
            if (!line.labelled)
                continue;
            // Lines come in rising value and therefore falling row, so the previous label's row
            // minus this one is the free distance. The starting -1 means that no label has been
            // met yet and there is nothing to compare.
            if (lastLabelRow >= 0)
                QVERIFY2(lastLabelRow - line.y >= fontHeight, qPrintable(QString::number(line.value)));
            lastLabelRow = line.y;
            ++labelled;
        }
        const int allMajors = int(std::count_if(all.begin(), all.end(), [](const ScaleLine& l) { return l.major; }));
        // The steps stay: every major line is drawn where they lie apart, else each labelled one.
        QCOMPARE(majors, everyMajorDrawn ? allMajors : labelled);
        // The count of minor lines is left open; the table states just whether some remain.
        QCOMPARE(minors > 0, minorShown);
        QVERIFY(labelled > 0);
        QCOMPARE(labelled == allMajors, everyMajorLabelled);
    }

    // Steps or ranges that cannot form a scale must give an empty list, so callers can loop over
    // the result without checking the settings first.
    void scaleLinesGuardAgainstBadSteps_data()
    {
        QTest::addColumn<float>("majorStep");
        QTest::addColumn<int>("minorSteps");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("count");
        QTest::newRow("zero step") << 0.0f << 10 << 0.0 << 5.0 << 0;
        QTest::newRow("negative step") << -1.0f << 10 << 0.0 << 5.0 << 0;
        QTest::newRow("zero minor steps") << 1.0f << 0 << 0.0 << 5.0 << 0;
        QTest::newRow("empty range") << 1.0f << 10 << 3.0 << 3.0 << 0;
        QTest::newRow("too many minor lines keeps the labelled ones") << 1.0f << 100000 << 0.0 << 5.0 << 6;
        // Here the major lines alone would number about five thousand million, so nothing is
        // returned at all.
        QTest::newRow("too many lines altogether") << 1e-6f << 10 << 0.0 << 5000.0 << 0;
    }

    void scaleLinesGuardAgainstBadSteps()
    {
        QFETCH(float, majorStep);
        QFETCH(int, minorSteps);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, count);
        QCOMPARE(scaleLines({lo, hi}, majorStep, minorSteps, 400, 15).size(), count);
    }

    // Values are nested as string, cell, set, and a factor scales its set before the range is
    // taken. Some rows pass fewer factors than there are sets, which has to be accepted.
    void groupedGraphRange_data()
    {
        QTest::addColumn<Grouped>("values");
        QTest::addColumn<QVector<float>>("factors");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // Limits 0..99, smallest span 5 throughout.
        QTest::newRow("data plus a tenth")
            << Grouped{{{20, 22}, {25, 21}}} << QVector<float>{1} << false << 19.5 << 25.55;
        // The empty first cell used to leave the low end at the no-value marker, flattening every bar.
        QTest::newRow("first cell without value")
            << Grouped{{{N, N}, {20, 25}}} << QVector<float>{1} << false << 19.5 << 25.55;
        // Set 1 counts as 0.35 * 100 = 35, so the data spans 20..35: the low end is 20 - 1.5 =
        // 18.5 and the high end 35 + 1.65 = 36.65.
        QTest::newRow("factor of set 1") << Grouped{{{20, 0.35f}}} << QVector<float>{1, 100} << false << 18.5 << 36.65;
        QTest::newRow("factor also applies to the first value")
            << Grouped{{{0.2f, 0.35f}}} << QVector<float>{100, 100} << false << 18.5 << 36.65;
        // Fixed limits are a starting point here, not a bound. 120 raises 0..99 to 0..120, then
        // the margins give 0 - 12 and 120 + 13.2. The result is not cut back to the limits.
        QTest::newRow("fixed scale widens with the data")
            << Grouped{{{120, 10}}} << QVector<float>{1} << true << -12.0 << 133.2;
        QTest::newRow("opened to the smallest span")
            << Grouped{{{30, 30}}} << QVector<float>{1} << false << 27.5 << 32.5;
        // With cells but no values the bare limits come back, while with no strings at all the
        // tenth is still added to them: 0 - 9.9 and 99 + 10.89.
        QTest::newRow("no value anywhere") << Grouped{{{N, N}}, {{N, N}}} << QVector<float>{1} << false << 0.0 << 99.0;
        QTest::newRow("no strings") << Grouped{} << QVector<float>{1} << false << -9.9 << 109.89;
    }

    void groupedGraphRange()
    {
        QFETCH(Grouped, values);
        QFETCH(QVector<float>, factors);
        QFETCH(bool, fixed);
        QFETCH(double, lo);
        QFETCH(double, hi);
        const ValueRange r = cellgraph::groupedGraphRange(values, factors, settings(0.0f, 99.0f, 5.0f, fixed));
        QVERIFY2(qAbs(r.lo - lo) < 1e-3, qPrintable(QString::number(r.lo)));
        QVERIFY2(qAbs(r.hi - hi) < 1e-3, qPrintable(QString::number(r.hi)));
    }

    // Three strings from column 50 to 1000 share 950 - 2 * 2 = 946 pixels, 315 each after cutting
    // the fraction. The last string ends at the full width, so it takes up the remainder and no
    // strip is left over at the right.
    void stringAreasWithGaps_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("strings");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QVector<int>>("edges"); // left, right of each string
        QTest::newRow("one string") << 1000 << 1 << 2 << QVector<int>{50, 1000};
        QTest::newRow("three strings, gap 2") << 1000 << 3 << 2 << QVector<int>{50, 365, 367, 682, 684, 1000};
        QTest::newRow("two strings, gap 10") << 451 << 2 << 10 << QVector<int>{50, 245, 255, 451};
    }

    void stringAreasWithGaps()
    {
        QFETCH(int, width);
        QFETCH(int, strings);
        QFETCH(int, gap);
        QFETCH(QVector<int>, edges);
        QVector<int> got;
        // Left and right edges are put in one flat list, so a single comparison covers both the
        // number of strings and their positions.
        for (const auto& a : stringAreas(width, 50, strings, gap))
            got << a.left << a.right;
        QCOMPARE(got, edges);
    }

    void cellUnderPointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("string");
        QTest::addColumn<int>("cell");
        // Strings of 12 and 10 cells in 50..365 and 367..682 (slot 26.33 and 31.6 px).
        QTest::newRow("first column") << 50 << 0 << 0;
        // The right edge belongs to the string: (365 - 50) / 26.33 = 11.96, which is still cell
        // 11. The gap begins one pixel further on.
        QTest::newRow("last column of string 0") << 365 << 0 << 11;
        QTest::newRow("gap") << 366 << -1 << -1;
        QTest::newRow("left of the first string") << 20 << -1 << -1;
        QTest::newRow("first cell of string 1") << 367 << 1 << 0;
        // With string 0's slot width this column would be cell 6; string 1 has wider slots.
        QTest::newRow("own slot width of string 1") << 367 + 160 << 1 << 5;
        QTest::newRow("last column of string 1") << 682 << 1 << 9;
        // Column 700 lies inside the third area that the test appends. That area has no cell
        // count, so it must be a miss.
        QTest::newRow("right of the last string") << 700 << -1 << -1;
    }

    void cellUnderPointer()
    {
        QFETCH(int, x);
        QFETCH(int, string);
        QFETCH(int, cell);
        auto areas = stringAreas(1000, 50, 3, 2);
        areas.resize(2); // a third area painted before the table shrank does not count
        areas.append(StringArea{684, 1000});
        const CellHit hit = cellUnder(x, areas, {12, 10});
        QCOMPARE(hit.string, string);
        QCOMPARE(hit.cell, cell);
    }

    // The 56 pixels between the margins are split between two sets: the left bar covers offsets 4
    // to 32 of a slot, the right one 32 to 60. A pointer in a margin hits neither cell nor set,
    // and both are -1.
    void groupedCellUnderPointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("set");
        // One string at 0..127 with two cells: slots of 64 px, margins of 4 px (a sixteenth).
        QTest::newRow("outer margin left") << 3 << -1 << -1;
        QTest::newRow("left bar") << 10 << 0 << 0;
        QTest::newRow("right bar") << 40 << 0 << 1;
        QTest::newRow("outer margin right") << 61 << -1 << -1;
        QTest::newRow("second cell left bar") << 64 + 4 << 1 << 0;
        QTest::newRow("second cell right bar") << 64 + 59 << 1 << 1;
    }

    void groupedCellUnderPointer()
    {
        QFETCH(int, x);
        QFETCH(int, cell);
        QFETCH(int, set);
        // The arguments after the pointer are the areas, the cell count of each string and the
        // number of sets side by side in a cell.
        const CellHit hit = groupedCellUnder(x, {StringArea{0, 127}}, {2}, 2);
        QCOMPARE(hit.cell, cell);
        QCOMPARE(hit.set, set);
    }

    // The first cell of a string is the sum of the cell counts before it: 12 for string 1, 12 + 10
    // = 22 for string 2. The columns are 64 bits wide because FFFFFFFF does not fit a signed int.
    void firstCellOfStringIsBounded_data()
    {
        QTest::addColumn<qint64>("string");
        QTest::addColumn<qint64>("first");
        QTest::newRow("string 0") << qint64(0) << qint64(0);
        QTest::newRow("string 1") << qint64(1) << qint64(12);
        QTest::newRow("string 2") << qint64(2) << qint64(22);
        QTest::newRow("negative") << qint64(-1) << qint64(0);
        // Numbers from the unit beyond the table read only the table: no overrun, no endless sum.
        QTest::newRow("32") << qint64(32) << qint64(22 + 30 * 3);
        QTest::newRow("FFFFFFFF") << qint64(0xFFFFFFFF) << qint64(22 + 30 * 3);
    }

    void firstCellOfStringIsBounded()
    {
        QFETCH(qint64, string);
        QFETCH(qint64, first);
        // With 12 and 10 in front, the other 30 entries of 3 bring the whole table to 112, the
        // largest sum a string number can produce.
        QVector<int> table(32, 3);
        table[0] = 12;
        table[1] = 10;
        QCOMPARE(firstCellOfString(table, string), first);
    }

    void tipTexts()
    {
        // The number is shown as passed in, so counting from 1 is the caller's job. A missing
        // value replaces both number and unit by one word.
        QCOMPARE(barTipText(5, 3.31f, 2, QStringLiteral(" V")), QStringLiteral("[5] 3.31 V"));
        QCOMPARE(barTipText(13, kNoValue, 2, QStringLiteral(" V")), QStringLiteral("[13] Invalid"));
        QCOMPARE(groupedTipText(QStringLiteral("External "), 1, 25.0f, 0, QStringLiteral(" °C")),
                 QStringLiteral("External [1] 25 °C"));
        // An empty prefix leaves no leading space, because the space after the prefix is part of
        // the prefix text itself.
        QCOMPARE(groupedTipText(QString(), 7, 0.35f, 2, QString()), QStringLiteral("[7] 0.35"));
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included here,
// after the class.
VOSK_TEST_MAIN(TestCellGraphGeometry)
#include "tst_cellgraphgeometry.moc"
