/*
 * Checks what arriving sentences change beyond the one widget a value belongs to: tabs, page
 * sections, combo box items, limits, cell groups, warnings and CAN frames. A test builds a
 * ConfigPage and either plays a whole connection, with a version sentence and an answer to each
 * query, or feeds single sentences to processSentence(). Several tests vary the order of firmware,
 * flag word and login, because the end result must not depend on it. The current sensor test runs
 * against a simulated unit instead and looks at the sentences that unit received. Cell groups and
 * the installed hooks outlive a page, so they are reset around the tests.
 */
#include "ConfigTestHelpers.h"
#include "RuleFixture.h"
#include "TestSupport.h"
#include "link/bind/CellGroupTable.h"
#include "update/CanTransport.h"
#include "update/canConfig.h"
#include "widgets/myTabWidget.h"

#include <QMessageBox>
#include <QSignalSpy>

// What the page rewrites for the connected firmware, and what arriving values change beyond
// their own widget. The unit is played by answering each query of the page's read in turn.
class TestConfigReactions : public QObject
{
    Q_OBJECT

    // Connects the page to a unit reporting this firmware and answers its read: every
    // queried identifier gets its value from `values` (0 when absent).
    static void connectAndRead(ConfigPage& page, Communicator& link, const QString& firmware,
                               const QHash<int, uint32_t>& values = {}, const QString& family = "BMS2")
    {
        // The sentence is stored in the link as well as handed to the page below, so that both
        // sources name the same firmware.
        link.versionSentence = QStringLiteral("VR1,%1,1234ABCD,%2").arg(family, firmware);
        // The page is told that the link is down before it comes up, as some tests connect one
        // page several times and each connection needs a full read of its own.
        page.connectionStateChanged(false);
        page.slotReceivedVersionString(link.versionSentence);
        page.connectionStateChanged(true);
        int guard = 0;
        // Each answer makes the page send its next query, which renews expectedReplyPrefix, until
        // nothing is awaited. The guard ends the loop after 2000 rounds, so a page that keeps
        // asking fails the check below and does not hang the test.
        while (page.loading && page.awaitingReply && ++guard < 2000) {
            // The prefix starts with "CF2," and four hex digits, so mid(4, 4) is the identifier:
            // "CF2,0005," gives 5. With a value of 100 the answer sent back is "CF2,0005,64".
            const int id = page.expectedReplyPrefix.mid(4, 4).toInt(nullptr, 16);
            page.processSentence(page.expectedReplyPrefix + QString::number(values.value(id), 16).toUpper());
        }
        QVERIFY(page.parametersLoaded);
    }

    static QStringList tabTitles(ConfigPage& page)
    {
        QStringList titles;
        for (int i = 0; i < page.tabCount(); ++i)
            titles << page.getTabWidget()->tabText(i);
        return titles;
    }

    // A widget in a page section, registered for every firmware.
    static QWidget* sectionWidget(ConfigPage& page, int section)
    {
        // The page is the label's parent and deletes it, so tests may keep the returned pointer
        // only as long as the page lives.
        auto* w = new QLabel(&page);
        page.beginVersionGroup(nullptr, true);
        page.addVersionedWidget(w, QString(), QString(), true);
        page.addSectionWidget(w, section);
        return w;
    }

private slots:
    // Registers the type under this spelling, since Qt looks up meta types by name, for instance
    // when a QSignalSpy records the arguments of a signal.
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }
    // The cell groups are global state that cellTopology() reads directly, so every test and data
    // row starts from a reset one.
    void init() { cellgroups::reset(); }

    void cellVoltagesFollowScib()
    {
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link);
        QWidget* w = page.createParamWidget("x", kLineEdit, 0x0005, 2, 2.0, 4.55, 200, 0.01);
        // As defined, raw 100 means (100 + 200) * 0.01 = 3.00. Firmware with the SCiB suffix must
        // show 2.00 for the same raw value.
        const QHash<int, uint32_t> values{{0x0005, 100}};
        connectAndRead(page, link, "2.0.21.2_SCiB", values);
        QCOMPARE(shownText(w), QStringLiteral("2.00"));
        // The second connection of the same page checks that the definition's own scaling comes
        // back, and that the rewrite for the first firmware does not stick.
        connectAndRead(page, link, "2.0.19_RC9", values);
        QCOMPARE(shownText(w), QStringLiteral("3.00"));
    }

    // The device tab stands right after "Pin Mapping" and "Master/Slave" last, whatever came
    // first; section 10 goes with the CAN devices.
    void deviceTabsAndSection10_data()
    {
        QTest::addColumn<QStringList>("firmwares"); // connections in turn
        QTest::addColumn<QStringList>("tail");      // tabs after "Pin Mapping"
        QTest::addColumn<bool>("section10");
        // The family stays at the helper's default, BMS2, in all these rows, so it is the firmware
        // number that decides about the Master/Slave tab and the suffix that picks the device tab.
        QTest::newRow("first generation") << QStringList{"2.0.19_RC9"} << QStringList{"CAN Devices"} << true;
        QTest::newRow("SCiB") << QStringList{"2.0.21.2_SCiB"} << QStringList{"Toshiba SCiB"} << false;
        QTest::newRow("second generation")
            << QStringList{"2.1.3_RC5"} << QStringList{"CAN Devices", "Master/Slave"} << true;
        QTest::newRow("second generation SCiB")
            << QStringList{"2.1.3_RC5_SCiB"} << QStringList{"Toshiba SCiB", "Master/Slave"} << false;
        // The last two rows connect twice: the first firmware's tabs must be exchanged or removed,
        // and section 10 must come back once the SCiB device tab is gone.
        QTest::newRow("SCiB, then without")
            << QStringList{"2.1.3_RC5_SCiB", "2.1.3_RC5"} << QStringList{"CAN Devices", "Master/Slave"} << true;
        QTest::newRow("second generation, then first")
            << QStringList{"2.1.3_RC5_SCiB", "2.0.19_RC9"} << QStringList{"CAN Devices"} << true;
    }

    void deviceTabsAndSection10()
    {
        QFETCH(QStringList, firmwares);
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link);
        QWidget* cellComm = sectionWidget(page, 10);
        for (const QString& firmware : firmwares)
            connectAndRead(page, link, firmware);
        // Six tabs come before the tail, so mid(6) starts behind "Pin Mapping". The result is
        // turned back into a QStringList because QTEST needs the very type of the data column.
        QTEST(QStringList(tabTitles(page).mid(6)), "tail");
        QTEST(!cellComm->isHidden(), "section10");
    }

    void pinFunctionsByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QList<int>>("items");
        // Each row adds to the one before it: 24 is there from 2.0.18_RC1 but not in plain 2.0.18,
        // 26 is there in 2.0.19_RC3, and 27 comes with the SCiB suffix. The added items stand
        // before the last one, so 99 stays at the end.
        QTest::newRow("2.0.18") << "2.0.18" << QList<int>{0, 5, 99};
        QTest::newRow("2.0.18_RC1") << "2.0.18_RC1" << QList<int>{0, 5, 24, 99};
        QTest::newRow("2.0.19_RC3") << "2.0.19_RC3" << QList<int>{0, 5, 24, 26, 99};
        QTest::newRow("SCiB") << "2.0.19_RC9_SCiB" << QList<int>{0, 5, 24, 26, 27, 99};
    }

    void pinFunctionsByFirmware()
    {
        QFETCH(QString, firmware);
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link);
        // The kind is kComboBox, which makes the cast valid. Items are told apart by their data,
        // the function number, and not by their text.
        auto* pin = static_cast<QComboBox*>(page.createParamWidget("CHARGER", kComboBox, 0x0807, 2, 0, 29, 0, 1));
        pin->addItem("PF0 Not used", 0);
        pin->addItem("PF5 Charger", 5);
        pin->addItem("Last", 99);
        // An earlier build may have left every item in.
        connectAndRead(page, link, "2.0.19_RC9_SCiB");
        // The first connection has put 24, 26 and 27 in, so this one must take out what the
        // firmware lacks: all three for 2.0.18. In the SCiB row it must not add them a second
        // time.
        connectAndRead(page, link, firmware);
        QList<int> items;
        for (int i = 0; i < pin->count(); ++i)
            items << pin->itemData(i).toInt();
        QTEST(items, "items");
    }

    void cellTopology_data()
    {
        QTest::addColumn<uint>("strings");
        QTest::addColumn<uint>("cells");
        QTest::addColumn<int>("stringCount");
        QTest::addColumn<int>("perString");
        // The cells are spread over the strings: 96 / 2 = 48 in each.
        QTest::newRow("2 strings of 48") << 2u << 96u << 2 << 48;
        QTest::newRow("0 strings count as 1") << 0u << 96u << 1 << 96;
        // A refused count leaves no strings at all, so the cells that arrive afterwards have
        // nowhere to go and the first string reports 0.
        QTest::newRow("32 strings are refused") << 32u << 96u << 0 << 0;
        QTest::newRow("the most cells the parameter allows") << 1u << 8128u << 1 << 8128;
        // 8128 is the highest cell count taken. A larger one gives 0 cells per string, while the 3
        // strings set before it stay.
        QTest::newRow("more cells than it allows: none") << 3u << 0xF024C0u << 3 << 0;
    }

    void cellTopology()
    {
        QFETCH(uint, strings);
        QFETCH(uint, cells);
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        page.processSentence(QStringLiteral("CF2,0013,%1").arg(strings, 2, 16, QLatin1Char('0')));
        // The width of 4 is only a minimum: 96 becomes "0060", but 0xF024C0 keeps its six digits
        // and reaches the page uncut.
        page.processSentence(QStringLiteral("CF2,0100,%1").arg(cells, 4, 16, QLatin1Char('0')));
        QTEST(cellgroups::stringCount(), "stringCount");
        QTEST(cellgroups::cellsInString(0), "perString");
    }

    void unitCountShowsTwoWidgetsPerUnit()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        // The Master/Slave tab's unit rows: label and serial field of each unit.
        const QList<QWidget*> rows = page.sectionWidgets(1);
        QCOMPARE(rows.size(), 64);
        page.processSentence("CF2,1C05,03");
        // Section 1 holds label and field of unit 1, then of unit 2 and so on, 64 widgets for 32
        // units. A count of 3 therefore leaves the first 2 * 3 = 6 showing.
        for (int i = 0; i < 64; ++i)
            QCOMPARE(rows.at(i)->isHidden(), i >= 6);
    }

    // On 2.0.20 the charger type decides the charger sections and the ZVU pin functions.
    void chargerTypeOnOlderFirmware()
    {
        CSntcMap map;
        Communicator link;
        // The version is in the link before the page is built and no read is played, so the two
        // charger sentences below act on their own.
        link.versionSentence = "VR1,BMS1,1234ABCD,2.0.20";
        ConfigPage page(&map, &link);
        auto* pin = static_cast<QComboBox*>(page.createParamWidget("BUZZER", kComboBox, 0x080B, 2, 0, 29, 0, 1));
        pin->addItem("PF0 Not used", 0);
        pin->addItem("Last", 99);
        QHash<int, QWidget*> sections;
        for (int s : {0, 2, 7, 9})
            sections.insert(s, sectionWidget(page, s));
        page.processSentence("CF2,1800,05");
        // Charger type 5 adds three functions to the two items defined above. They go in after the
        // first item, with 19 at index 1 and 21 at index 3, which pushes "Last" to the end.
        QCOMPARE(pin->count(), 5);
        QCOMPARE(pin->itemData(1).toInt(), 19);
        QCOMPARE(pin->itemData(3).toInt(), 21);
        for (int s : {0, 2, 7, 9})
            QVERIFY(sections.value(s)->isHidden());
        page.processSentence("CF2,1800,03");
        // Changing to type 3 must take the three added functions out again, and bring back
        // sections 0 and 7 while 2 and 9 stay hidden.
        QCOMPARE(pin->count(), 2);
        QVERIFY(!sections.value(0)->isHidden());
        QVERIFY(!sections.value(7)->isHidden());
        QVERIFY(sections.value(2)->isHidden());
        QVERIFY(sections.value(9)->isHidden());
    }

    // The device tab follows BF10 and BF15 of the flag word, "Master/Slave" on the second
    // generation also BF24, whatever came first: the version sentence or the read. The main
    // dialog enables every tab when it is given a level; the page takes back what the flags
    // do not allow.
    void flagWordEnablesTabs_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("versionAfterRead");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("tail");    // tabs after "Pin Mapping"
        QTest::addColumn<QList<bool>>("enabled"); // of the tail
        // The flags count from BF1 = 0x1, so BF10 is 0x200, BF15 is 0x4000 and BF24 is 0x800000.
        // Here BF10 is set without BF15, which is not enough for the device tab.
        QTest::newRow("first generation, device tab off")
            << "VR1,BMS1,1234ABCD,2.0.19_RC9" << false << 0x0200u << "PW1,1" << QStringList{"CAN Devices"}
            << QList<bool>{false};
        QTest::newRow("first generation, device tab on") << "VR1,BMS1,1234ABCD,2.0.19_RC9" << false << 0x4200u
                                                         << "PW1,1" << QStringList{"CAN Devices"} << QList<bool>{true};
        // 0x804200 is BF24, BF15 and BF10 together, the full set that both tabs need.
        QTest::newRow("second generation, both on")
            << "VR1,BMS2,1234ABCD,2.1.3_RC5" << false << 0x804200u << "PW1,2"
            << QStringList{"CAN Devices", "Master/Slave"} << QList<bool>{true, true};
        QTest::newRow("second generation, master/slave off")
            << "VR1,BMS2,1234ABCD,2.1.3_RC5" << false << 0x4200u << "PW1,2"
            << QStringList{"CAN Devices", "Master/Slave"} << QList<bool>{true, false};
        QTest::newRow("version sentence after the read")
            << "VR1,BMS2,1234ABCD,2.1.3_RC5" << true << 0x4200u << "PW1,2" << QStringList{"CAN Devices", "Master/Slave"}
            << QList<bool>{true, false};
        // BF24 and BF15 are set but BF10 is missing, so the device tab is off, and BF24 alone does
        // not open "Master/Slave" either.
        QTest::newRow("SCiB, version sentence after the read")
            << "VR1,BMS2,1234ABCD,2.1.3_RC5_SCiB" << true << 0x804000u << "PW1,2"
            << QStringList{"Toshiba SCiB", "Master/Slave"} << QList<bool>{false, false};
        // The flags would allow both tabs; level 0 still keeps them disabled.
        QTest::newRow("logged out") << "VR1,BMS2,1234ABCD,2.1.3_RC5" << false << 0x804200u << "PW1,0"
                                    << QStringList{"CAN Devices", "Master/Slave"} << QList<bool>{false, false};
    }

    void flagWordEnablesTabs()
    {
        QFETCH(QString, version);
        QFETCH(bool, versionAfterRead);
        QFETCH(uint, flags);
        QFETCH(QString, login);
        QFETCH(QStringList, tail);
        QFETCH(QList<bool>, enabled);
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link);
        uint8_t level = 0;
        // As the main dialog applies a level: from level 1 on every tab, else only the first.
        ConfigPage::accessLevel = {[&level] { return level; },
                                   [&level, &page](uint8_t l) {
                                       level = l;
                                       for (int i = 1; i < page.tabCount(); ++i)
                                           page.setTabEnabled(i, l > 0);
                                   }};
        // The hooks are static and hold references to the local level and page. The guard is
        // declared after both, so it is destroyed first and clears the hooks while these still
        // exist, also when a failed check leaves the test early.
        struct HookGuard
        {
            ~HookGuard() { ConfigPage::accessLevel = {}; }
        } hookGuard;
        link.versionSentence = version;
        page.connectionStateChanged(false);
        link.connected = true; // the transport reports a link it has
        // With versionAfterRead the read runs before the page has been handed its version
        // sentence, which then follows after the login. The tabs added at that point must obey
        // flags that are already known.
        if (!versionAfterRead)
            page.slotReceivedVersionString(version);
        page.connectionStateChanged(true);
        int guard = 0;
        while (page.loading && page.awaitingReply && ++guard < 2000) {
            const int id = page.expectedReplyPrefix.mid(4, 4).toInt(nullptr, 16);
            // Only the flag word gets a real value; every other parameter is answered with 0.
            page.processSentence(page.expectedReplyPrefix + (id == 0x1600 ? QString::number(flags, 16) : "0"));
        }
        QVERIFY(page.parametersLoaded);
        // The login comes after the read: the hook above then enables every tab, and the page has
        // to disable again those the flag word rules out.
        page.processSentence(login);
        if (versionAfterRead)
            page.slotReceivedVersionString(version);
        QTEST(QStringList(tabTitles(page).mid(6)), "tail");
        QList<bool> got;
        for (int i = 6; i < page.tabCount(); ++i)
            got << page.getTabWidget()->isTabEnabled(i);
        QCOMPARE(got, enabled);
    }

    // The CAN base identifier follows BF12 whatever arrived first.
    void baseIdentifierLimitFollowsBf12()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        QWidget* base = page.createParamWidget("base", kHexLineEdit, 0x0D03, 15, 0, 8191, 0, 1);
        // 0x800 is BF12. With it set, 0x0900 is within the limit and shown as it came.
        page.processSentence("CF2,1600,00000800");
        page.processSentence("CF2,0D03,0900");
        QCOMPARE(shownText(base), QStringLiteral("0x0900"));
        page.processSentence("CF2,1600,00000000");
        // Without BF12 the limit is 0x07FF, so 0x0900 (2304) is cut to 2047 on display.
        QCOMPARE(shownText(base), QStringLiteral("0x07FF"));
        page.processSentence("CF2,1600,00000800");
        // The full value returns without a new reply for 0x0D03, so the limit may only affect what
        // is shown and must not overwrite the group's raw value.
        QCOMPARE(shownText(base), QStringLiteral("0x0900"));
    }

    void flagWordSignalOncePerRecord()
    {
        CSntcMap map;
        ConfigPage page(&map, nullptr);
        // Three records with different masks share one identifier, and thus one group. The page's
        // own tabs may add more, which is why the count below is taken from the group.
        for (uint32_t mask : {0x200u, 0x800u, 0x4000u}) {
            ConfigParam* p = nullptr;
            page.createParamWidget("flag", kCheckBox, 0x1600, 2, -1, 1, 0, 1, &p);
            p->mask = mask;
        }
        QSignalSpy spy(&page, &ConfigPage::sigConfigParamUpdate);
        page.processSentence("CF2,1600,00004200");
        QCOMPARE(spy.count(), page.group(0x1600)->params.size());
        QVERIFY(spy.count() >= 3);
        // Each signal carries the whole flag word and not the record's masked part: the record for
        // 0x800 reports 0x4200 too, although its own bit is clear.
        for (const QList<QVariant>& args : spy)
            QCOMPARE(args.at(1).toUInt(), 0x4200u);
    }

    // While the unit charges, the first value after an edit warns once; pin values never do.
    void chargingWarningOncePerEdit()
    {
        CSntcMap map;
        Communicator link;
        ConfigPage page(&map, &link);
        page.createParamWidget("x", kSpinBox, 0x0110, 2, 0, 255, 0, 1);
        connectAndRead(page, link, "2.0.19_RC9");
        // The unit reports here that it is charging. This comes after the read, so none of the
        // values read before could have opened a warning.
        page.processSentence("CS1,01,00");
        // Counts the boxes still open. None is closed in this test, so a second warning would
        // raise the count to 2.
        auto openWarnings = [&page] {
            int n = 0;
            for (QMessageBox* box : page.findChildren<QMessageBox*>())
                n += box->isVisible();
            return n;
        };
        page.processSentence("CF2,0803,05");
        QCOMPARE(openWarnings(), 0);
        page.processSentence("CF2,0110,05");
        QCOMPARE(openWarnings(), 1);
        // The value differs from the one before, yet no further warning may open, as
        // chargingWarningShown is already set and no edit came in between.
        page.processSentence("CF2,0110,06");
        QCOMPARE(openWarnings(), 1);
        QVERIFY(page.chargingWarningShown);
        page.processSentence("CS1,00,00");
        QCOMPARE(page.chargingBits, uint8_t(0));
    }

    // The unit's report of the current sensor's dead zone or direction goes on to a CAN
    // current sensor ("CN1" at the peripherals' base), once the parameters are loaded. The
    // addressing follows the BF12 box as shown, not the flag word's bit.
    void currentSensorSetting_data()
    {
        QTest::addColumn<uint32_t>("flags");  // 0x1600 as the unit holds it
        QTest::addColumn<uint32_t>("base");   // 0x0D03
        QTest::addColumn<int>("extendedBox"); // -1: as reported, else ticked (1) or not (0)
        QTest::addColumn<QString>("edit");    // "deadzone" (to 0.7) or "direction" (ticked)
        QTest::addColumn<QStringList>("frames");
        // The fields after the identifier are the extended flag, a 0, the number of data bytes and
        // the data. The third data byte is the dead zone in steps of 0.1, so 0.7 appears as 07.
        QTest::newRow("dead zone, standard id")
            << 0u << 0x0100u << -1 << "deadzone" << QStringList{"CN1,00000100,0,0,6,14070704E803"};
        // Only the direction is edited, so the dead zone byte keeps the unit's 04, and the next
        // byte goes from 04 to 05.
        QTest::newRow("direction, standard id")
            << 0u << 0x0100u << -1 << "direction" << QStringList{"CN1,00000100,0,0,6,14070405E803"};
        // With extended identifiers the base moves up by 16 bits: 0x0A55 becomes 0x0A550000, and
        // the extended flag is 1.
        QTest::newRow("extended id") << 0x800u << 0x0A55u << -1 << "deadzone"
                                     << QStringList{"CN1,0A550000,1,0,6,14070704E803"};
        // A standard identifier has 11 bits, so 0x0A55 & 0x7FF = 0x255 is what remains of the
        // base.
        QTest::newRow("box unticked, bit still set")
            << 0x800u << 0x0A55u << 0 << "deadzone" << QStringList{"CN1,00000255,0,0,6,14070704E803"};
        QTest::newRow("analog sensor") << 0x20000u << 0x0100u << -1 << "deadzone" << QStringList{};
    }

    void currentSensorSetting()
    {
        QFETCH(uint32_t, flags);
        QFETCH(uint32_t, base);
        QFETCH(int, extendedBox);
        QFETCH(QString, edit);
        QFETCH(QStringList, frames);
        canConfig engine;
        BmsSimConfig config;
        config.loginLevel = 1;
        QLineEdit* deadzone = nullptr;
        QCheckBox* direction = nullptr;
        // Runs on the new page before the unit is read, so that a parameter defined here takes
        // part in the read.
        auto addParams = [&deadzone, &direction](ConfigPage& page) {
            addRuleFixture(page);
            // The page's own tabs define both parameters; a second definition would shadow them.
            ConfigParam* d = findParam(page, 0x1008);
            ConfigParam* r = findParam(page, 0x1007);
            deadzone = d ? qobject_cast<QLineEdit*>(d->widget)
                         : qobject_cast<QLineEdit*>(page.createParamWidget("Current sensor Deadzone", kLineEdit, 0x1008,
                                                                           6, 0, 25.5, 0, 0.1, nullptr, "2.0.0"));
            direction =
                r ? qobject_cast<QCheckBox*>(r->widget)
                  : qobject_cast<QCheckBox*>(page.createParamWidget("Current sensor Direction Reverse", kCheckBox,
                                                                    0x1007, 2, -1, 1, 0, 1, nullptr, "2.0.0"));
        };
        // Fills the unit before the page reads it. The raw 4 in 0x1008 is the dead zone of 0.4
        // that the test finds after loading.
        auto prepareUnit = [flags, base](BmsSimulator& sim) {
            ParamStore& store = sim.unit().params();
            store.setValue(0x1600, flags);
            store.setValue(0x0D03, base);
            store.setValue(0x1007, 0);
            store.setValue(0x1008, 4);
        };
        LinkedPage linked(config, addParams, prepareUnit);
        CanTransport::setCommunicatorSource([&linked] { return linked.comm; });
        // The source is static and its function refers to the local linked page. The guard,
        // declared after that page, goes first and clears the source before the page is gone.
        struct SourceGuard
        {
            ~SourceGuard() { CanTransport::setCommunicatorSource({}); }
        } sourceGuard;
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        // Gives a frame sent by mistake during the read time to reach the unit, so that the empty
        // list below means something.
        QTest::qWait(100);
        auto sensorFrames = [&linked] {
            QStringList got;
            for (const QString& s : linked.sim.receivedSentences()) {
                if (s.startsWith(QLatin1String("CN1,")))
                    got << s;
            }
            return got;
        };
        // The values of the read itself go nowhere.
        QCOMPARE(sensorFrames(), QStringList());
        QCOMPARE(deadzone->text(), QStringLiteral("0.4"));
        // A value of -1 leaves the box as the unit's flag word set it; otherwise box and flag word
        // may differ from here on.
        if (extendedBox >= 0)
            page.extendedCanIdsWidget->setChecked(extendedBox == 1);

        ConfigParam* edited = findParam(page, edit == "deadzone" ? 0x1008 : 0x1007);
        if (edit == "deadzone")
            deadzone->setText("0.7");
        else
            direction->setChecked(true);
        // setText() and setChecked() do not emit textEdited() or clicked() as a user's input
        // would, so the edit is marked by hand for commitChangedParams() to pick up.
        edited->editState = kChanged;
        page.commitChangedParams(nullptr, nullptr);
        QTRY_COMPARE(edited->editState, int(kInSync)); // the unit's echo arrived
        // Where no frame is expected there is no count to wait for, so a fixed pause gives an
        // unwanted one the chance to arrive. Otherwise the wait ends with the expected number, and
        // the contents are compared afterwards.
        if (frames.isEmpty())
            QTest::qWait(200);
        else
            QTRY_COMPARE(sensorFrames().size(), frames.size());
        QCOMPARE(sensorFrames(), frames);
    }
};

VOSK_TEST_MAIN(TestConfigReactions)
#include "tst_configreactions.moc"
