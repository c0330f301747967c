/*
 * Feeds text sentences to a real StatusPage and checks what its master/slave table and its three
 * network labels show afterwards. Each test starts from a fresh page on which monitoring has been
 * switched on by a version sentence followed by parameter 0x1600. "MS2" records then fill one
 * table row each, while "CN1" keep-alives fill the labels. Table and labels age separately, so the
 * blanking tests call the timer slot directly and count its ticks. The last test replaces the
 * handwritten sentences with the output of the simulated network.
 */
#include "TestSupport.h"
#include "bms/CellsAndNetwork.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "status/StatusPage.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <memory>

namespace {
// With these bits in parameter 0x1600 the page starts monitoring; makePage checks that this holds
// with and without the per-cell bit beside them.
constexpr uint32_t kMasterSlaveBits = 0x804200;
constexpr uint32_t kPerCellCurrentsBit = 0x4000000;
// Everything in a keep-alive before its data: sentence name, identifier, three further fields, the
// last of them the data length 8. The identifier is the one the page listens to until parameter
// 0x1E00 names another.
constexpr char kKeepAlive[] = "CN1,19B4FFFF,1,0,8,";

// A full record: 3 units, this row 1, all measurements plausible; fields can be replaced.
QString record(QMap<int, QString> replace = {}, int fields = 23)
{
    // The page reads numeric fields as hexadecimal, so "1234" is 4660 and shows as 46.60 V. The
    // role, field 3, is "0" here, which is neither master nor slave; tests that look for "Master"
    // must therefore set it to "1".
    QStringList f{"3",  "1",  "0",  "12345", "1B4", "2",  "1",  "1234", "64", "78", "6E", "7D",
                  "82", "80", "20", "40",    "30",  "7A", "7E", "7C",   "10", "60", "30"};
    // Keys count fields from 1, as the test tables do, hence the minus one. A key outside 1 to 23
    // would index outside the list.
    for (auto it = replace.cbegin(); it != replace.cend(); ++it)
        f[it.key() - 1] = it.value();
    // Replacements are made before the cut, so with fields = 7 a replacement for field 12 would be
    // lost.
    return QStringLiteral("MS2,") + f.mid(0, fields).join(QLatin1Char(','));
}
} // namespace

class TestMasterSlaveTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // Declared last so that it is also destroyed first: the page is built on raw pointers to the
    // map and the link.
    std::unique_ptr<StatusPage> page;

    // Builds the whole set anew, so a test may call it again to get other firmware or per-cell
    // currents in place of what init() made.
    void makePage(const QString& firmware, bool perCellCurrents)
    {
        // The old page has to go before the map and the link it points to are replaced.
        page.reset();
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,") + firmware;
        page = std::make_unique<StatusPage>(map.get(), link.get(), nullptr);
        page->slotReceivedVersionString(link->versionSentence);
        // Sent after the version sentence, since the master/slave tab joins the bar only once the
        // version has shown a unit that has it.
        page->slotConfigParamUpdate(0x1600, kMasterSlaveBits | (perCellCurrents ? kPerCellCurrentsBit : 0));
        QVERIFY(page->masterSlaveActive);
        QCOMPARE(page->perCellCurrents, perCellCurrents);
    }

    // Dereferences the item without a check, so row must be 0 to 31 and column 0 to 20. Cells
    // without data still hold an item, with empty text.
    QString cell(int row, int column) const { return page->masterSlaveTable->item(row, column)->text(); }
    QTableWidget* table() const { return page->masterSlaveTable; }

private slots:
    // Qt Test runs this before every data row too, so no row sees texts left behind by the one
    // before.
    void init() { makePage(QStringLiteral("2.1.0_Test11"), false); }

    void cleanup()
    {
        // Same order as in makePage: the page goes first, then what it points to.
        page.reset();
        link.reset();
        map.reset();
    }

    void header()
    {
        QCOMPARE(table()->rowCount(), 32);
        QCOMPARE(table()->columnCount(), 21);
        QCOMPARE(table()->horizontalHeaderItem(12)->text(), QStringLiteral("Min Bal"));
        QCOMPARE(table()->item(5, 12)->toolTip(), QStringLiteral("Maximum cell balancing rate"));
        QCOMPARE(table()->horizontalHeaderItem(19)->text(), QStringLiteral("Max Bal Curr"));
        QCOMPARE(table()->item(31, 19)->toolTip(), QStringLiteral("Minimum cell balancing current"));
        // The rows exist from the start but stay hidden until a record tells how many units there
        // are.
        for (int row = 0; row < 32; ++row)
            QVERIFY(table()->isRowHidden(row));
    }

    // Each row replaces one field and names the column where it must appear. From field 5 on the
    // column is the field number minus 3; fields 3 and 4 are swapped, with the serial in column 0
    // and the role in column 1.
    void fullRecord_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        const QString deg = QString::fromUtf8(" \u00B0C");
        QTest::newRow("role 1 is master") << 3 << "1" << 1 << "Master";
        QTest::newRow("role 2 is slave") << 3 << "2" << 1 << "Slave";
        QTest::newRow("serial in decimal") << 4 << "12345" << 0 << "74565";
        QTest::newRow("id base in upper hex") << 5 << "1b4" << 2 << "0x1B4";
        QTest::newRow("string") << 6 << "A" << 3 << "10";
        QTest::newRow("contactor on") << 7 << "1" << 4 << "On";
        QTest::newRow("contactor off") << 7 << "0" << 4 << "Off";
        QTest::newRow("total volts") << 8 << "1234" << 5 << "46.60 V";
        // A raw 0 shows as 0.00 V without the 2.00 V offset. Other values get it: 9B is 155, and
        // 1.55 + 2.00 gives 3.55 V.
        QTest::newRow("min volt 0") << 9 << "0" << 6 << "0.00 V";
        QTest::newRow("min volt 9B") << 9 << "9B" << 6 << "3.55 V";
        QTest::newRow("avg volt") << 11 << "7D" << 8 << "3.25 V";
        // Temperatures are sent 100 degrees too high: 5A is 90, and 90 - 100 gives -10.
        QTest::newRow("min temp 5A") << 12 << "5A" << 9 << QStringLiteral("-10") + deg;
        QTest::newRow("avg temp 5A") << 14 << "5A" << 11 << QStringLiteral("-10") + deg;
        // The rate is a share of 255, rounded to whole percent: 80 is 128, and 128 / 255 gives 50
        // %.
        QTest::newRow("rate FF") << 15 << "FF" << 12 << "100 %";
        QTest::newRow("rate 80") << 15 << "80" << 12 << "50 %";
        QTest::newRow("ext temp") << 20 << "7D" << 17 << QStringLiteral("25") + deg;
        // Hundredths of an ampere: 96 is 150, so 1.5 A. In the next row 3039 is 12345, or 123.45
        // A, which is cut to three digits.
        QTest::newRow("balancing current") << 21 << "96" << 18 << "1.5 A";
        QTest::newRow("large current, 3 digits") << 23 << "3039" << 20 << "123 A";
        // Unreadable text is taken as 0 and still gets the temperature offset, hence -100 and not
        // an empty cell.
        QTest::newRow("not a number counts as 0") << 12 << "zz" << 9 << QStringLiteral("-100") + deg;
    }

    void fullRecord()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(int, column);
        page->processSentence(record({{field, value}}));
        QTEST(cell(1, column), "text");
        // The record names row 1, so the row above it must stay untouched.
        QVERIFY(cell(0, column).isEmpty());
    }

    void scibCellOffset()
    {
        makePage(QStringLiteral("2.1.0_SCiB"), false);
        // The same 9B gives 3.55 V on other firmware; here the offset is 1.00 V, so 1.55 + 1.00
        // gives 2.55 V.
        page->processSentence(record({{9, "9B"}}));
        QCOMPARE(cell(1, 6), QStringLiteral("2.55 V"));
    }

    void countShowsRows()
    {
        page->processSentence(record({{1, "3"}, {2, "1"}, {3, "1"}}));
        // A single record is enough to show the rows of all three units, although it fills only
        // row 1.
        for (int row = 0; row < 32; ++row)
            QCOMPARE(table()->isRowHidden(row), row >= 3);
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
    }

    void boundsFromTheWire_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("shownRows");
        // Counts and rows are hexadecimal: "21" is 33 and is cut to 32, while row "20" is 32, one
        // past the last index.
        QTest::newRow("33 units: all 32 rows") << "21"
                                               << "0" << 32;
        QTest::newRow("huge count") << "FFFFFFFF"
                                    << "0" << 32;
        QTest::newRow("row 32 writes nothing") << "5"
                                               << "20" << 5;
        QTest::newRow("row FFFFFFFF writes nothing") << "5"
                                                     << "FFFFFFFF" << 5;
        QTest::newRow("row 31 is the last") << "20"
                                            << "1F" << 32;
    }

    // Count and row come from the wire and must stay inside the 32-row table.
    void boundsFromTheWire()
    {
        QFETCH(QString, count);
        QFETCH(QString, row);
        page->processSentence(record({{1, count}, {2, row}, {3, "1"}}));
        // Role 1 is written as "Master", so counting that text over the whole table also catches a
        // record that landed in a wrong row.
        int shown = 0;
        int masters = 0;
        for (int r = 0; r < 32; ++r) {
            shown += !table()->isRowHidden(r);
            masters += cell(r, 1) == QLatin1String("Master");
        }
        QTEST(shown, "shownRows");
        bool ok = false;
        // Parsed unsigned, so FFFFFFFF becomes 4294967295 and fails the test against 32; as a
        // signed -1 it would pass as a small index.
        const uint32_t index = row.toUInt(&ok, 16);
        QCOMPARE(masters, index < 32 ? 1 : 0);
        if (index < 32)
            QCOMPARE(cell(int(index), 1), QStringLiteral("Master"));
    }

    void shortThenFull_data()
    {
        QTest::addColumn<bool>("perCellCurrents");
        QTest::newRow("without per-cell currents") << false;
        QTest::newRow("with per-cell currents") << true;
    }

    // A short record hides the measurement columns but keeps their texts; the next full record
    // brings back every column this unit uses.
    void shortThenFull()
    {
        QFETCH(bool, perCellCurrents);
        makePage(QStringLiteral("2.1.0_Test11"), perCellCurrents);
        // Puts a recognisable -10 into column 9, to be looked for again while that column is
        // hidden.
        page->processSentence(record({{12, "5A"}}));
        // Seven fields end with the contactor state, column 4, so columns 5 to 20 have no data.
        // The role is still taken from the short record.
        page->processSentence(record({{3, "1"}}, 7));
        for (int col = 5; col <= 20; ++col)
            QVERIFY(table()->isColumnHidden(col));
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
        QCOMPARE(cell(1, 9), QString::fromUtf8("-10 \u00B0C"));
        page->processSentence(record());
        for (int col = 0; col <= 14; ++col)
            QVERIFY(!table()->isColumnHidden(col));
        // Columns 15 to 20 come back only on units with per-cell currents; a full record alone
        // does not show them.
        for (int col = 15; col <= 20; ++col)
            QCOMPARE(table()->isColumnHidden(col), !perCellCurrents);
    }

    // The data is eight bytes in hex: kind, four bytes of number with the lowest first, state,
    // role, and one more. In 012A000000020300 the kind is 1, the number 2A 00 00 00 is 42, the
    // state 2 and the role 3.
    void keepAlive_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("role");
        QTest::newRow("42, common bus fail, config err & master") << QString(kKeepAlive) + "012A000000020300"
                                                                  << "42"
                                                                  << "Common bus fail"
                                                                  << "Config err & BMS master";
        // Bytes 01 02 03 04 read lowest first make 0x04030201, which is 67305985.
        QTest::newRow("little endian number") << QString(kKeepAlive) + "0101020304000000"
                                              << "67305985"
                                              << "Network OK"
                                              << "BMS slave";
        // The number is taken over even when state and role, both 9 here, have no text.
        QTest::newRow("unknown state and role keep their labels") << QString(kKeepAlive) + "0107000000090900"
                                                                  << "7"
                                                                  << "old state"
                                                                  << "old role";
        QTest::newRow("kind 2 is ignored") << QString(kKeepAlive) + "022A000000020300"
                                           << "old"
                                           << "old state"
                                           << "old role";
        // The data is complete here; the length field alone makes the page drop the sentence.
        QTest::newRow("length 7 is ignored") << "CN1,19B4FFFF,1,0,7,012A000000020300"
                                             << "old"
                                             << "old state"
                                             << "old role";
        QTest::newRow("too few fields") << "CN1,19B4FFFF,1,0,8"
                                        << "old"
                                        << "old state"
                                        << "old role";
        QTest::newRow("another identifier") << "CN1,19B4FFFE,1,0,8,012A000000020300"
                                            << "old"
                                            << "old state"
                                            << "old role";
        QTest::newRow("short data reads as 0") << QString(kKeepAlive) + "012A"
                                               << "42"
                                               << "Network OK"
                                               << "BMS slave";
    }

    void keepAlive()
    {
        QFETCH(QString, sentence);
        // Placeholder texts tell a label that was left alone from one that was blanked.
        page->statusNumberLabel->setText(QStringLiteral("old"));
        page->networkStateLabel->setText(QStringLiteral("old state"));
        page->bmsRoleLabel->setText(QStringLiteral("old role"));
        page->processSentence(sentence);
        QTEST(page->statusNumberLabel->text(), "number");
        QTEST(page->networkStateLabel->text(), "state");
        QTEST(page->bmsRoleLabel->text(), "role");
    }

    void keepAliveIdentifierFromParameter()
    {
        // The number is padded to eight upper-case hex digits before it is compared, so 0x1abc
        // matches 00001ABC.
        page->slotConfigParamUpdate(0x1E00, 0x1abc);
        page->processSentence(QStringLiteral("CN1,00001ABC,1,0,8,012A000000020300"));
        QCOMPARE(page->statusNumberLabel->text(), QStringLiteral("42"));
    }

    void nothingWhileInactive()
    {
        // Turns off what makePage turned on. Both kinds of sentence must then be dropped, although
        // they are well formed.
        page->slotConfigParamUpdate(0x1600, 0);
        QVERIFY(!page->masterSlaveActive);
        page->processSentence(record({{3, "1"}}));
        page->processSentence(QString(kKeepAlive) + "012A000000020300");
        QVERIFY(cell(1, 1).isEmpty());
        QVERIFY(page->statusNumberLabel->text().isEmpty());
    }

    // With a timeout of 10 the table blanks on the 15th tick after the last record.
    void blanking()
    {
        page->slotConfigParamUpdate(0x111, 10);
        page->processSentence(record({{3, "1"}}));
        page->processSentence(QString(kKeepAlive) + "012A000000020300");
        // The limit is the parameter plus 5, so 15 ticks for 10. Calling the slot directly makes
        // the count exact, with no waiting for the timer.
        for (int i = 0; i < 14; ++i)
            page->slotMasterSlaveTimerTimeoutEvent();
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
        page->processSentence(record({{3, "1"}})); // restarts the table's count only
        // The 15th tick for the labels, but the first for the table since its new record.
        page->slotMasterSlaveTimerTimeoutEvent();
        QVERIFY(page->statusNumberLabel->text().isEmpty());
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
        // Brings the table's own count to 15.
        for (int i = 0; i < 14; ++i)
            page->slotMasterSlaveTimerTimeoutEvent();
        QVERIFY(cell(1, 1).isEmpty());
        QVERIFY(table()->isRowHidden(0));
    }

    // A lost link empties the tab at once, however long the watch's time-out; the watch goes
    // on and blanks what the next link brings.
    void linkLossEmptiesTheTab()
    {
        // 605 ticks would be needed to blank by time-out, so whatever empties below is the work of
        // the link loss.
        page->slotConfigParamUpdate(0x111, 600);
        page->connectionStateChanged(true);
        page->processSentence(record({{3, "1"}}));
        page->processSentence(QString(kKeepAlive) + "012A000000020300");
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
        page->connectionStateChanged(false);
        for (int row = 0; row < 32; ++row) {
            QVERIFY(table()->isRowHidden(row));
            for (int col = 0; col < 21; ++col)
                QVERIFY(cell(row, col).isEmpty());
        }
        for (QLabel* label : {page->statusNumberLabel, page->networkStateLabel, page->bmsRoleLabel})
            QVERIFY(label->text().isEmpty());
        QVERIFY(page->masterSlaveTimer->isActive());

        // Shortens the limit to 5 ticks. Neither the version nor 0x1600 is sent again: monitoring
        // stays switched on across the link loss.
        page->slotConfigParamUpdate(0x111, 0);
        page->connectionStateChanged(true);
        page->processSentence(record({{3, "1"}}));
        page->processSentence(QString(kKeepAlive) + "012A000000020300");
        QCOMPARE(cell(1, 1), QStringLiteral("Master"));
        QCOMPARE(page->networkStateLabel->text(), QStringLiteral("Common bus fail"));
        for (int i = 0; i < 5; ++i)
            page->slotMasterSlaveTimerTimeoutEvent();
        QVERIFY(cell(1, 1).isEmpty());
        QVERIFY(page->networkStateLabel->text().isEmpty());
    }

    // What the simulated master sends by itself fills the table and the status line.
    void simulatedNetwork()
    {
        // Per-cell currents are needed for column 20 to be visible below.
        makePage(QStringLiteral("2.1.0_Test11"), true);
        CellsAndNetwork::Options options;
        options.masterSlave = true;
        options.networkUnits = 3;
        for (const QString& sentence : CellsAndNetwork(options).unsolicited(65000))
            page->processSentence(sentence);
        for (int row = 0; row < 32; ++row)
            QCOMPARE(table()->isRowHidden(row), row >= 3);
        QCOMPARE(cell(0, 1), QStringLiteral("Master"));
        QCOMPARE(cell(2, 1), QStringLiteral("Slave"));
        QVERIFY(cell(2, 6).endsWith(QLatin1String(" V")));
        QVERIFY(cell(2, 20).endsWith(QLatin1String(" A")));
        QVERIFY(!table()->isColumnHidden(20));
        // The number shown is a thousandth of the 65000 passed to unsolicited().
        QCOMPARE(page->statusNumberLabel->text(), QStringLiteral("65"));
        QCOMPARE(page->networkStateLabel->text(), QStringLiteral("Network OK"));
        QCOMPARE(page->bmsRoleLabel->text(), QStringLiteral("BMS master"));
        // VOSK_SHOT=<file.png> saves a picture of the filled tab.
        if (!qEnvironmentVariableIsEmpty("VOSK_SHOT")) {
            page->resize(1400, 500);
            page->show();
            page->tabWidget->setCurrentWidget(page->masterSlaveTab);
            // Lets the event loop run, so that the window is laid out and painted before it is
            // grabbed.
            QTest::qWait(100);
            page->grab().save(qEnvironmentVariable("VOSK_SHOT"));
        }
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
VOSK_TEST_MAIN(TestMasterSlaveTab)
#include "tst_masterslavetab.moc"
