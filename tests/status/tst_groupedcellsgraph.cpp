/*
 * Checks GroupedCellsGraph, which draws several values side by side for each cell: storing and
 * clearing them, the scale range, the bar heights and the tooltips. The table of strings and cells
 * is set through static functions of CCellsGraph, so it is shared between graphs and carries over
 * from test to test, and each test sets the table it needs. Tests that depend on positions paint
 * the graph with grab() first and then read the string edges from it. Tooltips are triggered by
 * synthetic mouse moves, and bar heights are read from the pixels of the grabbed image.
 */
#include "TestSupport.h"
#include "status/GroupedCellsGraph.h"
#include "widgets/MyToolTip.h"

#include <QMouseEvent>
#include <QSignalSpy>

namespace {

// One entry per string, holding its number of cells. The string count is set first, so the indexes
// used in the loop already exist.
void setTable(const QVector<int>& cells)
{
    CCellsGraph::setStringCount(unsigned(cells.size()));
    for (int s = 0; s < cells.size(); ++s)
        CCellsGraph::setCellsInString(s, cells[s]);
}

// sendEvent() delivers the move before it returns, so the tip can be read right away. No tip and a
// hidden tip both give an empty string, which the tests use for "nothing under the mouse".
QString tipAt(QWidget* w, int x)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(x, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    MyTipLabel* tip = MyTipLabel::currentTip;
    return tip && tip->isVisible() ? tip->text() : QString();
}

// A temperature graph as the Cells tab sets one up: internal and external sensor per cell.
void setUpTemperatures(GroupedCellsGraph& graph)
{
    graph.scaleMin = -40;
    graph.scaleMax = 100;
    graph.minSpan = 5;
    graph.majorStep = 10;
    graph.setValuesPerCell(2);
    graph.valueLabels = QStringList{QStringLiteral("Internal "), QStringLiteral("External ")};
    graph.units = QStringList{QStringLiteral(" °C"), QStringLiteral(" °C")};
    graph.decimals = {0, 0};
    graph.resize(800, 300);
}

} // namespace

class TestGroupedCellsGraph : public QObject
{
    Q_OBJECT

private slots:
    // The tip is global too. An empty text hides it, and sending the DeferredDelete events carries
    // out pending deleteLater() calls now, so a tip from one test isn't found by the next.
    void cleanup()
    {
        MyToolTip::showText(QPoint(0, 0), QString());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void valuesPerCell()
    {
        GroupedCellsGraph graph;
        setTable({3});
        QCOMPARE(graph.valuesPerCell(), 1);
        // Counts out of range are ignored, not clamped: after 11 and 0 the graph still has 1. The
        // call with 10 at the end shows the highest count that is accepted.
        graph.setValuesPerCell(11);
        graph.setValuesPerCell(0);
        QCOMPARE(graph.valuesPerCell(), 1);
        graph.setValuesPerCell(2);
        graph.resize(200, 100);
        graph.grab();
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(graph.valueCount(0, c), 2);
            QVERIFY(!graph.hasValue(0, c, 0));
            QVERIFY(!graph.hasValue(0, c, 1));
        }
        graph.setValuesPerCell(10);
        QCOMPARE(graph.valuesPerCell(), 10);
    }

    // The table has two strings of three cells and two sets, so valid indexes are 0 to 1, 0 to 2
    // and 0 to 1. The rejected rows put one index at a time just outside.
    void storeAndIgnore_data()
    {
        QTest::addColumn<int>("string");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("stored");
        QTest::newRow("inside") << 1 << 2 << 1 << true;
        QTest::newRow("string beyond") << 2 << 0 << 0 << false;
        QTest::newRow("negative string") << -1 << 0 << 0 << false;
        QTest::newRow("cell beyond") << 0 << 3 << 0 << false;
        QTest::newRow("set beyond") << 0 << 0 << 2 << false;
        QTest::newRow("negative set") << 0 << 0 << -1 << false;
    }

    void storeAndIgnore()
    {
        QFETCH(int, string);
        QFETCH(int, cell);
        QFETCH(int, set);
        QFETCH(bool, stored);
        GroupedCellsGraph graph;
        graph.setValuesPerCell(2);
        setTable({3, 3});
        QSignalSpy spy(&graph, &CCellsGraph::dataUpdated);
        graph.setCellValue(string, cell, set, 21.5);
        // An ignored write must not emit dataUpdated either. Reading an index that doesn't exist
        // gives 0 and hasValue() false.
        QCOMPARE(spy.count(), stored ? 1 : 0);
        QCOMPARE(graph.hasValue(string, cell, set), stored);
        QCOMPARE(graph.cellValue(string, cell, set), stored ? 21.5f : 0.0f);
    }

    void clearKeepsLayout()
    {
        GroupedCellsGraph graph;
        graph.setValuesPerCell(2);
        setTable({2});
        graph.setCellValue(0, 1, 1, 30);
        graph.setCellValue(0, 0, 0, 20);
        graph.clearCellValue(0, 0, 0);
        QVERIFY(!graph.hasValue(0, 0, 0));
        QVERIFY(graph.hasValue(0, 1, 1));
        QSignalSpy spy(&graph, &CCellsGraph::dataUpdated);
        graph.clearValues();
        // The spy is created after the writes, so a count of 0 shows that clearValues() itself
        // emits nothing. valueCount() stays at 2, because clearing removes values and not slots.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!graph.hasValue(0, 1, 1));
        QCOMPARE(graph.cellValue(0, 1, 1), 0.0f);
        QCOMPARE(graph.valueCount(0, 1), 2);
    }

    void rangeFollowsCellsWithValues()
    {
        // Only string 1 has reported so far: the range must follow it, not the empty first cell.
        GroupedCellsGraph graph;
        setUpTemperatures(graph);
        setTable({4, 4});
        graph.setCellValue(1, 0, 0, 20);
        graph.setCellValue(1, 1, 1, 25);
        const auto r = graph.valueRange();
        // The data spans 20 to 25 over both sets. The expected limits match a tenth of 5 below, 20
        // - 0.5 = 19.5, and a tenth of the widened 5.5 above, 25 + 0.55 = 25.55. An empty cell
        // counted as 0 would pull the lower limit far down.
        QVERIFY2(qAbs(r.lo - 19.5) < 1e-4 && qAbs(r.hi - 25.55) < 1e-4,
                 qPrintable(QStringLiteral("%1..%2").arg(r.lo).arg(r.hi)));
    }

    // A fixed scale is a minimum and not a cut-off, and the scaled value is what counts: 1.2 alone
    // would fit below 99.
    void fixedScaleWidensWithData()
    {
        GroupedCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 99;
        graph.fixedScale = true;
        graph.setValuesPerCell(2);
        graph.valueFactors = {1.0f, 100.0f};
        setTable({2});
        graph.setCellValue(0, 0, 1, 1.2); // 120 after its factor
        QVERIFY(graph.valueRange().hi > 99.0);
    }

    // With two bars per cell, 0.25 and 0.75 are the middles of the left and right bar. A sixteenth
    // is 0.0625, so 0.02 and 0.98 fall into the gaps at the edges. Cell numbers in the text start
    // at 1.
    void toolTipNamesSetAndCell_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<double>("fraction"); // position within the cell's slot
        QTest::addColumn<QString>("text");
        QTest::newRow("left bar of the first cell") << 0 << 0.25 << "Internal [1] 22 °C";
        QTest::newRow("right bar of the first cell") << 0 << 0.75 << "External [1] 25 °C";
        QTest::newRow("right bar without value") << 3 << 0.75 << "External [4] Invalid";
        QTest::newRow("outer left sixteenth") << 1 << 0.02 << "";
        QTest::newRow("outer right sixteenth") << 1 << 0.98 << "";
    }

    void toolTipNamesSetAndCell()
    {
        QFETCH(int, cell);
        QFETCH(double, fraction);
        QFETCH(QString, text);
        GroupedCellsGraph graph;
        setUpTemperatures(graph);
        setTable({4});
        graph.setCellValue(0, 0, 0, 22);
        graph.setCellValue(0, 0, 1, 25);
        graph.grab();
        // stringRight is the last pixel inside the string, hence the + 1. For cell 3 and fraction
        // 0.75 the mouse goes 3.75 slots from the left edge.
        const double slot = double(graph.stringRight[0] - graph.stringLeft[0] + 1) / 4;
        QCOMPARE(tipAt(&graph, graph.stringLeft[0] + int((cell + fraction) * slot)), text);
    }

    void toolTipShowsValueWithoutFactor()
    {
        GroupedCellsGraph graph;
        setUpTemperatures(graph);
        graph.valueLabels = QStringList{QStringLiteral("Rate "), QStringLiteral("Current ")};
        graph.valueFactors = {1.0f, 100.0f};
        graph.decimals = {0, 2};
        graph.units = QStringList{QStringLiteral(" %"), QStringLiteral(" A")};
        setTable({12, 2});
        graph.setCellValue(1, 0, 1, 0.35);
        graph.grab();
        const double slot = double(graph.stringRight[1] - graph.stringLeft[1] + 1) / 2;
        // Numbering runs on across strings: 12 cells in string 0 make the first cell of string 1
        // number 13. The tip shows the stored 0.35, not the 35 that the factor gives for drawing.
        QCOMPARE(tipAt(&graph, graph.stringLeft[1] + int(0.75 * slot)), QStringLiteral("Current [13] 0.35 A"));
    }

    void factorScalesBarHeight()
    {
        // 0.35 with factor 100 stands as high as 35 in set 0 of the next cell.
        GroupedCellsGraph graph;
        graph.scaleMin = 0;
        graph.scaleMax = 100;
        graph.minSpan = 5;
        graph.majorStep = 10;
        graph.setValuesPerCell(2);
        graph.valueFactors = {1.0f, 100.0f};
        graph.resize(400, 300);
        setTable({2});
        graph.setCellValue(0, 0, 1, 0.35);
        graph.setCellValue(0, 1, 0, 35);
        graph.setCellValue(0, 0, 0, 10);
        graph.setCellValue(0, 1, 1, 0.10);
        const QImage image = graph.grab().toImage();
        const double slot = double(graph.stringRight[0] - graph.stringLeft[0] + 1) / 2;
        // Scans one pixel column downwards and returns the first bluish pixel, or -1 if there is
        // none.
        auto topOf = [&](double x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(int(x), y);
                if (c.blue() - c.red() > 60) // bar colours, not the grey scale lines
                    return y;
            }
            return -1;
        };
        const int left = graph.stringLeft[0];
        const int scaled = topOf(left + 0.75 * slot);
        const int plain = topOf(left + slot + 0.25 * slot);
        // Two missing bars would both give -1 and pass the comparison below, so this check comes
        // first.
        QVERIFY(scaled > 0);
        QVERIFY2(qAbs(scaled - plain) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(scaled).arg(plain)));
        // y grows downwards, so a lower bar has a larger top.
        QVERIFY(topOf(left + 0.25 * slot) > scaled + 20); // 10 is clearly lower
    }

    void disablingKeepsValues()
    {
        GroupedCellsGraph graph;
        setTable({2});
        graph.setCellValue(0, 1, 0, 25);
        graph.setEnabled(false);
        graph.resize(200, 100);
        graph.grab();
        QVERIFY(graph.hasValue(0, 1, 0));
        QCOMPARE(graph.cellValue(0, 1, 0), 25.0f);
    }
};

VOSK_TEST_MAIN(TestGroupedCellsGraph)
#include "tst_groupedcellsgraph.moc"
