/*
 * Checks how battery sentences become cell values, first in decode() alone and then through Param
 * and CSntcMap into the graph widgets. decode() turns the hex pairs of a sentence into a list of
 * cell changes, or asks for the whole graph to be cleared. A sentence gives its first cell as a
 * number counted over all strings, so the result depends on the table of string lengths. The
 * decode tests pass that table as an argument, while the graph tests set the static one in
 * CCellsGraph, which outlives a single test.
 */
#include "TestSupport.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/CellArrayDecoder.h"
#include "link/bind/Param.h"
#include "status/CCellsGraph.h"
#include "status/GroupedCellsGraph.h"

#include <QElapsedTimer>

using namespace cellarray;

// Lets QVector<CellChange> be a column type in the data tables; it has to stand at global scope,
// ahead of its first use there.
Q_DECLARE_METATYPE(cellarray::CellChange)
using Changes = QVector<CellChange>;

namespace {

// Builds an expected change that carries a value. The value set comes last and defaults to 0, the
// only set a bar graph case uses.
CellChange set(int string, int cell, double value, int valueSet = 0)
{
    CellChange c;
    c.string = string;
    c.cell = cell;
    c.set = valueSet;
    c.valid = true;
    c.value = value;
    return c;
}

// Builds an expected change that empties a cell; valid and value stay as CellChange initialises
// them.
CellChange cleared(int string, int cell, int valueSet = 0)
{
    CellChange c;
    c.string = string;
    c.cell = cell;
    c.set = valueSet;
    return c;
}

QStringList fieldList(const QString& sentence)
{
    return sentence.split(QLatin1Char(','));
}

// Replaces the string lengths for all graphs, since both setters are static. A test that reads a
// graph has to call this itself, or it sees the lengths left by an earlier one.
void setTable(const QVector<int>& cells)
{
    CCellsGraph::setStringCount(unsigned(cells.size()));
    for (int s = 0; s < cells.size(); ++s)
        CCellsGraph::setCellsInString(s, cells[s]);
}

// The bindings the Cells tab creates: voltages (raw + 200) × 0.01 V, temperatures raw − 100 °C.
void bind(Param& p, QWidget* graph, int kind, int offset, double scale)
{
    // The shown value is (raw + offset) × scale. Raw 78 (hex) is 120, which gives 3.20 V with 200
    // and 0.01, and 20 °C with −100 and 1. Field 3, counted from zero after the sentence name, is
    // the run of hex pairs.
    p.valueType = Param::CellArrayValue;
    p.widgetKind = kind;
    p.widget = graph;
    p.offset = offset;
    p.scale = scale;
    p.fieldIndex = 3;
}

} // namespace

class TestCellArrayBinding : public QObject
{
    Q_OBJECT

private slots:
    void decodeBars_data()
    {
        // In the first case below the first cell is 10 (hex), or 16. The 16 cells of string 0 are
        // taken off, which leaves cell 0 of string 1.
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<Changes>("changes");
        // Table: 16 cells in string 0, 4 in string 1; offset −100, scale 1 (temperatures).
        QTest::newRow("string 1 after a string of 16")
            << "BT2,01,10,00,7880FF" << Changes{set(1, 0, 20), set(1, 1, 28), cleared(1, 2)};
        QTest::newRow("first cell inside the string") << "BT2,00,02,00,78" << Changes{set(0, 2, 20)};
        QTest::newRow("FF in a voltage sentence is no value") << "BV2,00,00,00,FF" << Changes{cleared(0, 0)};
        // FF is 255, and 255 − 100 gives 155. In the voltage and temperature cases the same byte
        // means no value.
        QTest::newRow("FF is a real balancing byte") << "BB2,00,00,00,FF" << Changes{set(0, 0, 155)};
        // A bad pair clears its own cell only; the next pair still lands in cell 1.
        QTest::newRow("pair that is not hex") << "BB2,00,00,00,7Z80" << Changes{cleared(0, 0), set(0, 1, 28)};
        QTest::newRow("odd last digit ignored") << "BV2,00,00,00,788" << Changes{set(0, 0, 20)};
        // An unreadable string number counts as string 0, so nothing is taken off and the cells
        // stay 16 and 17. Both are cleared although their pairs are valid.
        QTest::newRow("string number not hex") << "BV2,G1,10,00,7878" << Changes{cleared(0, 16), cleared(0, 17)};
        // An unreadable first cell counts as 0, and 0 − 16 gives −16. The change is a clearing
        // one, so no value is attached to that position.
        QTest::newRow("first cell not hex") << "BV2,01,,00,78" << Changes{cleared(1, -16)};
        QTest::newRow("no pairs") << "BV2,00,00,00," << Changes{};
    }

    void decodeBars()
    {
        QFETCH(QString, sentence);
        QFETCH(Changes, changes);
        QVector<int> table(32, 0);
        table[0] = 16;
        table[1] = 4;
        const QStringList list = fieldList(sentence);
        const Decoded d = decode(Target::Bars, list[0], list, -100, 1.0, table);
        QVERIFY(d.handled);
        QVERIFY(!d.clearAll);
        // The lists are compared in order, so the changes must come in the order of the pairs.
        QCOMPARE(d.cells, changes);
    }

    void decodeGrouped_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<Changes>("changes");
        QTest::newRow("BT4 goes to set 1, 00 and FF are no value")
            << "BT4,00,00,00,0001FEFF"
            << Changes{cleared(0, 0, 1), set(0, 1, -99, 1), set(0, 2, 154, 1), cleared(0, 3, 1)};
        QTest::newRow("BT2 goes to set 0") << "BT2,01,10,00,78" << Changes{set(1, 0, 20, 0)};
        // Grouped graphs take no balancing values: every cell is cleared.
        QTest::newRow("BB4 clears set 1") << "BB4,00,00,00,7878" << Changes{cleared(0, 0, 1), cleared(0, 1, 1)};
        // The set follows the sentence name: of the four names used here only BT4 and BB4 lead to
        // set 1.
        QTest::newRow("BV4 clears set 0") << "BV4,00,00,00,78" << Changes{cleared(0, 0, 0)};
    }

    void decodeGrouped()
    {
        QFETCH(QString, sentence);
        QFETCH(Changes, changes);
        QVector<int> table(32, 0);
        table[0] = 16;
        const QStringList list = fieldList(sentence);
        QCOMPARE(decode(Target::Grouped, list[0], list, -100, 1.0, table).cells, changes);
    }

    void decodeFieldTwo_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("valid") << "BV2,00,00,0C,78" << true << false;
        // Field 2 decides for the whole sentence: if it is empty, not hex or missing, everything
        // is to be cleared and the pairs are not decoded. Its number does not have to match the
        // pairs, as "0C" with a single pair shows.
        QTest::newRow("empty") << "BV2,00,00,,78" << true << true;
        QTest::newRow("not hex") << "BV2,00,00,0X,78" << true << true;
        QTest::newRow("missing") << "BV2,00,00" << true << true;
        QTest::newRow("other sentence") << "ST1,00,00,00,78" << false << false;
    }

    void decodeFieldTwo()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, handled);
        QFETCH(bool, clearAll);
        const QStringList list = fieldList(sentence);
        const Decoded d = decode(Target::Bars, list[0], list, 200, 0.01, QVector<int>(32, 16));
        QCOMPARE(d.handled, handled);
        QCOMPARE(d.clearAll, clearAll);
        if (clearAll)
            QVERIFY(d.cells.isEmpty());
    }

    void stringNumberFromTheUnitIsBounded_data()
    {
        QTest::addColumn<QString>("stringField");
        QTest::newRow("32") << "20";
        QTest::newRow("FFFFFFFF") << "FFFFFFFF";
        QTest::newRow("7FFFFFFF") << "7FFFFFFF";
    }

    void stringNumberFromTheUnitIsBounded()
    {
        // The cells before such a string are summed over the table only: quick, and no read
        // beyond its 32 entries. The graph then refuses the string.
        QFETCH(QString, stringField);
        QVector<int> table(32, 16);
        const QStringList list = fieldList(QStringLiteral("BV2,%1,220,00,7878").arg(stringField));
        QElapsedTimer timer;
        timer.start();
        const Decoded d = decode(Target::Bars, list[0], list, 200, 0.01, table);
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(d.cells.size(), 2);
        // The string number has to stay large and positive; FFFFFFFF turned into −1 would fail
        // here.
        QVERIFY(d.cells[0].string >= 32);
        // 0x220 is 544, and 544 − 512 leaves cell 32.
        QCOMPARE(d.cells[0].cell, 0x220 - 32 * 16); // all 32 strings of 16 cells before it

        CCellsGraph graph;
        setTable({16, 16});
        Param p;
        bind(p, &graph, Param::CellsGraphKind, 200, 0.01);
        // Here the graph knows two strings only, so an update for string 32 or above must leave
        // all their cells without a value.
        p.update(list[0], 3, list[4], list);
        for (int s = 0; s < 2; ++s) {
            for (int c = 0; c < 16; ++c)
                QCOMPARE(graph.cellValue(s, c), cellgraph::kNoValue);
        }
    }

    void sentencePerStringLandsInItsCells()
    {
        // Strings of 12 and 10 cells; the unit sends one "BV2" per string, through the sentence map.
        CCellsGraph graph;
        setTable({12, 10});
        Param voltages;
        bind(voltages, &graph, Param::CellsGraphKind, 200, 0.01);
        CSntcMap map;
        map.addParam(QStringLiteral("BV2"), 3, &voltages);
        // Disabled first, so that the check below proves the arriving data enables the graph.
        graph.setEnabled(false);

        // Eleven pairs of 78 and one FF fill the 12 cells of string 0, the last of them without a
        // value.
        map.dispatch(QStringLiteral("BV2,00,00,0C,") + QStringLiteral("78").repeated(11) + QStringLiteral("FF"));
        // First cell 0C is 12, the length of string 0, so the ten pairs start at cell 0 of string
        // 1. They run from 7A, 3.22 V, to 83, 3.31 V.
        map.dispatch(QStringLiteral("BV2,01,0C,0A,7A7B7C7D7E7F80818283"));

        QVERIFY(graph.isEnabled());
        for (int c = 0; c < 11; ++c)
            QCOMPARE(graph.cellValue(0, c), 3.20f);
        QCOMPARE(graph.cellValue(0, 11), cellgraph::kNoValue);
        for (int c = 0; c < 10; ++c)
            QCOMPARE(graph.cellValue(1, c), float((0x7A + c + 200) * 0.01));
    }

    void invalidFieldTwoHatchesTheWholeGraph()
    {
        CCellsGraph graph;
        setTable({2, 2});
        Param p;
        bind(p, &graph, Param::CellsGraphKind, 200, 0.01);
        CSntcMap map;
        map.addParam(QStringLiteral("BV2"), 3, &p);
        map.dispatch(QStringLiteral("BV2,00,00,0C,7878"));
        map.dispatch(QStringLiteral("BV2,01,02,0C,7878"));
        // Proves that the cells held values before the invalid sentence, so that the clearing can
        // be seen.
        QCOMPARE(graph.cellValue(1, 1), 3.20f);
        // The sentence names string 1, but its empty field 2 clears string 0 as well, and its own
        // 7979 is not shown.
        map.dispatch(QStringLiteral("BV2,01,02,,7979"));
        for (int s = 0; s < 2; ++s) {
            for (int c = 0; c < 2; ++c)
                QCOMPARE(graph.cellValue(s, c), cellgraph::kNoValue);
        }
    }

    void groupedTemperatures()
    {
        // Internal sensors in "BT2" (set 0), external ones in "BT4" (set 1).
        GroupedCellsGraph graph;
        // Gives each cell two places, addressed as set 0 and set 1 in the last argument of
        // cellValue() and hasValue().
        graph.setValuesPerCell(2);
        setTable({3, 3});
        Param internal, external;
        // Both bindings write to the same graph; the sentence name, not the Param, decides which
        // set is filled.
        bind(internal, &graph, Param::GroupedCellsGraphKind, -100, 1.0);
        bind(external, &graph, Param::GroupedCellsGraphKind, -100, 1.0);
        CSntcMap map;
        map.addParam(QStringLiteral("BT2"), 3, &internal);
        map.addParam(QStringLiteral("BT4"), 3, &external);

        // First cell 3 less the 3 cells of string 0 is cell 0 of string 1; 78, 7A and 7C give 20,
        // 22 and 24 °C.
        map.dispatch(QStringLiteral("BT2,01,03,00,787A7C"));
        map.dispatch(QStringLiteral("BT4,01,03,00,7D00FF"));
        QCOMPARE(graph.cellValue(1, 0, 0), 20.0f);
        QCOMPARE(graph.cellValue(1, 2, 0), 24.0f);
        QCOMPARE(graph.cellValue(1, 0, 1), 25.0f);
        QVERIFY(!graph.hasValue(1, 1, 1));
        QVERIFY(!graph.hasValue(1, 2, 1));
        QVERIFY(!graph.hasValue(0, 0, 0));

        // An invalid field 2 in "BT4" also removes the internal values that came with "BT2".
        map.dispatch(QStringLiteral("BT4,01,03,ZZ,7D7D7D"));
        QVERIFY(!graph.hasValue(1, 0, 0));
        QVERIFY(!graph.hasValue(1, 0, 1));
    }

    void otherWidgetsAreLeftAlone()
    {
        // A bar-graph binding pointed at a plain widget, or a grouped binding at a bar graph.
        QWidget plain;
        CCellsGraph bars;
        setTable({2});
        Param p;
        // The kind says bar graph but the widget is a bare QWidget, so the update has to check the
        // widget's real type before using it.
        bind(p, &plain, Param::CellsGraphKind, 200, 0.01);
        const QStringList list = fieldList(QStringLiteral("BV2,00,00,00,7878"));
        p.update(list[0], 3, list[4], list);
        bind(p, &bars, Param::GroupedCellsGraphKind, -100, 1.0);
        // Field 2 is unreadable here, which would ask for a full clear on a matching widget.
        const QStringList temps = fieldList(QStringLiteral("BT4,00,00,ZZ,7878"));
        p.update(temps[0], 3, temps[4], temps);
        QCOMPARE(bars.cellValue(0, 0), cellgraph::kNoValue);
    }
};

VOSK_TEST_MAIN(TestCellArrayBinding)
#include "tst_cellarraybinding.moc"
