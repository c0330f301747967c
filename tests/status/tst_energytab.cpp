/*
 * Exercises the tab with the pack's electrical, charge and energy values, along with the
 * LiveUnitModel that can feed it. The first tests dispatch raw sentences and read the label beside
 * a caption, or set a firmware version and check which rows remain. One test then joins model,
 * simulated unit, transport and page, so a value travels from the pack through a poll and a
 * sentence to its label. The remaining tests drive the model alone through a charging cycle and
 * call its parameter handler directly.
 */
#include "../link/LinkTestHelpers.h"
#include "TestSupport.h"
#include "bms/LiveUnitModel.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "widgets/myTabWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <memory>

class TestEnergyTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    std::unique_ptr<Communicator> link;
    // Destroyed before the map and the link, whose raw pointers it was given.
    std::unique_ptr<StatusPage> page;

    // Without an argument the page gets a disconnected link of its own, with a fixed firmware
    // version. A transport passed in is used as it is and not stored in the link member, so this
    // class does not delete it, and the caller must drop the page before the transport goes.
    void makePage(Communicator* transport = nullptr)
    {
        // Must come before the new map, because the assignment destroys the one the old page still
        // points to.
        page.reset();
        map = std::make_unique<CSntcMap>();
        if (!transport) {
            link = std::make_unique<Communicator>();
            link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,2.1.2_RC15");
            transport = link.get();
        }
        page = std::make_unique<StatusPage>(map.get(), transport, nullptr);
    }

    QWidget* energyTab() const { return page->tabWidget->widget(2); }
    QGridLayout* grid() const { return energyTab()->findChild<QGridLayout*>(); }
    QLabel* cell(int row, int column) const
    {
        // itemAtPosition() returns null for an empty grid cell, and the cast returns null for a
        // widget that is no label, so callers get either a label or null.
        QLayoutItem* item = grid()->itemAtPosition(row, column);
        return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    }
    // The value label of the row whose caption is the text.
    QLabel* value(const QString& caption) const
    {
        for (int row = 0; row < grid()->rowCount(); ++row)
            if (cell(row, 0) && cell(row, 0)->text() == caption)
                return cell(row, 1);
        // Reached when no row has this caption. rowsShowTheirFields() checks for it; the other
        // callers rely on the caption being there.
        return nullptr;
    }

private slots:
    void init() { makePage(); }

    void cleanup()
    {
        page.reset();
        link.reset();
        map.reset();
    }

    void rowsShowTheirFields_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // The markers stand for the voltage, the current and the "Current H" field; the fields in
        // between are the same for all rows. The multi-argument arg() fills the three in one pass.
        const QString cv1 = QStringLiteral("CV1,%1,%2,08C8,0826,07FF,063E,0555,0111,07FF,%3");
        // Hundredths of a volt: hex 3408 is 13320, so 133.20 V.
        QTest::newRow("voltage") << cv1.arg("3408", "00FA", "00FA") << "Voltage:"
                                 << "133.20 V";
        // Tenths of an ampere: hex 00FA is 250, so 25.0 A.
        QTest::newRow("current") << cv1.arg("3408", "00FA", "00FA") << "Current:"
                                 << "25.0 A";
        // The current is a signed 16-bit value: FE0C is 65036 - 65536 = -500, so -50.0 A.
        QTest::newRow("negative current") << cv1.arg("3408", "FE0C", "00FA") << "Current:"
                                          << "-50.0 A";
        // The same FE0C in the voltage field is unsigned: 65036 hundredths, so 650.36 V. Reading
        // both fields with one signed conversion would break this row.
        QTest::newRow("high digit voltage stays positive") << cv1.arg("FE0C", "00FA", "00FA") << "Voltage:"
                                                           << "650.36 V";
        // Raw converter values are shown in decimal without scaling: 08C8 is 2248 and 063E, three
        // fields later, is 1598.
        QTest::newRow("ADC0") << cv1.arg("3408", "00FA", "00FA") << "ADC0:"
                              << "2248 ADC";
        QTest::newRow("ADC3") << cv1.arg("3408", "00FA", "00FA") << "ADC3:"
                              << "1598 ADC";
        // The expected text ends in a space: this row has no unit, but the gap before one is still
        // written.
        QTest::newRow("Coef L") << cv1.arg("3408", "00FA", "00FA") << "Coef L:"
                                << "1365 ";
        QTest::newRow("Reference H") << cv1.arg("3408", "00FA", "00FA") << "Reference H:"
                                     << "2047 ADC";
        // Signed tenths like the main current: FF38 is -200, so -20.0 A.
        QTest::newRow("Current H") << cv1.arg("3408", "00FA", "FF38") << "Current H:"
                                   << "-20.0 A";
        const QString bc1 = QStringLiteral("BC1,%1,0002BF20,0F46,2616");
        // Charge is a 32-bit count of coulombs: 000112E9 is 70377.
        QTest::newRow("charge") << bc1.arg("000112E9") << "Battery Charge:"
                                << "70377 C";
        // The charge is signed over its full 32 bits: FFFFFF9C is -100.
        QTest::newRow("negative charge") << bc1.arg("FFFFFF9C") << "Battery Charge:"
                                         << "-100 C";
        QTest::newRow("capacity") << bc1.arg("000112E9") << "Capacity:"
                                  << "180000 C";
        // Both percentages are hundredths: 0F46 is 3910, so 39.10 %, and 2616 is 9750, so 97.50 %.
        QTest::newRow("SoC") << bc1.arg("000112E9") << "SoC:"
                             << "39.10 %";
        QTest::newRow("SoH") << bc1.arg("000112E9") << "SoH:"
                             << "97.50 %";
        // The four energies tested are fields 5, 6, 9 and 10 after the name, in whole watt-hours:
        // 146E is 5230, 12D3 is 4819, 125E is 4702 and 15EA is 5610.
        const QString dt1 = QStringLiteral("DT1,0000,00000000,FFFF,FFFFFFFF,0000146E,000012D3,0672,00004E20,"
                                           "0000125E,000015EA,FFFF,FFFFFFFF");
        QTest::newRow("last charge") << dt1 << "Last Charge Energy:"
                                     << "5230 Wh";
        QTest::newRow("last discharge") << dt1 << "Last Discharge Energy:"
                                        << "4819 Wh";
        QTest::newRow("average discharge") << dt1 << "Average Discharge Energy:"
                                           << "4702 Wh";
        QTest::newRow("max discharge") << dt1 << "Max Discharge Energy:"
                                       << "5610 Wh";
    }

    void rowsShowTheirFields()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, caption);
        // The label is looked up before the dispatch, so a missing caption fails by name and not
        // as a wrong value.
        QLabel* label = value(caption);
        QVERIFY2(label, qPrintable(caption));
        map->dispatch(sentence);
        QTEST(label->text(), "expected");
    }

    // A short "DT1" updates only the rows whose fields it carries.
    void shortSentenceLeavesOtherRows()
    {
        // A full sentence comes first, so that the rows left out by the short one hold known
        // values that could be lost.
        map->dispatch(QStringLiteral("DT1,0000,00000000,FFFF,FFFFFFFF,0000146E,000012D3,0672,00004E20,0000125E,"
                                     "000015EA,FFFF,FFFFFFFF"));
        // Six fields only: 64 is 100 Wh and 32 is 50 Wh. The average and maximum lie beyond its
        // end and must keep 4702 and 5610, neither blanked nor set to zero.
        map->dispatch(QStringLiteral("DT1,0000,00000000,FFFF,FFFFFFFF,00000064,00000032"));
        QCOMPARE(value("Last Charge Energy:")->text(), QStringLiteral("100 Wh"));
        QCOMPARE(value("Last Discharge Energy:")->text(), QStringLiteral("50 Wh"));
        QCOMPARE(value("Average Discharge Energy:")->text(), QStringLiteral("4702 Wh"));
        QCOMPARE(value("Max Discharge Energy:")->text(), QStringLiteral("5610 Wh"));
    }

    void versionGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("hidden"); // captions; every other row shows
        const QStringList newer{"Average Discharge Energy:", "Max Discharge Energy:"};
        // On the 2.1 line the 2.0.20_RC1 gate sits 0.0.83 higher, at 2.1.3_RC1.
        QTest::newRow("2.1.3_RC1") << "2.1.3_RC1" << QStringList();
        // This pair brackets the gate of the SoH row: RC15 shows it and RC14 does not. The 2.0
        // line never reaches that gate, so 2.0.20_RC1 hides SoH although it already shows the two
        // newer energy rows.
        QTest::newRow("2.1.2_RC15") << "2.1.2_RC15" << newer;
        QTest::newRow("2.1.2_RC14") << "2.1.2_RC14" << (QStringList{"SoH:"} + newer);
        QTest::newRow("2.0.20_RC1") << "2.0.20_RC1" << QStringList{"SoH:"};
        QTest::newRow("2.0.19_RC9") << "2.0.19_RC9" << (QStringList{"SoH:"} + newer);
        QTest::newRow("2.0.0") << "2.0.0" << (QStringList{"SoH:"} + newer);
        // The star means that all rows are hidden, as no row accepts firmware below 2.0.0.
        QTest::newRow("below 2.0.0") << "1.9.9" << QStringList{"*"};
    }

    // Caption and value of a row show and hide together, by the row's minimum firmware.
    void versionGates()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, hidden);
        page->updateVersionVisibility(firmware);
        int rows = 0;
        for (int row = 0; row < 18; ++row) {
            QLabel* caption = cell(row, 0);
            QLabel* label = cell(row, 1);
            QVERIFY(caption && label);
            const bool shown = !hidden.contains(QStringLiteral("*")) && !hidden.contains(caption->text());
            // The page is never shown here, so isVisible() would be false throughout.
            // isVisibleTo() asks whether the label would appear once the tab does, which leaves
            // just the effect of the gate.
            QVERIFY2(caption->isVisibleTo(energyTab()) == shown, qPrintable(caption->text()));
            QVERIFY2(label->isVisibleTo(energyTab()) == shown, qPrintable(caption->text()));
            ++rows;
        }
        QCOMPARE(rows, 18);
        // The rows stay packed at the top.
        QCOMPARE(grid()->rowStretch(18), 1);
    }

    // The live unit: the values of the simulated pack reach the tab through the poll.
    void liveUnitFillsTheTab()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        // Created before the transport and destroyed after it, so the short waits hold for the
        // whole life of the link.
        TimingOverride timing(t);
        LiveUnitModel pack(2, 16);
        // The pack is frozen and moved by hand, because the labels are compared with packCurrent()
        // and stateOfCharge() some time after the poll.
        pack.setFrozen(true);
        pack.setStateOfCharge(0.6);
        pack.setStage(LiveUnitModel::Disconnected);
        pack.advance(30.0); // driving: the pack is discharged
        BmsSimulator unit;
        pack.install(unit);
        QVERIFY(unit.start());
        auto* transport = new SimPortCommunicator({unit.slavePath()});
        WorkerHarness worker(transport);
        makePage(transport);
        // The page is the context object, so the connection ends when the page is destroyed. One
        // signal may stand for several waiting sentences, so the loop takes them until none is
        // left.
        connect(transport, &CommunicatorBase::sigReceivedSentence, page.get(), [&] {
            QString s;
            while (transport->takeSentence(s))
                map->dispatch(s);
        });
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        // There is no main dialog here to report the link, so the test tells the page itself once
        // the transport is connected.
        page->connectionStateChanged(true);

        QTRY_VERIFY_WITH_TIMEOUT(!value("Current:")->text().isEmpty(), 5000);
        QVERIFY(pack.packCurrent() < -5.0);
        // The current travels in tenths of an ampere, so the model's value is rounded to one
        // decimal before it is formatted for comparison.
        QCOMPARE(value("Current:")->text(), QString::number(std::round(pack.packCurrent() * 10) / 10, 'f', 1) + " A");
        QTRY_COMPARE(value("Capacity:")->text(), QStringLiteral("180000 C"));
        QTRY_VERIFY(value("SoC:")->text().endsWith(" %"));
        const double soc = value("SoC:")->text().chopped(2).toDouble();
        // The sentence carries hundredths of a percent, so rounding alone can be off by up to
        // 0.005; the limit of 0.006 leaves a little over for floating-point error.
        QVERIFY2(std::abs(soc - pack.stateOfCharge() * 100) < 0.006, qPrintable(value("SoC:")->text()));
        QTRY_VERIFY(value("Last Charge Energy:")->text().endsWith(" Wh"));
        page->connectionStateChanged(false);
        // The page holds a raw pointer to the transport, and cleanup() would come only after the
        // local objects of this test are gone.
        page.reset();
    }

    // Driven down, the pack goes to the charger, charges, balances, finishes and is driven
    // again, with voltages and temperatures in their ranges and every sentence whole.
    void packGoesThroughACycle()
    {
        LiveUnitModel pack(3, 12);
        pack.setFrozen(true);
        pack.setStateOfCharge(0.30);
        QList<LiveUnitModel::Stage> stages{pack.stage()};
        bool balanced = false;
        // The extremes start outside any plausible reading, so the first cell examined replaces
        // them.
        double coldest = 1000, hottest = -1000, lowest = 10, highest = 0;
        // The loop ends at the sixth stage, the return to Disconnected. The limit of 40000 steps
        // of 5 s, about 55 hours of pack time, only keeps a stuck model from looping forever; the
        // stage list then comes out short and the comparison fails.
        for (int step = 0; step < 40000 && stages.size() < 6; ++step) {
            pack.advance(5.0);
            // A stage is recorded only when it changes, and it is sampled once per 5 s step, so
            // the list shows the order of stages and not their length.
            if (pack.stage() != stages.last())
                stages << pack.stage();
            for (int s = 0; s < pack.stringCount(); ++s) {
                for (int c = 0; c < pack.cellsInString(s); ++c) {
                    balanced = balanced || pack.cellBalancingRate(s, c) > 0;
                    coldest = std::min(coldest, pack.cellTemperature(s, c));
                    hottest = std::max(hottest, pack.cellTemperature(s, c));
                    lowest = std::min(lowest, pack.cellVoltage(s, c));
                    highest = std::max(highest, pack.cellVoltage(s, c));
                }
            }
        }
        QCOMPARE(stages, (QList<LiveUnitModel::Stage>{LiveUnitModel::Disconnected, LiveUnitModel::PreCharging,
                                                      LiveUnitModel::MainCharging, LiveUnitModel::Balancing,
                                                      LiveUnitModel::Finished, LiveUnitModel::Disconnected}));
        QVERIFY(balanced);
        QVERIFY2(coldest > 15 && hottest < 50, qPrintable(QStringLiteral("%1..%2").arg(coldest).arg(hottest)));
        QVERIFY2(lowest > 3.0 && highest < 4.25, qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));

        // The counts leave out the sentence name. A name missing from this table looks up as 0, so
        // a status sentence that carries fields fails until its count is added here.
        const QHash<QString, int> fieldCounts{{"ST1", 8},  {"IN1", 1}, {"OT1", 3}, {"CS1", 6}, {"BV1", 5},
                                              {"CV1", 10}, {"BC1", 4}, {"BT1", 4}, {"BT3", 4}, {"DT1", 12},
                                              {"CG1", 66}, {"BB1", 6}, {"BB3", 4}, {"TD1", 8}};
        for (const QString& name : LiveUnitModel::statusSentenceNames()) {
            const QStringList fields = pack.sentence(name).split(QLatin1Char(','));
            QCOMPARE(fields.at(0), name);
            QCOMPARE(fields.size() - 1, fieldCounts.value(name));
            // An empty field would still be counted, so a sentence with a gap such as ",," passes
            // the size check and is caught here.
            for (const QString& f : fields.mid(1))
                QVERIFY2(!f.isEmpty(), qPrintable(pack.sentence(name)));
        }
        QCOMPARE(pack.sentence("RS2"), QStringLiteral("RS2,00"));
        QVERIFY(pack.sentence("XX1").isEmpty());
    }

    // The parameters the status page depends on answer with the width of their identifier.
    void parametersAnswerConsistently_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("reply");
        // Replies are padded to a fixed width per parameter, of two, four or eight hex digits, so
        // a zero in 0x1600 comes back as eight digits.
        QTest::newRow("0x0010") << "CF2,0010,?"
                                << "CF2,0010,0A";
        QTest::newRow("0x0013") << "CF2,0013,?"
                                << "CF2,0013,02";
        QTest::newRow("0x0100") << "CF2,0100,?"
                                << "CF2,0100,0020";
        QTest::newRow("0x0111") << "CF2,0111,?"
                                << "CF2,0111,0032";
        QTest::newRow("0x1600") << "CF2,1600,?"
                                << "CF2,1600,00000000";
        QTest::newRow("0x1800") << "CF2,1800,?"
                                << "CF2,1800,00";
        QTest::newRow("0x1E00") << "CF2,1E00,?"
                                << "CF2,1E00,19B4FFFF";
        QTest::newRow("0x0800") << "CF2,0800,?"
                                << "CF2,0800,04";
        QTest::newRow("0x080F") << "CF2,080F,?"
                                << "CF2,080F,00";
        QTest::newRow("write is echoed") << "CF2,1800,05"
                                         << "CF2,1800,05";
        // Parameter 0x0010 is two digits wide, so of 1FF only the low byte FF is kept, and the
        // reply reports the value as stored.
        QTest::newRow("write is cut to the width") << "CF2,0010,1FF"
                                                   << "CF2,0010,FF";
    }

    void parametersAnswerConsistently()
    {
        QFETCH(QString, query);
        LiveUnitModel pack(2, 16);
        BmsSimConfig config;
        config.loginLevel = 1; // the unit takes writes only while logged in
        BmsSimulator unit(config);
        // install() gives the unit the model's handlers, so it has to run before the CF2 handler
        // is fetched below.
        pack.install(unit);
        QVERIFY(unit.start());
        const QStringList fields = query.split(QLatin1Char(',')).mid(1);
        // The handler is called directly, with no serial link between. It takes the fields without
        // the sentence name, so "CF2,0010,?" is passed on as "0010" and "?".
        const QStringList replies = unit.handler(QStringLiteral("CF2"))(unit.unit(), fields);
        QCOMPARE(replies.size(), 1);
        QTEST(replies.at(0), "reply");
    }
};

VOSK_TEST_MAIN(TestEnergyTab)
#include "tst_energytab.moc"
