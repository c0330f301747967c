/*
 * Checks how modules move between a table of strings and positions and a tree of modules not yet
 * placed, for two kinds of module. Drags run without a mouse: the source's beginDrag() makes the
 * mime payload, the target's dropAt() reads it, and endDrag() on the source closes the drag.
 * Meanwhile the two views talk through the signals that Tab connects; these are direct calls
 * within one thread, so a test can compare layout(), treeSerials() and the change counter as soon
 * as a helper returns. Each test slot builds its own Tab, as the views are also reachable through
 * global pointers.
 */
#include "TestSupport.h"

#include "update/ConfiguredTable.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "update/UnconfiguredTree.h"

#include <QHeaderView>
#include <QMimeData>
#include <QSpinBox>
#include <memory>

namespace {

// A table, a tree and the strings spin box, wired as the configuration page's tab does.
template <typename Table, typename Tree> struct Tab
{
    QSpinBox strings;
    Table table;
    Tree tree;
    // Counts sigConfigurationChanged, which tells a drop that changed the assignment from a
    // refused one. Filling the table with addDevice() does not raise it.
    int changes = 0;

    Tab()
    {
        // Done before the connections exist, so neither call reaches the table. That the table
        // itself starts with one string shown is checked in freshTableAndColumns().
        strings.setRange(1, 32);
        strings.setValue(1);
        // The spin box and the table set each other's count. This does not go round in circles,
        // because QSpinBox::setValue() emits valueChanged only when the value really changes.
        QObject::connect(&strings, QOverload<int>::of(&QSpinBox::valueChanged), &table, &Table::slotTableColumnCount);
        QObject::connect(&table, &Table::sigColumnCountChanged, &strings, &QSpinBox::setValue);
        QObject::connect(&table, &Table::sigConfigurationChanged, [this] { ++changes; });
        QObject::connect(&table, &Table::sigDropDevice, &tree, &Tree::slotAcceptDroppedDevice);
        // The view that gets a drop answers the other view, which may be the source of the drag.
        // From the answer the source knows whether its module was taken; after a refusal it must
        // still hold it.
        QObject::connect(&table, &Table::sigTableDropAccepted, &tree, &Tree::slotListDropAccepted);
        QObject::connect(&tree, &Tree::sigListDropAccepted, &table, &Table::slotTableDropAccepted);
    }
    // Drags entry index of the tree onto a cell. Mind the order of arguments: dropAt() and the
    // table's beginDrag() take the position (row) before the string (column), while these helpers,
    // like stateAt() and moduleAt(), take the string first.
    void treeToTable(int index, int string, int position)
    {
        std::unique_ptr<QMimeData> mime(tree.beginDrag(index));
        table.dropAt(mime.get(), position, string);
        tree.endDrag();
    }
    // Source and target are the same table here, so the drop happens while the table's own drag is
    // still pending, and the target cell is counted in the layout before the module is taken out.
    void tableToTable(int fromString, int fromPosition, int string, int position)
    {
        std::unique_ptr<QMimeData> mime(table.beginDrag(fromPosition, fromString));
        table.dropAt(mime.get(), position, string);
        table.endDrag();
    }
    void tableToTree(int fromString, int fromPosition)
    {
        std::unique_ptr<QMimeData> mime(table.beginDrag(fromPosition, fromString));
        tree.dropAt(mime.get());
        table.endDrag();
    }
    // "s:p:serial" of every occupied position, string-major.
    QString layout() const
    {
        // Goes through all 32 x 32 cells and not only the shown ones, so a module left behind in a
        // hidden string or row makes the comparison fail.
        QStringList cells;
        for (int s = 0; s < 32; ++s) {
            for (int p = 0; p < 32; ++p) {
                if (table.isOccupied(s, p))
                    cells << QStringLiteral("%1:%2:%3").arg(s).arg(p).arg(table.moduleAt(s, p).serial);
            }
        }
        return cells.join(QLatin1Char(' '));
    }
    QString treeSerials() const
    {
        QStringList list;
        for (int i = 0; i < tree.deviceCount(); ++i) {
            AssignedModule m;
            tree.moduleAt(uint8_t(i), m);
            list << QString::number(m.serial);
        }
        return list.join(QLatin1Char(' '));
    }
};

using CanTab = Tab<ConfiguredTable, UnconfiguredTree>;
using ScibTab = Tab<ToshibaSCiBConfiguredTable, ToshibaSCiBUnconfiguredTree>;

// Builds a payload by hand, so that a test can also offer text that no beginDrag() would make. The
// caller owns the result.
QMimeData* payload(const char* type, const char* text)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(type), QByteArray(text));
    return mime;
}

} // namespace

class TestAssignmentTables : public QObject
{
    Q_OBJECT

private slots:
    void freshTableAndColumns()
    {
        CanTab tab;
        QCOMPARE(gConfiguredTable, &tab.table);
        QCOMPARE(gUnconfiguredTree, &tab.tree);
        QCOMPARE(tab.table.horizontalHeaderItem(0)->text(), QStringLiteral("String 0"));
        QVERIFY(!tab.table.isColumnHidden(0) && tab.table.isColumnHidden(1));
        QVERIFY(!tab.table.isRowHidden(0) && tab.table.isRowHidden(1));
        QCOMPARE(tab.tree.headerItem()->text(0), QStringLiteral("Serial"));

        QVERIFY(tab.table.placeDevice(5, 0, 9, 4660, 12));
        // Strings count from 0, so a module in string 5 needs 6 columns. The table reports that
        // through sigColumnCountChanged, and the spin box follows.
        QCOMPARE(tab.strings.value(), 6);
        for (int s = 0; s < 6; ++s)
            QVERIFY(!tab.table.isColumnHidden(s));
        QVERIFY(tab.table.isColumnHidden(6));
        QCOMPARE(tab.table.textAt(5, 0), QStringLiteral("CGM sn: 4660, cells: 12"));
        QCOMPARE(tab.table.horizontalHeaderItem(5)->text(), QStringLiteral("String 5 (Cells: 12)"));
        QVERIFY(!tab.table.isRowHidden(1)); // one more row as a drop target
        QVERIFY(tab.table.isRowHidden(2));
        // Placing does not touch the state; setting a state on an empty cell shows its icon.
        QCOMPARE(tab.table.stateAt(5, 0), uint8_t(Empty));
        QVERIFY(tab.table.setDeviceState(3, 3, Unconfirmed));
        QCOMPARE(tab.table.stateAt(3, 3), uint8_t(Unconfirmed));
        // 32 is one past the last string, and 4 is not a valid state; both calls must be refused.
        QVERIFY(!tab.table.setDeviceState(32, 0, Ok));
        QVERIFY(!tab.table.setDeviceState(0, 0, 4));

        tab.tree.addDevice(1, 77, 8);
        tab.table.clear();
        QCOMPARE(tab.table.deviceCount(), 0);
        QCOMPARE(tab.strings.value(), 1);
        QCOMPARE(tab.treeSerials(), QStringLiteral("77")); // nothing handed to the tree
        // A fresh header reads just "String 0". After clear() even the hidden last string carries
        // a cell sum, which is 0.
        QCOMPARE(tab.table.horizontalHeaderItem(31)->text(), QStringLiteral("String 31 (Cells: 0)"));
    }

    // The table asks for the width of the strings it shows (up to four), so the tab does not
    // squeeze it behind a scroll bar while there is room.
    void widthFollowsShownStrings()
    {
        CanTab tab;
        const int column = tab.table.columnWidth(0);
        // Sets the count through the spin box, so the table's slot has already run when the size
        // hint is read.
        auto widthFor = [&tab](int strings) {
            tab.strings.setValue(strings);
            return tab.table.sizeHint().width();
        };
        const int three = widthFor(3);
        // Only a lower bound, as the hint may include a frame. In the difference of two hints
        // below such fixed parts cancel out, so that check can be exact.
        QVERIFY(three >= 3 * column + tab.table.verticalHeader()->sizeHint().width());
        const int four = widthFor(4);
        QCOMPARE(four - three, column);
        QCOMPARE(widthFor(32), four); // more strings scroll
    }

    // Drops from the tree on the table, and their outcomes for the tree.
    void dropsFromTree_data()
    {
        QTest::addColumn<QString>("placed"); // "s:p" of the modules placed before, serials 100, 101, ...
        QTest::addColumn<int>("string");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("tree");
        // String 1 holds positions 0 and 1, so a drop at position 4 lands at 2: a drop leaves no
        // gap.
        QTest::newRow("empty cell fills the string from 0")
            << "0:0 0:1 0:2 0:3 0:4 1:0 1:1" << 1 << 4
            << "0:0:100 0:1:101 0:2:102 0:3:103 0:4:104 1:0:105 1:1:106 1:2:1"
            << "2";
        // Serials 101 and 102 move from positions 1 and 2 to 2 and 3 to make room for the dropped
        // module.
        QTest::newRow("occupied cell inserts there") << "0:0 0:1 0:2" << 0 << 1 << "0:0:100 0:1:1 0:2:101 0:3:102"
                                                     << "2";
        // Position 7 becomes 0, since nothing lies before it in string 3.
        QTest::newRow("first cell of an empty string") << "" << 3 << 7 << "3:0:1"
                                                       << "2";
    }
    void dropsFromTree()
    {
        QFETCH(QString, placed);
        QFETCH(int, string);
        QFETCH(int, position);
        QFETCH(QString, layout);
        QFETCH(QString, tree);
        CanTab tab;
        uint32_t serial = 100;
        for (const QString& at : placed.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            tab.table.addDevice(1, serial++, uint8_t(at.section(':', 0, 0).toInt()),
                                uint8_t(at.section(':', 1, 1).toInt()), Ok, 12);
        tab.tree.addDevice(1, 1, 12);
        tab.tree.addDevice(1, 2, 12);
        tab.treeToTable(0, string, position);
        QCOMPARE(tab.layout(), layout);
        QCOMPARE(tab.treeSerials(), tree);
        // One drop counts as one change, however many modules it pushed along.
        QCOMPARE(tab.changes, 1);
        QVERIFY(!tab.table.dragPending());
        QVERIFY(!tab.tree.dragPending());
        // The dropped module and every module that moved are unconfirmed; the others keep Ok.
        uint8_t s = 0, p = 0, cells = 0;
        QVERIFY(tab.table.findDevice(1, s, p, cells));
        QCOMPARE(tab.table.stateAt(s, p), uint8_t(Unconfirmed));
        // No row drops on 0:0, so that cell keeps what it had: Ok where modules were placed
        // before, Empty in the row that starts with an empty table.
        QCOMPARE(tab.table.stateAt(0, 0), uint8_t(placed.isEmpty() ? Empty : Ok));
        // True for the inserting row only. Cell 0:3 then holds serial 102, which came from 0:2 and
        // so has to be confirmed again.
        if (string == 0 && position == 1)
            QCOMPARE(tab.table.stateAt(0, 3), uint8_t(Unconfirmed));
    }

    // With 32 modules placed a drop on an empty cell is refused; one on an occupied cell sends
    // the last module of that string at or after the cell back to the tree.
    void fullTable()
    {
        CanTab tab;
        // Four strings of eight: serial 100 + i goes to string i / 8, position i % 8, so serial
        // 110 sits at 1:2. The limit is on modules, not on cells, of which plenty are still free.
        for (int i = 0; i < 32; ++i)
            QVERIFY(tab.table.addDevice(1, uint32_t(100 + i), uint8_t(i / 8), uint8_t(i % 8), Ok, 10));
        QVERIFY(!tab.table.addDevice(1, 999, 5, 0, Ok, 10)); // refused placement reports false
        QVERIFY(!tab.table.placeDevice(5, 0, 1, 999, 10));
        tab.tree.addDevice(1, 1, 12);
        // Position 8 is the first free cell of string 0. The refused module has to stay in the
        // tree.
        tab.treeToTable(0, 0, 8);
        QCOMPARE(tab.treeSerials(), QStringLiteral("1"));
        QCOMPARE(tab.changes, 0);

        // Serials 110 to 114 move down one cell and 115 drops out at the end. The count stays at
        // 32, and the tree has exchanged 1 for 115.
        tab.treeToTable(0, 1, 2); // string 1 holds 108..115
        QCOMPARE(tab.table.deviceCount(), 32);
        QCOMPARE(tab.table.moduleAt(1, 2).serial, 1u);
        QCOMPARE(tab.table.moduleAt(1, 3).serial, 110u);
        QCOMPARE(tab.table.moduleAt(1, 7).serial, 114u);
        QCOMPARE(tab.treeSerials(), QStringLiteral("115"));
    }

    void movesBetweenViews()
    {
        CanTab tab;
        for (int p = 0; p < 3; ++p)
            tab.table.addDevice(1, uint32_t(100 + p), 0, uint8_t(p), Ok, 12);
        tab.table.addDevice(1, 200, 1, 0, Ok, 12);
        // Table to table: taken out (the rest of its string moves up), then placed.
        tab.tableToTable(0, 0, 1, 0);
        QCOMPARE(tab.layout(), QStringLiteral("0:0:101 0:1:102 1:0:100 1:1:200"));
        // The removal and the placing each count, unlike a drop from the tree, which counts once.
        QCOMPARE(tab.changes, 2);
        // Table to tree.
        tab.tableToTree(0, 0);
        QCOMPARE(tab.layout(), QStringLiteral("0:0:102 1:0:100 1:1:200"));
        QCOMPARE(tab.treeSerials(), QStringLiteral("101"));
        // A module the tree holds already is not added twice.
        tab.tree.addDevice(1, 102, 12);
        // The table gives up serial 102 although the tree adds nothing, so the module is left in
        // one place only.
        tab.tableToTree(0, 0);
        QCOMPARE(tab.treeSerials(), QStringLiteral("101 102"));
        QCOMPARE(tab.layout(), QStringLiteral("1:0:100 1:1:200"));
        // Tree to tree: the entry moves to the end.
        std::unique_ptr<QMimeData> mime(tab.tree.beginDrag(0));
        tab.tree.dropAt(mime.get());
        tab.tree.endDrag();
        QCOMPARE(tab.treeSerials(), QStringLiteral("102 101"));
        // A drag that ends outside both views changes nothing, and the next drop is plain.
        mime.reset(tab.table.beginDrag(0, 1));
        // Serial 100 was picked up but never dropped. If its drag stayed pending, the following
        // drop of 102 could be taken for a move inside the table.
        tab.table.endDrag();
        tab.treeToTable(0, 1, 5);
        QCOMPARE(tab.layout(), QStringLiteral("1:0:100 1:1:200 1:2:102"));
    }

    void lowerStringCount()
    {
        CanTab tab;
        // Placed out of order on purpose: the tree must receive the modules by string and then by
        // position (2:0, 3:0, 3:1), not in the order they were added.
        tab.table.addDevice(1, 10, 3, 1, Ok, 12);
        tab.table.addDevice(1, 11, 2, 0, Ok, 12);
        tab.table.addDevice(1, 12, 3, 0, Ok, 12);
        tab.table.addDevice(1, 13, 0, 0, Ok, 12);
        QCOMPARE(tab.strings.value(), 4);
        tab.strings.setValue(2);
        QCOMPARE(tab.treeSerials(), QStringLiteral("11 12 10"));
        QCOMPARE(tab.layout(), QStringLiteral("0:0:13"));
        QVERIFY(tab.table.isColumnHidden(2));
        QCOMPARE(tab.changes, 1); // the page learns that the assignment changed
        tab.strings.setValue(5);
        // Raising the count only shows more empty strings; no module moves, so nothing is
        // reported.
        QCOMPARE(tab.changes, 1);
    }

    void searchesAndCollection()
    {
        CanTab tab;
        tab.table.addDevice(9, 4660, 0, 5, Ok, 12);
        tab.table.addDevice(9, 4660, 1, 2, Ok, 12);
        tab.table.addDevice(1, 4660, 2, 0, Ok, 12); // same serial, other type
        tab.table.addDevice(9, 4660, 3, 1, Ok, 12);
        // A duplicate has the same type and serial as an earlier module in string order. The first
        // one, at 0:5, keeps Ok and the later ones become Error; the module of type 1 is no
        // duplicate.
        tab.table.markDuplicateDevices();
        QCOMPARE(tab.table.stateAt(0, 5), uint8_t(Ok));
        QCOMPARE(tab.table.stateAt(1, 2), uint8_t(Error));
        QCOMPARE(tab.table.stateAt(2, 0), uint8_t(Ok));
        QCOMPARE(tab.table.stateAt(3, 1), uint8_t(Error));
        uint8_t s = 0, p = 0, cells = 0;
        // The search goes by serial alone, and of several matches the last in string order wins:
        // string 3 here, not 0.
        QVERIFY(tab.table.findDevice(4660, s, p, cells));
        QCOMPARE(int(s), 3);
        // Four modules of 12 cells; duplicates are counted too.
        QCOMPARE(tab.table.totalCellCount(), 48);

        QCOMPARE(tab.table.collectDevices(), 4);
        uint16_t type = 0;
        uint32_t serial = 0;
        uint8_t state = 0;
        // Collected modules are numbered from 0 in string order, so index 2 is the type 1 module
        // of string 2, and index 4 is past the end.
        QVERIFY(tab.table.getCollectedDevice(2, type, serial, cells, s, p, state));
        QCOMPARE(type, uint16_t(1));
        QCOMPARE(int(s), 2);
        QVERIFY(!tab.table.getCollectedDevice(4, type, serial, cells, s, p, state));
        QVERIFY(tab.table.setAllDeviceStates(Unconfirmed));
        QCOMPARE(tab.table.stateAt(0, 5), uint8_t(Unconfirmed));
        QVERIFY(!tab.table.setAllDeviceStates(4));
    }

    void payloads_data()
    {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("treeAnswer"); // -1 none, 0 refused, 1 taken
        QTest::newRow("module") << "CGM/text"
                                << "CGM;9;4660;12" << 1;
        // Type and field count fit, but the first word is compared with its case, so the tree
        // answers with a refusal. In the next two rows it does not answer at all.
        QTest::newRow("wrong word") << "CGM/text"
                                    << "cgm;9;4660;12" << 0;
        QTest::newRow("three fields") << "CGM/text"
                                      << "CGM;4660;12" << -1;
        QTest::newRow("SCiB payload") << "SCiB/text"
                                      << "SCiB;4660;12" << -1;
        // The type "x" and the empty serial both read 0, and 300 cells keep only their low 8 bits:
        // 300 - 256 = 44. The payload is taken nevertheless.
        QTest::newRow("fields that do not parse read 0") << "CGM/text"
                                                         << "CGM;x;;300" << 1;
    }
    void payloads()
    {
        QFETCH(QString, mimeType);
        QFETCH(QString, text);
        QFETCH(int, treeAnswer);
        CanTab tab;
        // A list and not a flag, so that no answer and a refusal can be told apart.
        QList<bool> answers;
        QObject::connect(&tab.tree, &UnconfiguredTree::sigListDropAccepted, [&](bool f) { answers << f; });
        std::unique_ptr<QMimeData> mime(payload(mimeType.toLatin1().constData(), text.toLatin1().constData()));
        tab.tree.dropAt(mime.get());
        QCOMPARE(answers.isEmpty() ? -1 : int(answers.first()), treeAnswer);
        // The table must judge the same payload as the tree did, though it came from no drag of
        // either view.
        tab.table.dropAt(mime.get(), 0, 0);
        QCOMPARE(tab.table.deviceCount(), treeAnswer == 1 ? 1 : 0);
        if (text == QLatin1String("CGM;x;;300")) {
            QCOMPARE(tab.table.moduleAt(0, 0).deviceType, uint16_t(0));
            QCOMPARE(tab.table.moduleAt(0, 0).cellCount, uint8_t(300 & 0xFF));
        }
    }

    // The twin tables: a module is its 32-bit id, and each kind takes only its own payload.
    void scibTables()
    {
        ScibTab tab;
        QCOMPARE(gToshibaSCiBConfiguredTable, &tab.table);
        QCOMPARE(gToshibaSCiBUnconfiguredTree, &tab.tree);
        QCOMPARE(tab.tree.headerItem()->text(0), QStringLiteral("ID"));
        // 70000 does not fit in 16 bits; cut short it would be 4464, which the last
        // containsDevice() check would find.
        tab.tree.addDevice(70000, 9);
        tab.treeToTable(0, 0, 0);
        QCOMPARE(tab.table.textAt(0, 0), QStringLiteral("Module ID: 70000, cells: 9"));
        tab.tableToTree(0, 0);
        uint32_t id = 0;
        QVERIFY(tab.tree.getDevice(0, id));
        QCOMPARE(id, 70000u);
        QVERIFY(tab.tree.containsDevice(70000));
        QVERIFY(!tab.tree.containsDevice(70000 & 0xFFFF));

        // Same id, other cell count: the later one is the duplicate.
        tab.table.addDevice(70000, 0, 0, Ok, 9);
        tab.table.addDevice(70000, 1, 0, Ok, 12);
        tab.table.markDuplicateDevices();
        QCOMPARE(tab.table.stateAt(1, 0), uint8_t(Error));
        QCOMPARE(tab.table.stateAt(0, 0), uint8_t(Ok));

        // Mime isolation, both ways.
        CanTab can;
        std::unique_ptr<QMimeData> cgm(payload("CGM/text", "CGM;9;4660;12"));
        std::unique_ptr<QMimeData> scib(payload("SCiB/text", "SCiB;4660;12"));
        tab.tree.dropAt(cgm.get());
        tab.table.dropAt(cgm.get(), 2, 0);
        can.tree.dropAt(scib.get());
        can.table.dropAt(scib.get(), 0, 0);
        // Each count is what it was before the foreign payloads: 70000 in the tree, its two
        // entries in the table, and nothing in the other tab.
        QCOMPARE(tab.tree.deviceCount(), 1);
        QCOMPARE(tab.table.deviceCount(), 2);
        QCOMPARE(can.tree.deviceCount(), 0);
        QCOMPARE(can.table.deviceCount(), 0);

        // A full SCiB table refuses a drop on an empty cell; the module stays in the tree.
        tab.table.clear();
        // Ids 1 to 32 fill string 0 completely, so the drop below aims at the empty string 1 and
        // is refused for the module limit alone.
        for (int i = 0; i < 32; ++i)
            tab.table.addDevice(uint32_t(i + 1), 0, uint8_t(i), Ok, 9);
        tab.treeToTable(0, 1, 0);
        QCOMPARE(tab.tree.deviceCount(), 1);
        QCOMPARE(tab.table.deviceCount(), 32);

        uint8_t cells = 0, s = 0, p = 0, state = 0;
        QCOMPARE(tab.table.collectDevices(), 32);
        QVERIFY(tab.table.getCollectedDevice(31, id, cells, s, p, state));
        QCOMPARE(id, 32u);
    }

    // Each table owns its 1024 items and deletes each once; the globals do not outlive them.
    void teardown()
    {
        {
            // The inner scope destroys the tab with a module in each view, so the checks after it
            // see the global pointers once both destructors have run.
            CanTab tab;
            tab.table.addDevice(1, 5, 0, 0, Ok, 12);
            tab.tree.addDevice(1, 6, 12);
        }
        QVERIFY(!gConfiguredTable);
        QVERIFY(!gUnconfiguredTree);
    }
};

VOSK_TEST_MAIN(TestAssignmentTables)
#include "tst_assignmenttables.moc"
