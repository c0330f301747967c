/*
 * Checks the General tab of StatusPage by feeding it protocol sentences and reading back the text
 * and visibility of its rows. Sentences go through a CSntcMap, which passes their fields to the
 * page's Param bindings, and the helpers find a row by its binding name plus an index for repeated
 * names. Version strings and one configuration parameter decide which rows and sections are
 * visible. The page works on raw pointers to the map and the communicator, so it has to be
 * destroyed before either of them. The last test replaces hand-written sentences with a simulated
 * unit that is polled over a real transport.
 */
#include "../link/LinkTestHelpers.h"
#include "TestSupport.h"
#include "bms/LiveUnitModel.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/Param.h"
#include "status/StatusPage.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/WidgetFold.h"
#include "widgets/myTabWidget.h"

#include <QGroupBox>
#include <QLabel>
#include <memory>

// Members are destroyed in reverse order of declaration, so page goes first, then link, then map.
// Keep page declared last, because it was built from raw pointers to the other two.
class TestGeneralTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSntcMap> map;
    // In the live test the page runs on another transport, and this object from init() stays alive
    // unused until cleanup().
    std::unique_ptr<Communicator> link;
    std::unique_ptr<StatusPage> page;

    // Drops the old page before the map and link it points to are replaced. The version sentence
    // is set before the page is constructed, so the firmware is already on the link when the
    // constructor runs. Calling it again within a test is fine and gives a fresh page with empty
    // rows.
    void makePage(const QString& firmware = QStringLiteral("2.0.19_RC9"))
    {
        page.reset();
        map = std::make_unique<CSntcMap>();
        link = std::make_unique<Communicator>();
        link->versionSentence = QStringLiteral("VR1,BMS2,0000ABCD,") + firmware;
        page = std::make_unique<StatusPage>(map.get(), link.get(), nullptr);
    }

    // The n-th binding of the General tab with the name; names repeat where the firmware
    // decides between two rows ("Last Error", "Power Reduction status").
    Param* binding(const QString& tag, int n = 0) const
    {
        // The && short-circuits, so n goes down only when the name matches. With n = 1 the first
        // match compares 1 with 0 and fails, leaving n at 0, and the second match is returned. The
        // result therefore depends on the order of page->bindings().
        for (Param* p : page->bindings())
            if (p->tag == tag && n-- == 0)
                return p;
        return nullptr;
    }
    // A missing row, or one whose widget is not a QLabel, gives a marker such as "<no row
    // Speed#0>" rather than an empty string. A failed comparison then names the row that was
    // looked up, and an absent row can't pass for an empty one.
    QString text(const QString& tag, int n = 0) const
    {
        Param* p = binding(tag, n);
        auto* label = p ? qobject_cast<QLabel*>(p->widget) : nullptr;
        return label ? label->text() : QStringLiteral("<no row %1#%2>").arg(tag).arg(n);
    }
    // The tests rely on General being the tab at index 0.
    QWidget* generalTab() const { return page->tabWidget->widget(0); }
    // isVisibleTo() tells whether the widget would be visible if the tab were, so the page never
    // has to be put on screen. It also takes in the parents between the widget and the tab, so a
    // row inside a hidden section counts as hidden. Null counts as not shown.
    bool shown(QWidget* w) const { return w && w->isVisibleTo(generalTab()); }
    // Takes "Last Error#1" as name and index. Without a "#" parts.value(1) is an empty string,
    // toInt() turns it into 0, and the first row of that name is meant. A name without a binding
    // returns false just like a hidden row, so the names in the hidden lists must match the tags
    // exactly, including spelling and line breaks.
    bool rowShown(const QString& tagAndIndex) const
    {
        const QStringList parts = tagAndIndex.split(QLatin1Char('#'));
        Param* p = binding(parts.at(0), parts.value(1).toInt());
        return p && shown(p->widget);
    }
    // Finds a section by the exact title of its group box, or returns null. shown() turns that
    // null into false, which is why versionGates() checks the pointer first.
    QWidget* fold(const QString& title) const
    {
        for (auto* f : generalTab()->findChildren<WidgetFold*>())
            if (f->box()->title() == title)
                return f;
        return nullptr;
    }
    // Captions are looked up by their displayed text. The first exact match wins.
    QLabel* caption(const QString& text) const
    {
        for (auto* l : generalTab()->findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    }

private slots:
    // Qt Test runs this before each data row too, so values and visibility from one row don't
    // reach the next. Tests that need other firmware build the page again.
    void init() { makePage(); }

    // The page goes before the objects it points to. gDistanceUnit is a global that outlives the
    // page, so it is cleared to keep one test's unit out of the next.
    void cleanup()
    {
        page.reset();
        link.reset();
        map.reset();
        gDistanceUnit.clear();
    }

    // Sentence fields are hexadecimal unless noted below, while the numbers in the row names are
    // decimal: "cells comm 39" sends 27 and "cells comm 47" sends 2F. A value with no text of its
    // own is expected as a plain decimal number, as with 16 there.
    void sentenceShowsText_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("row"); // binding name, "#n" for the n-th of that name
        QTest::addColumn<QString>("expected");
        // The placeholders stand for charging stage, last error, cell communication, protection
        // bits and power reduction bits, in that order. The fixed 00000E11 is the stage duration:
        // 3601 seconds, shown as 001:00:01.
        const QString st1 = QStringLiteral("ST1,%1,%2,00,00000E11,%3,%4,%5,00000000");
        QTest::newRow("protection none") << st1.arg("00", "00", "07", "0000", "00") << "Protection status2"
                                         << "OK";
        // 0011 sets bits 0 and 4. The same bits go to several rows that word them differently, so
        // "Protection status" says "Over-Heat" where "Protection status2" says "Cell Module
        // Over-Heat". Names are joined by a comma and a line break.
        QTest::newRow("protection to RC9") << st1.arg("00", "00", "07", "0011", "00") << "Protection status"
                                           << "Under-Voltage,\nOver-Heat";
        QTest::newRow("protection RC9") << st1.arg("00", "00", "07", "0011", "00") << "Protection status2"
                                        << "Under-Voltage,\nCell Module Over-Heat";
        // 2011 adds bit 13 to the two bits above, which gives the third name, "Pack
        // Under-Voltage".
        QTest::newRow("protection 2.0.21.2") << st1.arg("00", "00", "07", "2011", "00") << "Protection status3"
                                             << "Cell Under-Voltage,\nCell Module Over-Heat,\nPack Under-Voltage";
        QTest::newRow("protection charger") << st1.arg("00", "00", "07", "0400", "00") << "Protection status"
                                            << "Charger Connected";
        QTest::newRow("protection charger RC9") << st1.arg("00", "00", "07", "0400", "00") << "Protection status2"
                                                << "Charger connected";
        QTest::newRow("reduction none") << st1.arg("00", "00", "07", "0000", "00") << "Power Reduction status#1"
                                        << "OK";
        // 24 sets bits 2 and 5. The first row of this name is expected to show one text for them,
        // and the second row two.
        QTest::newRow("reduction old") << st1.arg("00", "00", "07", "0000", "24") << "Power Reduction status#0"
                                       << "Over-Heat";
        QTest::newRow("reduction new") << st1.arg("00", "00", "07", "0000", "24") << "Power Reduction status#1"
                                       << "Cell Module Over-Heat,\nCell Over-Heat";
        QTest::newRow("cells comm 0") << st1.arg("00", "00", "00", "0000", "00") << "Cells Communication"
                                      << "Error - no response";
        QTest::newRow("cells comm 5") << st1.arg("00", "00", "05", "0000", "00") << "Cells Communication"
                                      << "Partial data received";
        QTest::newRow("cells comm 7") << st1.arg("00", "00", "07", "0000", "00") << "Cells Communication"
                                      << "OK";
        QTest::newRow("cells comm 39") << st1.arg("00", "00", "27", "0000", "00") << "Cells Communication"
                                       << "OK";
        QTest::newRow("cells comm 47") << st1.arg("00", "00", "2F", "0000", "00") << "Cells Communication"
                                       << "Error - incorrect number of cells";
        QTest::newRow("cells comm 16") << st1.arg("00", "00", "10", "0000", "00") << "Cells Communication"
                                       << "16";
        QTest::newRow("stage") << st1.arg("04", "00", "07", "0000", "00") << "Charging Stage"
                               << "Balancing Stage";
        QTest::newRow("stage duration") << st1.arg("04", "00", "07", "0000", "00") << "Stage Duration"
                                        << "001:00:01";
        // 0A is error 10. The two rows spell the text differently, "occurred" and "occured", so a
        // changed spelling or a swapped index fails here.
        QTest::newRow("last error old") << st1.arg("00", "0A", "07", "0000", "00") << "Last Error#0"
                                        << "Protection event occurred";
        QTest::newRow("last error new") << st1.arg("00", "0A", "07", "0000", "00") << "Last Error#1"
                                        << "Protection event occured";
        QTest::newRow("last error 11 new") << st1.arg("00", "0B", "07", "0000", "00") << "Last Error#1"
                                           << "Charger Malfunction";
        // Error 11 has a text in the second row but not in the first, which falls back to the
        // number.
        QTest::newRow("last error 11 old") << st1.arg("00", "0B", "07", "0000", "00") << "Last Error#0"
                                           << "11";
        // One field feeds two rows: the connection row turns 03 into "Connected", and the count
        // row shows it as 3. With 11, which is 17, the connection row has no matching text and
        // shows the number as well.
        QTest::newRow("CS1 03 connection") << "CS1,03,00,0000,0000,0000,0000"
                                           << "Charger Connection"
                                           << "Connected";
        QTest::newRow("CS1 03 count") << "CS1,03,00,0000,0000,0000,0000"
                                      << "Number of connected charger"
                                      << "3";
        QTest::newRow("CS1 00") << "CS1,00,00,0000,0000,0000,0000"
                                << "Charger Connection"
                                << "Disconnected";
        QTest::newRow("CS1 17 connection") << "CS1,11,00,0000,0000,0000,0000"
                                           << "Charger Connection"
                                           << "17";
        QTest::newRow("CS1 17 count") << "CS1,11,00,0000,0000,0000,0000"
                                      << "Number of connected charger"
                                      << "17";
        // Voltages and currents in this sentence are in tenths: 05D5 is 1493, so 149.3 V. The
        // current is a signed 16-bit value, so FF9C is -100 and reads -10.0 A.
        QTest::newRow("CS1 set voltage") << "CS1,01,00,05D5,00FA,05A0,FF9C"
                                         << "Set Voltage"
                                         << "149.3 V";
        QTest::newRow("CS1 negative current") << "CS1,01,00,05D5,00FA,05A0,FF9C"
                                              << "Actual Current"
                                              << "-10.0 A";
        // 20 has just bit 5 set. It makes the ignition row active, while the mains row, which
        // follows another bit, stays inactive.
        QTest::newRow("IN1 ignition") << "IN1,20"
                                      << "Ignition Input"
                                      << "Active";
        QTest::newRow("IN1 mains") << "IN1,20"
                                   << "Mains Input"
                                   << "Inactive";
        QTest::newRow("OT1 charger") << "OT1,80,00,20"
                                     << "Charger Enable Output"
                                     << "ON";
        QTest::newRow("OT1 low battery") << "OT1,80,00,20"
                                         << "Low Voltage Indicator Output"
                                         << "ON";
        QTest::newRow("OT1 buzzer") << "OT1,80,00,20"
                                    << "Buzzer Output"
                                    << "OFF";
        // 96 is 150 hundredths on top of 2.00 V, hence 3.50 V. The total has no such offset: 2E7C
        // is 11900 hundredths, hence 119.00 V.
        QTest::newRow("max voltage") << "BV1,24,82,96,8C,2E7C"
                                     << "Max Voltage"
                                     << "3.50 V";
        QTest::newRow("total voltage") << "BV1,24,82,96,8C,2E7C"
                                       << "Total Voltage"
                                       << "119.00 V";
        // Temperatures are sent with 100 added, which keeps frost values positive: 82 is 130 and
        // gives 30 °C, and in the next row 5A is 90 and gives -10 °C.
        QTest::newRow("max temperature") << "BT1,24,78,82,7D"
                                         << "Max Cell Module\nTemperature"
                                         << "30 °C";
        QTest::newRow("frost") << "BT1,24,50,5A,55"
                               << "Max Temperature"
                               << "-10 °C";
        // 1388 is 5000 hundredths of a percent.
        QTest::newRow("soc") << "BC1,0001ADB0,0002BF20,1388,2616"
                             << "SOC"
                             << "50.00 %";
        // FE0C is -500 as a signed 16-bit value, in tenths of an ampere.
        QTest::newRow("current") << "CV1,2E7C,FE0C,0000,0000,0000,0000,0555,0111,07FF,FE0C"
                                 << "Current"
                                 << "-50.0 A";
        // Fields with all bits set mean there is no value, in the 16-bit consumption as well as
        // the 32-bit distance. The speed in the same sentence is still shown: 01C5 is 453 tenths.
        QTest::newRow("N/A consumption") << "DT1,01C5,00000FA0,FFFF,FFFFFFFF"
                                         << "Momentary Consumption"
                                         << "N/A";
        QTest::newRow("N/A distance left") << "DT1,01C5,00000FA0,FFFF,FFFFFFFF"
                                           << "Distance left"
                                           << "N/A";
        QTest::newRow("speed") << "DT1,01C5,00000FA0,FFFF,FFFFFFFF"
                               << "Speed"
                               << "45.3 km/h";
        QTest::newRow("consumption") << "DT1,01C5,00000FA0,0672,00004E20"
                                     << "Momentary Consumption"
                                     << "165.0 Wh/km";
        // The date and time fields here are decimal digits, but the last field is hexadecimal
        // seconds. In the uptime row 00015F91 is 90001 seconds, so the hours run past 24 and read
        // 025:00:01.
        QTest::newRow("time") << "TD1,2026,12,17,01,45,03,4,00000E10"
                              << "BMS Internal Time"
                              << "2026-12-17 01:45:03";
        QTest::newRow("uptime") << "TD1,2026,12,17,01,45,03,4,00015F91"
                                << "Uptime"
                                << "025:00:01";
    }

    // A sentence shows the row's text, by the value texts, bit names and units of the row.
    void sentenceShowsText()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, row);
        // Has to be set before the dispatch, since the expected texts contain the unit, as in
        // "km/h" and "Wh/km".
        gDistanceUnit = QStringLiteral("km");
        const QStringList parts = row.split(QLatin1Char('#'));
        map->dispatch(sentence);
        QTEST(text(parts.at(0), parts.value(1).toInt()), "expected");
    }

    // Pin rows of "ST1" read "Not mapped" while no pin of the unit carries their function.
    void unmappedPinRow()
    {
        map->dispatch(QStringLiteral("ST1,00,00,00,00000000,07,0000,00,00001004"));
        QCOMPARE(text(QStringLiteral("Battery Relay")), QStringLiteral("Not mapped"));
        QCOMPARE(text(QStringLiteral("Ignition buton")), QStringLiteral("Not mapped"));
    }

    // Max Voltage is hundredths above 2.00 V, or above 1.00 V on SCiB units.
    void scibMovesMaxVoltage()
    {
        page->processSentence(QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9_SCiB"));
        map->dispatch(QStringLiteral("BV1,24,82,96,8C,2E7C"));
        QCOMPARE(text(QStringLiteral("Max Voltage")), QStringLiteral("2.50 V"));
        page->processSentence(QStringLiteral("VR1,BMS2,0000ABCD,2.0.19_RC9"));
        map->dispatch(QStringLiteral("BV1,24,82,96,8C,2E7C"));
        QCOMPARE(text(QStringLiteral("Max Voltage")), QStringLiteral("3.50 V"));
    }

    // The row lists are samples: a row found in neither list is not checked for that firmware.
    // Folds are checked completely, so an empty hiddenFolds requires each section to be visible.
    void versionGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("shownRows");
        QTest::addColumn<QStringList>("hiddenRows");
        QTest::addColumn<QStringList>("hiddenFolds");
        const QStringList allFolds{"Time", "Input Pin Statuses", "Output Pin Statuses", "Battery Pack", "Vehicle"};
        QTest::newRow("2.0.16")
            << "2.0.16"
            << QStringList{"Protection status", "Power Reduction status#0", "Ignition Input", "Charger Enable Output",
                           "Last Error#0",      "Max Temperature",          "Speed"}
            << QStringList{"Protection status2",
                           "Protection status3",
                           "Power Reduction status#1",
                           "Fast Charge Btn",
                           "Heater Output#1",
                           "DC/DC Control",
                           "Last Error#1",
                           "Max Cell Module\nTemperature",
                           "Last Trip Average Consumption"}
            << QStringList();
        // In this variant "Fast Charge Btn" and the second heater row are shown, while "Ignition
        // Input" and the first heater row are hidden.
        QTest::newRow("2.0.17_RC1_SpecialCase1")
            << "2.0.17_RC1_SpecialCase1" << QStringList{"Fast Charge Btn", "Heater Output#1", "Battery Relay"}
            << QStringList{"Ignition Input", "Heater Output#0", "DC/DC Control", "Contactor Pre-charge"}
            << QStringList();
        QTest::newRow("2.0.19_RC9") << "2.0.19_RC9" << QStringList{"Protection status2",
                                                                   "Power Reduction status#1",
                                                                   "Last Error#1",
                                                                   "Max Cell Module\nTemperature",
                                                                   "DC/DC Control",
                                                                   "Contactor Pre-charge",
                                                                   "Leakage"}
                                    << QStringList{"Protection status",
                                                   "Protection status3",
                                                   "Last Error#0",
                                                   "Max Temperature",
                                                   "Last Trip Average Consumption",
                                                   "Current Trip Average Consumption",
                                                   "Equalization Enable Output#1"}
                                    << QStringList();
        // The trip rows arrive in steps: last trip average is hidden for 2.0.19_RC9 and shown
        // here, and current trip average is still hidden here and shown for 2.0.21.2.
        QTest::newRow("2.0.20_RC1") << "2.0.20_RC1"
                                    << QStringList{"Last Trip Average Consumption",
                                                   "Distance left based on average consumption"}
                                    << QStringList{"Current Trip Average Consumption"} << QStringList();
        QTest::newRow("2.0.21.2") << "2.0.21.2"
                                  << QStringList{"Protection status3", "Current Trip Average Consumption",
                                                 "Distance left based on current trip average consumption"}
                                  << QStringList{"Protection status", "Protection status2"} << QStringList();
        QTest::newRow("2.1.2_RC3") << "2.1.2_RC3" << QStringList{"Equalization Enable Output#1"}
                                   << QStringList{"Equalization Enable Output#0", "ZVU Boost Charge Output"}
                                   << QStringList();
        // This old firmware hides five sections, but the errors, charging and CAN charger sections
        // stay, so rows within a visible section must be hidden one by one.
        QTest::newRow("below 2.0.0") << "1.9" << QStringList{"Cells Communication", "Charging Stage", "Charger status"}
                                     << QStringList{"Protection status",
                                                    "Protection status2",
                                                    "Protection status3",
                                                    "Power Reduction status#0",
                                                    "Power Reduction status#1",
                                                    "Last Error#0",
                                                    "Last Error#1",
                                                    "Uptime",
                                                    "Speed"}
                                     << allFolds;
    }

    // Which rows and sections each firmware shows.
    void versionGates()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, shownRows);
        QFETCH(QStringList, hiddenRows);
        QFETCH(QStringList, hiddenFolds);
        // Replaces the default page from init() so that the link and the page agree on the
        // firmware, then applies the visibility rules explicitly.
        makePage(firmware);
        page->updateVersionVisibility(firmware);
        for (const QString& row : shownRows)
            QVERIFY2(rowShown(row), qPrintable(row));
        for (const QString& row : hiddenRows)
            QVERIFY2(!rowShown(row), qPrintable(row));
        const QStringList folds{"Time",
                                "Errors, Protections",
                                "Input Pin Statuses",
                                "Output Pin Statuses",
                                "Charging Process",
                                "CAN Charger",
                                "Battery Pack",
                                "Vehicle"};
        for (const QString& title : folds) {
            QVERIFY2(fold(title), qPrintable(title));
            // Compares both ways, so a section that is shown but listed as hidden fails just as
            // one that is hidden but not listed.
            QCOMPARE(shown(fold(title)), !hiddenFolds.contains(title));
        }
        // The "Last Error:" caption stays whatever the firmware; its value widgets are gated.
        QVERIFY(shown(caption(QStringLiteral("Last Error:"))));
    }

    void chargerRows_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("charger");
        QTest::addColumn<QStringList>("shownRows");
        // The order matters, because mid() cuts the expected rows out by position: 0 to 2 for
        // charger 5, 3 and 4 for charger 6, and 5 for charger 8. chargerRows() repeats the list,
        // so a new row must be added to both.
        const QStringList modeRows{"ZVU Boost Charge Output",      "ZVU Slow Charge Output",
                                   "ZVU Buffer Modue Output",      "BMS Failure Output",
                                   "Equalization Enable Output#0", "Eltek SP Rectifier Current Limit"};
        QTest::newRow("none") << "2.0.18" << 0 << QStringList();
        QTest::newRow("ZVU") << "2.0.18" << 5 << QStringList(modeRows.mid(0, 3));
        QTest::newRow("mode 1") << "2.0.18" << 6 << QStringList(modeRows.mid(3, 2));
        QTest::newRow("Eltek") << "2.0.18" << 8 << QStringList(modeRows.mid(5, 1));
        // Charger 5 shows three rows with 2.0.18 but none with 2.0.16, so the firmware limit wins
        // over the parameter.
        QTest::newRow("too old for the parameter") << "2.0.16" << 5 << QStringList();
    }

    // Parameter 0x1800 shows the output rows of the charger the unit drives.
    void chargerRows()
    {
        QFETCH(QString, firmware);
        QFETCH(int, charger);
        QFETCH(QStringList, shownRows);
        makePage(firmware);
        page->updateVersionVisibility(firmware);
        page->slotConfigParamUpdate(0x1800, uint32_t(charger));
        const QStringList modeRows{"ZVU Boost Charge Output",      "ZVU Slow Charge Output",
                                   "ZVU Buffer Modue Output",      "BMS Failure Output",
                                   "Equalization Enable Output#0", "Eltek SP Rectifier Current Limit"};
        // Tests equality, so rows belonging to other chargers must be hidden as well as the right
        // ones shown.
        for (const QString& row : modeRows)
            QVERIFY2(rowShown(row) == shownRows.contains(row), qPrintable(row));
        // A later version pass never shows a row its mode keeps hidden.
        page->updateVersionVisibility(firmware);
        // Checks that the rows of the selected charger are still shown after the second version
        // pass. Where shownRows is empty this loop does nothing.
        for (const QString& row : shownRows)
            QVERIFY2(rowShown(row), qPrintable(row));
    }

    // The live unit: the poll reaches the simulated pack and its state shows in the rows.
    void liveUnitFillsTheTab()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        TimingOverride timing(t);
        gDistanceUnit = QStringLiteral("km");
        // The pack outlives the unit whose thread calls into it.
        LiveUnitModel pack(3, 12);
        BmsSimulator unit;
        // SOC and total voltage are compared with the pack itself further down, so its state must
        // not move between the reading and the comparison.
        pack.setFrozen(true);
        pack.setStateOfCharge(0.5);
        pack.setStage(LiveUnitModel::MainCharging);
        pack.install(unit);
        QVERIFY(unit.start());
        auto* transport = new SimPortCommunicator({unit.slavePath()});
        WorkerHarness worker(transport);
        makePageOn(transport);
        // The page is the context object, so the connection ends with it and the lambda can't run
        // on a destroyed page. The loop drains the queue, because several sentences may be waiting
        // behind one signal. The page sees each sentence before the map does, so a version
        // sentence takes effect before later values are shown.
        connect(transport, &CommunicatorBase::sigReceivedSentence, page.get(), [&] {
            QString s;
            while (transport->takeSentence(s)) {
                page->processSentence(s);
                map->dispatch(s);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        page->connectionStateChanged(true);

        // The first row waits for the poll to get going. The following checks retry too, as their
        // values come in different sentences.
        QTRY_COMPARE_WITH_TIMEOUT(text("Charging Stage"), QStringLiteral("Main Charging Stage"), 5000);
        QTRY_COMPARE(text("Charger Connection"), QStringLiteral("Connected"));
        QTRY_COMPARE(text("Number of connected charger"), QStringLiteral("1"));
        QTRY_COMPARE(text("Set Current"), QStringLiteral("25.0 A"));
        QTRY_COMPARE(text("Current"), QStringLiteral("25.0 A"));
        QTRY_COMPARE(text("Cells Communication"), QStringLiteral("OK"));
        QTRY_COMPARE(text("Protection status2"), QStringLiteral("Charger connected"));
        QTRY_COMPARE(text("Speed"), QStringLiteral("0.0 km/h"));
        QTRY_COMPARE(text("Momentary Consumption"), QStringLiteral("N/A"));
        // Just the year is compared, since the clock runs on during the test.
        QTRY_VERIFY(text("BMS Internal Time").startsWith(QString::number(QDate::currentDate().year()) + "-"));
        QTRY_VERIFY(text("SOC").endsWith(" %"));
        // chopped(2) removes the space and the unit. The pack's fraction is rounded to hundredths
        // of a percent as in the row, so 0.5 becomes 5000 and then 50.00.
        QCOMPARE(text("SOC").chopped(2).toDouble(), std::round(pack.stateOfCharge() * 10000) / 100);
        QTRY_VERIFY(text("Total Voltage").endsWith(" V"));
        const double total = text("Total Voltage").chopped(2).toDouble();
        // Adds up the cells of the whole pack, string after string, as one series voltage. The row
        // has steps of 0.01 V, so the limit of 0.011 allows one step plus a little floating-point
        // error.
        double sum = 0;
        for (int s = 0; s < pack.stringCount(); ++s)
            for (int c = 0; c < pack.cellsInString(s); ++c)
                sum += pack.cellVoltage(s, c);
        QVERIFY2(std::abs(total - sum) < 0.011, qPrintable(text("Total Voltage")));
        page->connectionStateChanged(false);
        page.reset(); // before the transport goes
    }

private:
    // Like makePage(), but on a given transport and without a preset version sentence. It leaves
    // link alone, and the caller must reset the page before the transport is destroyed.
    void makePageOn(Communicator* transport)
    {
        page.reset();
        map = std::make_unique<CSntcMap>();
        page = std::make_unique<StatusPage>(map.get(), transport, nullptr);
    }
};

// The test class is declared in this .cpp, so its moc code has to be included below, under a name
// that follows the file's name.
VOSK_TEST_MAIN(TestGeneralTab)
#include "tst_generaltab.moc"
