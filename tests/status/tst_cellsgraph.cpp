/*
 * Drives a real CCellsGraph widget: it stores values, paints with grab(), sends mouse moves and
 * then reads back pixels, edges, tip texts and messages on standard error. The table of strings
 * and cells is static, shared by the graphs, and emptied whenever a graph is constructed. A test
 * therefore creates its graph first, then sets the table, then stores values. Tests that aim at a
 * cell or read edges paint once before that, as the edges they use are those of the painted
 * layout.
 */
#include "TestSupport.h"
#include "status/CCellsGraph.h"
#include "widgets/MyToolTip.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Replaces the shared table. The string count has to be set first, since a cell count for a string
// beyond it is ignored. Call this after constructing the graph, which would otherwise empty the
// table again.
void setTable(const QVector<int>& cells)
{
    CCellsGraph::setStringCount(unsigned(cells.size()));
    for (int s = 0; s < cells.size(); ++s)
        CCellsGraph::setCellsInString(s, cells[s]);
}

// Hands the event straight to the widget, so its effect can be checked on the next line without an
// event loop or a real pointer. The event may live on the stack because sendEvent does not take
// ownership.
void moveMouse(QWidget* w, int x, int y)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A tip that does not exist and one that is hidden both give an empty string, so tests can treat
// them alike.
QString visibleTipText()
{
    MyTipLabel* tip = MyTipLabel::currentTip;
    return tip && tip->isVisible() ? tip->text() : QString();
}

// What the code under test prints on the standard error stream while it is alive.
class StderrCapture
{
public:
    StderrCapture()
    {
        // Text still buffered from before must leave through the old stream, or it would end up in
        // the captured file.
        std::fflush(stderr);
        // The duplicate keeps the real stream open while descriptor 2 points at the file. Working
        // on the descriptor also catches output that bypasses the C buffer.
        saved = ::dup(STDERR_FILENO);
        if (file.open())
            ::dup2(file.handle(), STDERR_FILENO);
    }
    // Puts the stream back even when a failed comparison leaves the test function early.
    ~StderrCapture() { restore(); }
    // Ends the capture: whatever is printed afterwards goes to the real stream again. Writing
    // through the shared descriptor has moved the file position to the end, hence the jump back to
    // 0 before reading.
    QByteArray text()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        // The stream is already back, so a call from the destructor after text() does nothing.
        if (saved < 0)
            return;
        // Has to come before the descriptor is switched back, so that buffered text still lands in
        // the file.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }
    QTemporaryFile file;
    // The descriptor of the real stream, or -1 when there is nothing to restore.
    int saved = -1;
};

// Both texts are compared byte for byte with the captured output, including the line break.
const char kStringFault[] = "ERROR: total string number is less than in request to add values\n";
const char kCellFault[] = "ERROR: unexisting cell\n";

} // namespace

class TestCellsGraph : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each table row. Asking for an empty tip and running
    // the pending deletions at once keeps a tip of one row from being found by visibleTipText() in
    // the next.
    void cleanup()
    {
        MyToolTip::showText(QPoint(0, 0), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The table takes at most 31 strings. A refused count leaves the earlier one, 4, in place
    // instead of being cut to the limit.
    void cellTable_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("31 accepted") << qint64(31) << 31;
        QTest::newRow("0 accepted") << qint64(0) << 0;
        QTest::newRow("32 ignored") << qint64(32) << 4;
        QTest::newRow("negative ignored") << qint64(-1) << 4;
    }

    void cellTable()
    {
        QFETCH(qint64, count);
        QFETCH(int, expected);
        CCellsGraph graph;
        CCellsGraph::setStringCount(4);
        // Converting -1 to unsigned gives a huge number, so a negative count is refused as too
        // large.
        CCellsGraph::setStringCount(unsigned(int(count)));
        QCOMPARE(CCellsGraph::stringCount(), expected);
    }

    void cellCountsOnlyForExistingStrings()
    {
        CCellsGraph graph;
        setTable({12, 10});
        // The three refused calls miss in different ways: a string that does not exist, a negative
        // cell count and a negative string. None may change the counts 12 and 10.
        CCellsGraph::setCellsInString(2, 8); // beyond the string count
        CCellsGraph::setCellsInString(1, -3);
        CCellsGraph::setCellsInString(-1, 4);
        QCOMPARE(CCellsGraph::cellsInString(0), 12);
        QCOMPARE(CCellsGraph::cellsInString(1), 10);
        // Reading outside the table gives 0 cells rather than an error, both just past the string
        // count and far beyond it.
        QCOMPARE(CCellsGraph::cellsInString(2), 0);
        QCOMPARE(CCellsGraph::cellsInString(32), 0);
        QCOMPARE(CCellsGraph::cellsInString(-1), 0);

        CCellsGraph another; // every new graph starts from an empty table
        QCOMPARE(CCellsGraph::stringCount(), 0);
        QCOMPARE(CCellsGraph::cellsInString(0), 0);
    }

    // With three strings of four cells the last valid place is string 2, cell 3. The rows try the
    // first index beyond each bound and the first below zero; a bad string and a bad cell have
    // different messages.
    void storeAndReject_data()
    {
        QTest::addColumn<int>("string");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("first cell") << 0 << 0 << true << QByteArray();
        QTest::newRow("last cell of the last string") << 2 << 3 << true << QByteArray();
        QTest::newRow("string equal to the string count") << 3 << 0 << false << QByteArray(kStringFault);
        QTest::newRow("negative string") << -1 << 0 << false << QByteArray(kStringFault);
        QTest::newRow("cell equal to the cell count") << 1 << 4 << false << QByteArray(kCellFault);
        QTest::newRow("negative cell") << 1 << -1 << false << QByteArray(kCellFault);
    }

    void storeAndReject()
    {
        QFETCH(int, string);
        QFETCH(int, cell);
        QFETCH(bool, stored);
        CCellsGraph graph;
        setTable({4, 4, 4});
        // The signal must come once for a stored value and not at all for a refused one, as
        // nothing changed.
        QSignalSpy spy(&graph, &CCellsGraph::dataUpdated);
        StderrCapture printed;
        graph.setCellValue(string, cell, 3.25);
        // Reading the text restores the stream first, so the report of a failed comparison is not
        // swallowed by the capture.
        QTEST(printed.text(), "message");
        QCOMPARE(spy.count(), stored ? 1 : 0);
        if (stored)
            QCOMPARE(graph.cellValue(string, cell), 3.25f);
        // Looks at the rest of the table as well: a refused index must not end up in another cell,
        // and a stored value must touch its own cell alone.
        for (int s = 0; s < 3; ++s) {
            for (int c = 0; c < 4; ++c) {
                if (!(stored && s == string && c == cell))
                    QCOMPARE(graph.cellValue(s, c), cellgraph::kNoValue);
            }
        }
    }

    // Sentences that do not fit the table (the unit's pack before its configuration has
    // been read, or a configuration that disagrees with it) miss it at every cell of every
    // poll: each fault is printed once for a table, and again once the table changes.
    void faultsArePrintedOncePerTable()
    {
        CCellsGraph graph;
        setTable({4, 4, 4});
        StderrCapture printed;
        // Three polls of twelve cells give 36 misses of each kind, yet one line per kind is
        // expected.
        for (int poll = 0; poll < 3; ++poll) {
            for (int c = 0; c < 12; ++c) {
                graph.setCellValue(3, c, 3.3);     // a fourth string
                graph.setCellValue(1, 4 + c, 3.3); // a string longer than the table's
            }
        }
        // A valid value in between must not make a fault count as new; only the changed table does
        // that.
        graph.setCellValue(0, 0, 3.3);
        setTable({4, 4});
        graph.setCellValue(2, 0, 3.3);
        graph.setCellValue(2, 1, 3.3);
        // The order is that of the first misses: string and cell for the old table, then string
        // for the new one, where string 2 no longer exists and its second miss stays silent.
        QCOMPARE(printed.text(), QByteArray(kStringFault) + kCellFault + kStringFault);
    }

    void clearKeepsLayout()
    {
        CCellsGraph graph;
        setTable({3, 2});
        graph.setCellValue(0, 2, 3.3);
        graph.setCellValue(1, 1, 3.4);
        QSignalSpy spy(&graph, &CCellsGraph::dataUpdated);
        graph.clearValues();
        // Clearing is silent, so a listener is not told about new data when values are merely
        // removed.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(graph.cellValue(0, 2), cellgraph::kNoValue);
        QCOMPARE(graph.cellValue(1, 1), cellgraph::kNoValue);
        graph.setCellValue(1, 1, 3.5); // still the same layout: nothing else is lost
        graph.setCellValue(0, 0, 3.1);
        QCOMPARE(graph.cellValue(1, 1), 3.5f);
        // Clearing a single cell must leave its neighbours alone, which the last line checks on
        // string 0.
        graph.clearCellValue(1, 1);
        QCOMPARE(graph.cellValue(1, 1), cellgraph::kNoValue);
        QCOMPARE(graph.cellValue(0, 0), 3.1f);
    }

    void tableChangeRebuildsOnNextPaint()
    {
        CCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 5;
        graph.minSpan = 0.1f;
        graph.resize(400, 200);
        setTable({3, 3});
        graph.setCellValue(0, 0, 3.3);
        graph.setCellValue(1, 2, 3.4);
        // The first paint takes over the table as it stands, and the stored value has to survive
        // it.
        graph.grab();
        QCOMPARE(graph.cellValue(0, 0), 3.3f);
        // One more cell in string 1 changes the layout for the whole graph: the next paint drops
        // the values of string 0 too, although its own count stayed at 3.
        CCellsGraph::setCellsInString(1, 4);
        graph.grab();
        QCOMPARE(graph.cellValue(0, 0), cellgraph::kNoValue);
        QCOMPARE(graph.cellValue(1, 3), cellgraph::kNoValue);
    }

    void disablingEmptiesTheGraph()
    {
        CCellsGraph graph;
        setTable({2});
        graph.setCellValue(0, 1, 3.3);
        // No paint or further call is needed; disabling the widget removes its values at once.
        graph.setEnabled(false);
        QCOMPARE(graph.cellValue(0, 1), cellgraph::kNoValue);
    }

    // After the link goes the graph holds no value and shows its whole scale; the labels it
    // draws there must not run into each other.
    void scaleLabelsOfAnEmptiedGraphDoNotOverlap()
    {
        CCellsGraph graph;
        setTable({12, 12, 12});
        graph.scaleMin = 2.0f;
        graph.scaleMax = 4.85f;
        graph.minSpan = 0.1f;
        graph.majorStep = 0.05f;
        graph.minorSteps = 2;
        graph.decimals = {2};
        graph.units = QStringList{QStringLiteral(" V")};
        graph.resize(760, 170);
        // Values from 3.70 to 3.81 first give a narrow range with room for its labels. Once they
        // are gone the scale runs over 2.00..4.85, 57 steps of 0.05 in a graph 170 pixels high.
        for (int c = 0; c < 12; ++c)
            graph.setCellValue(0, c, 3.7 + 0.01 * c);
        graph.grab();
        graph.setEnabled(false);
        // Paint again before asking for the label rectangles, so that they belong to the emptied
        // state and not to the earlier narrow scale.
        graph.grab();
        const QVector<QRect> labels = graph.scaleLabelRects();
        QVERIFY(labels.size() > 3); // still a scale, from 2.00 V upwards
        // Compares every pair, not just neighbours, so a label out of order would be noticed as
        // well.
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].intersects(labels[j]),
                         qPrintable(QStringLiteral("labels %1 and %2").arg(i).arg(j)));
    }

    void paintsBarsAndHatching()
    {
        CCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 5;
        graph.minSpan = 0.1f;
        graph.majorStep = 0.5f;
        graph.resize(600, 300);
        setTable({2});
        graph.setCellValue(0, 0, 4.0);
        const QImage image = graph.grab().toImage();
        // The right edge is the last column of the string, so its width is right - left + 1.
        const int cellWidth = (graph.stringRight[0] - graph.stringLeft[0] + 1) / 2;
        // Near the bottom: cell 0 is a gradient bar (cyan family), cell 1 is hatched black on grey.
        const int row = image.height() - 3;
        const QColor bar = image.pixelColor(graph.stringLeft[0] + cellWidth / 2, row);
        // The grey background has equal red and blue parts, so a clear surplus of blue shows that
        // a bar was painted here.
        QVERIFY2(bar.blue() - bar.red() > 60, qPrintable(bar.name()));
        bool black = false, grey = false;
        // Two columns are left out at both ends to keep clear of the neighbouring bar and the
        // blended edges.
        for (int x = graph.stringLeft[0] + cellWidth + 2; x < graph.stringLeft[0] + 2 * cellWidth - 2; ++x) {
            const QColor c = image.pixelColor(x, row);
            black |= c == Qt::black;
            grey |= c == QColor(0x69, 0x69, 0x69);
        }
        // Hatching is lines over background, so both colours must occur in this row; a solid bar
        // or an empty cell would show just one.
        QVERIFY(black && grey);
    }

    void paintsAtAnySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty") << QSize(0, 0);
        QTest::newRow("narrower than the labels") << QSize(30, 10);
        // 992 is 31 strings of 32 cells, one column for each cell, with the rest of the width left
        // for labels and gaps.
        QTest::newRow("one pixel per cell") << QSize(60 + 31 * 2 + 992, 40);
        QTest::newRow("wide") << QSize(3000, 500);
    }

    void paintsAtAnySize()
    {
        // The largest pack the table allows, drawn at sizes from nothing up.
        QFETCH(QSize, size);
        CCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 5;
        graph.minSpan = 0.1f;
        graph.majorStep = 0.1f;
        graph.minorSteps = 5;
        setTable(QVector<int>(31, 32));
        for (int s = 0; s < 31; ++s) {
            // Every second cell keeps no value, so bars and hatched cells are both drawn at each
            // size.
            for (int c = 0; c < 32; c += 2)
                graph.setCellValue(s, c, 3.0 + c * 0.01);
        }
        graph.resize(size);
        graph.grab();
        // Starts one pixel outside the left edge and steps across the width, passing over labels,
        // strings and gaps. For the empty size just the -1 is sent.
        for (int x = -1; x <= size.width(); x += 7)
            moveMouse(&graph, x, 5);
        // Reaching this line is the main point. The value, 3.0 + 30 * 0.01, shows that painting
        // and hovering left the data alone.
        QCOMPARE(graph.cellValue(30, 30), 3.30f);
    }

    void noStringsPaintsOnlyBackground()
    {
        // No table is set: the new graph has emptied it, so there are no strings to draw. The two
        // points cover the middle and the corner near the scale labels.
        CCellsGraph graph;
        graph.resize(200, 100);
        const QImage image = graph.grab().toImage();
        QCOMPARE(image.pixelColor(100, 50), QColor(0x69, 0x69, 0x69));
        QCOMPARE(image.pixelColor(2, 2), QColor(0x69, 0x69, 0x69));
    }

    // Tips count from 1 and run on across strings: cell 0 of string 1 is 12 + 0 + 1 = 13, and
    // offset 9.8 falls into its cell 9, which is 12 + 9 + 1 = 22.
    void toolTipNumbersCellsAcrossStrings_data()
    {
        QTest::addColumn<int>("string");
        QTest::addColumn<double>("offsetInSlots"); // position within the string, in its own slots
        QTest::addColumn<QString>("text");
        QTest::newRow("first cell of the pack") << 0 << 0.5 << "[1] 3.10 V";
        QTest::newRow("fifth cell") << 0 << 4.5 << "[5] 3.31 V";
        QTest::newRow("first cell of string 1") << 1 << 0.2 << "[13] 3.20 V";
        QTest::newRow("last cell of string 1, no value") << 1 << 9.8 << "[22] Invalid";
    }

    void toolTipNumbersCellsAcrossStrings()
    {
        QFETCH(int, string);
        QFETCH(double, offsetInSlots);
        QFETCH(QString, text);
        CCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 5;
        graph.minSpan = 0.1f;
        graph.decimals = {2};
        graph.units = QStringList{QStringLiteral(" V")};
        graph.resize(1000, 300);
        setTable({12, 10});
        graph.setCellValue(0, 0, 3.1);
        graph.setCellValue(0, 4, 3.31);
        graph.setCellValue(1, 0, 3.2);
        // The edges used below are those of this paint; without it there would be no valid column
        // to aim at.
        graph.grab();
        const int cells = CCellsGraph::cellsInString(string);
        // The slot width is taken from the string's own cell count, since strings of 12 and 10
        // cells have different slots in areas of similar width.
        const double slot = double(graph.stringRight[size_t(string)] - graph.stringLeft[size_t(string)] + 1) / cells;
        const int x = graph.stringLeft[size_t(string)] + int(offsetInSlots * slot);
        moveMouse(&graph, x, 100);
        QCOMPARE(visibleTipText(), text);
        QCOMPARE(graph.tipPosition(), QPoint(x, 100));
    }

    void toolTipHidesOutsideStrings()
    {
        CCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 5;
        graph.resize(1000, 300);
        setTable({12, 10});
        graph.grab();
        // No value was stored, but the tip is still there: a cell without a value is numbered and
        // named invalid.
        moveMouse(&graph, graph.stringLeft[0] + 3, 100);
        QVERIFY(!visibleTipText().isEmpty());
        moveMouse(&graph, graph.stringRight[0] + 1, 100); // in the gap
        QVERIFY(visibleTipText().isEmpty());
        // Hiding the tip also resets its remembered position, so an old position does not outlive
        // the tip.
        QCOMPARE(graph.tipPosition(), QPoint(0, 0));
        // Coming back from the gap must bring the tip up again, for the first cell after the 12 of
        // string 0.
        moveMouse(&graph, graph.stringLeft[1], 100);
        QVERIFY(visibleTipText().startsWith(QStringLiteral("[13] ")));
        moveMouse(&graph, 5, 100); // over the scale labels
        QVERIFY(visibleTipText().isEmpty());
    }

    void colorsAndStops()
    {
        CCellsGraph graph;
        graph.setColors(QColor(Qt::red), QColor(), QColor(Qt::blue));
        // The first invalid colour ends the list, so the blue behind it does not count.
        QCOMPARE(graph.colorCount, 1);
        QCOMPARE(graph.colors[0], QColor(Qt::red));
        // Here 0xFF000000 ends the list in the same way, leaving two colours.
        graph.setColors(0x112233u, 0x445566u, 0xFF000000u);
        QCOMPARE(graph.colorCount, 2);
        QCOMPARE(graph.colors[1], QColor(0x44, 0x55, 0x66));
        graph.setColorStops(0.1f, 0.5f, 0.9f); // the third stop needs three colours
        QCOMPARE(graph.colorStops[1], 0.5f);
        QCOMPARE(graph.colorStops[2], 1.0f);
        // Stops are taken one by one: 0.2 is accepted, while 1.5 lies outside the range and leaves
        // the earlier 0.5 in place.
        graph.setColorStops(0.2f, 1.5f, 0.9f);
        QCOMPARE(graph.colorStops[0], 0.2f);
        QCOMPARE(graph.colorStops[1], 0.5f);
        // An empty range and one starting below zero are both refused as a whole, so the limits 0
        // and 500 are still there afterwards.
        graph.setAlertRange(300, 300);
        graph.setAlertRange(-1, 300);
        QCOMPARE(graph.alertLow, 0);
        QCOMPARE(graph.alertHigh, 500);
        graph.setAlertRange(250, 420);
        QCOMPARE(graph.alertLow, 250);
        QCOMPARE(graph.alertHigh, 420);
    }
};

VOSK_TEST_MAIN(TestCellsGraph)
#include "tst_cellsgraph.moc"
