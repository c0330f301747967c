/*
 * Checks what the configuration page's actions send to the unit and when they are held back. Three
 * tests drive a page linked to the simulated unit: they queue the dialog answers, call a slot
 * directly and compare the sentences the unit recorded. The charging guard's table and the version
 * sentence run on a page without a communicator, fed through its own handlers. Loading a page
 * causes traffic of its own, so the linked tests either clear the records before acting or count
 * against a known starting value.
 */
#include "ConfigTestHelpers.h"
#include "RuleFixture.h"
#include "TestSupport.h"

#include "bms/LiveUnitModel.h"
#include "update/CanTransport.h"
#include "update/canConfig.h"
#include "widgets/DateTimeEntryDlg.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/myTabWidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>

// The unit actions against the simulated unit: what the unit receives for each action and
// answer, the charging guard, and what the version sentence decides.
class TestConfigActions : public QObject
{
    Q_OBJECT

    // The sentences the unit received since the last clear, without the page's queries and
    // the transport's keep-alive.
    static QStringList commands(const BmsSimulator& sim)
    {
        // Queries end in ",?" and the keep-alive starts with CM1, so both may arrive between the
        // commands without upsetting an exact comparison. The order of arrival is kept.
        QStringList got;
        for (const QString& s : sim.receivedSentences()) {
            if (!s.endsWith(QLatin1String(",?")) && !s.startsWith(QLatin1String("CM1")))
                got << s;
        }
        return got;
    }

    static ConfigParam* flag(ConfigPage& page, uint32_t mask)
    {
        for (ConfigParam* p : page.group(0x1600)->params) {
            if (p->mask == mask && p->widget)
                return p;
        }
        return nullptr;
    }

private slots:
    // A row that stops early may leave queued answers behind; removing them here keeps the next
    // row's dialogs from taking them.
    void cleanup()
    {
        InputDialog::clearAnswers();
        MessageBox::clearAnswers();
    }

    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");    // typed number, "yes", "no", "cancel", a date
        QTest::addColumn<bool>("analogSensor"); // BF18
        QTest::addColumn<QString>("canBase");   // 0x0D03 as shown
        QTest::addColumn<bool>("extendedIds");  // BF12
        QTest::addColumn<QStringList>("received");
        // TC1 carries the typed number plus 100 as two hex digits: -99 gives 1, sent as 01; 20
        // gives 120, sent as 78; 154 gives 254, sent as FE.
        QTest::newRow("calibrate -99") << "calibrate"
                                       << "-99" << false << "0x0100" << false << QStringList{"TC1,01"};
        QTest::newRow("calibrate 20") << "calibrate"
                                      << "20" << false << "0x0100" << false << QStringList{"TC1,78"};
        QTest::newRow("calibrate 154") << "calibrate"
                                       << "154" << false << "0x0100" << false << QStringList{"TC1,FE"};
        QTest::newRow("calibrate cancelled") << "calibrate"
                                             << "cancel" << false << "0x0100" << false << QStringList{};
        // 100 is 64 in hex and appears in both sentences, in CN1 as the third data byte. The 6
        // before the data counts its bytes, two hex digits for each.
        QTest::newRow("SoC 100, CAN sensor")
            << "soc"
            << "100" << false << "0x0100" << false << QStringList{"SC1,64", "CN1,00000100,0,0,6,130364000000"};
        // With the analog sensor no CN1 sentence follows, so SC1 stands alone.
        QTest::newRow("SoC 0, analog sensor") << "soc"
                                              << "0" << true << "0x0100" << false << QStringList{"SC1,00"};
        QTest::newRow("SoC cancelled") << "soc"
                                       << "cancel" << false << "0x0100" << false << QStringList{};
        QTest::newRow("zero current, standard id")
            << "zero"
            << "" << false << "0x0100" << false << QStringList{"RC1,", "CN1,00000100,0,0,2,1205"};
        // The base moves with the kind of id. As a standard id, 0x0100 is sent as 00000100 with a
        // 0 after it; as an extended id, 0x0A55 takes the upper 16 bits, giving 0A550000 with a 1.
        QTest::newRow("zero current, extended id")
            << "zero"
            << "" << false << "0x0A55" << true << QStringList{"RC1,", "CN1,0A550000,1,0,2,1205"};
        QTest::newRow("zero current, analog") << "zero"
                                              << "" << true << "0x0100" << false << QStringList{"RC1,"};
        // Month, day, hour, minute and second are padded to two digits, as 02 and 07 show.
        QTest::newRow("date and time") << "time"
                                       << "2026-02-28T23:59:07" << false << "0x0100" << false
                                       << QStringList{"TD1,2026,02,28,23,59,07"};
        QTest::newRow("date and time cancelled") << "time"
                                                 << "" << false << "0x0100" << false << QStringList{};
        // The "no" answers are covered here; resetAndDefaultsReadAgain() presses the same two
        // buttons with "yes".
        QTest::newRow("reset no") << "reset"
                                  << "no" << false << "0x0100" << false << QStringList{};
        QTest::newRow("defaults no") << "defaults"
                                     << "no" << false << "0x0100" << false << QStringList{};
    }

    void actions()
    {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(bool, analogSensor);
        QFETCH(QString, canBase);
        QFETCH(bool, extendedIds);
        QFETCH(QStringList, received);
        canConfig engine; // the CAN current sensor commands go through it
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config, addRuleFixture);
        // The source is static while the lambda refers to the local linked. The guard is declared
        // after linked and so destroyed before it, which clears the source in time, on an early
        // return too.
        CanTransport::setCommunicatorSource([&linked] { return linked.comm; });
        struct SourceGuard
        {
            ~SourceGuard() { CanTransport::setCommunicatorSource({}); }
        } sourceGuard;
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        // Both pointers are used right below, so a page without these two widgets has to fail here
        // and not crash.
        QVERIFY(page.analogCurrentSensorWidget && page.extendedCanIdsWidget);
        page.analogCurrentSensorWidget->setChecked(analogSensor);
        page.extendedCanIdsWidget->setChecked(extendedIds);
        auto* base = qobject_cast<QLineEdit*>(findParam(page, 0x0D03)->widget);
        QVERIFY(base);
        base->setText(canBase);
        // Gives sentences caused by the changed fields time to arrive before the records are
        // cleared, so that what commands() returns comes from the action.
        QTest::qWait(100);
        linked.sim.clearRecords();

        // The answers have to be queued before the slot is called, because the dialogs take them
        // in place of a user's input.
        if (answer == QLatin1String("cancel") || (action == "time" && answer.isEmpty()))
            InputDialog::setNextCancel();
        else if (action == "calibrate" || action == "soc")
            InputDialog::setNextInt(answer.toInt());
        // An empty text gives an invalid QDateTime, which stands for a cancelled dialog in the
        // "date and time cancelled" row.
        if (action == "time")
            DateTimeEntryDlg::setNextAnswer(QDateTime::fromString(answer, Qt::ISODate));
        if (answer == QLatin1String("yes") || answer == QLatin1String("no"))
            MessageBox::setNextAnswer(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No);

        if (action == "calibrate")
            page.slotCalibratePressed();
        else if (action == "soc")
            page.slotSetSOCPressed();
        else if (action == "zero")
            page.slotResetZeroCurrentPressed();
        else if (action == "time")
            page.slotSetDateTimePressed();
        else if (action == "reset")
            page.slotResetBMSPressed();
        else if (action == "defaults")
            page.slotRestoreDefaultsPressed();
        // With no sentence expected there is no count to wait for, so a fixed time lets an
        // unwanted one show up. Otherwise the wait ends once the number fits, and the contents are
        // compared afterwards.
        if (received.isEmpty())
            QTest::qWait(300);
        else
            QTRY_COMPARE(commands(linked.sim).size(), received.size());
        QCOMPARE(commands(linked.sim), received);
        QCOMPARE(linked.sim.malformedCount(), 0);
        if (answer == QLatin1String("no"))
            QCOMPARE(MessageBox::lastText(), action == "reset"
                                                 ? QStringLiteral("Do you really want to reset the BMS?")
                                                 : QStringLiteral("Do you really want to restore factory defaults?"));
    }

    // Reset and defaults: the unit restarts (hearing nothing for a second) and the page reads
    // everything once more.
    void resetAndDefaultsReadAgain_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("reset") << "reset";
        QTest::newRow("defaults") << "defaults";
    }

    void resetAndDefaultsReadAgain()
    {
        QFETCH(QString, action);
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        // The reset row runs with the unit deaf for 1000 ms. The defaults row uses 0 and checks
        // the number of connects at the end instead.
        config.restartMs = action == "reset" ? 1000 : 0;
        LinkedPage linked(config, addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        // The last parameter query of a read: it goes out once per read, long after the unit
        // listens again.
        QString lastQuery;
        // Each match overwrites the one before, which leaves the last CF2 query in order of
        // arrival.
        for (const QString& s : linked.sim.receivedSentences()) {
            if (s.startsWith(QLatin1String("CF2,")) && s.endsWith(QLatin1String(",?")))
                lastQuery = s;
        }
        // The query must occur once in a single read, otherwise a count of 2 further down would
        // not prove a second read.
        QCOMPARE(linked.received(lastQuery), 1);
        const int connects = linked.connects;
        MessageBox::setNextAnswer(QMessageBox::Yes);
        if (action == "reset")
            linked.page->slotResetBMSPressed();
        else
            linked.page->slotRestoreDefaultsPressed();
        // The records are not cleared in this test, so the count runs from the start: 1 from the
        // first read and 1 from the read after the action.
        QTRY_COMPARE_WITH_TIMEOUT(linked.received(lastQuery), 2, 30000);
        QVERIFY(linked.waitLoaded(30000));
        // Leaves time for a third read or a repeated command, which the two counts below would
        // then reveal.
        QTest::qWait(1500);
        QCOMPARE(linked.received(action == "reset" ? QStringLiteral("RS1,") : QStringLiteral("FD1,")), 1);
        QCOMPARE(linked.received(lastQuery), 2);
        QVERIFY(linked.page->parametersLoaded);
        // Compared with the value taken before the press, restoring the defaults must bring
        // exactly one new connect.
        if (action == "defaults")
            QCOMPARE(linked.connects, connects + 1);
    }

    // While the unit charges, every action shows the warning and sends nothing, once the
    // parameters are loaded.
    void chargingGuard_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("refused");
        QTest::newRow("CS1 charging") << QStringList{"CS1,01,01"} << true << true;
        QTest::newRow("CS2 charging") << QStringList{"CS2,01"} << true << true;
        QTest::newRow("CS3 charging") << QStringList{"CS3,01"} << true << true;
        QTest::newRow("CS4 does not count") << QStringList{"CS4,01"} << true << false;
        QTest::newRow("CS2 stops") << QStringList{"CS2,01", "CS2,00"} << true << false;
        // CS1 and CS2 are remembered separately: CS2,00 ends the second, while CS1 still blocks
        // the action.
        QTest::newRow("CS2 stops, CS1 still charging") << QStringList{"CS1,01", "CS2,01", "CS2,00"} << true << true;
        // A sentence without the field counts as not charging, so it lifts the block that CS1,01
        // set.
        QTest::newRow("CS1 without field 1") << QStringList{"CS1,01", "CS1"} << true << false;
        // The unit reports charging here too, but the guard does not refuse until the parameters
        // are loaded.
        QTest::newRow("not loaded") << QStringList{"CS1,01"} << false << false;
    }

    void chargingGuard()
    {
        QFETCH(QStringList, states);
        QFETCH(bool, loaded);
        QFETCH(bool, refused);
        CSntcMap map;
        // There is no communicator, so the test judges by the warning box and by how many dialogs
        // open, not by sentences.
        ConfigPage page(&map, nullptr, nullptr);
        addRuleFixture(page);
        page.parametersLoaded = loaded;
        for (const QString& s : states)
            page.processSentence(s);
        // Zeroing asks nothing: only the guard can stop it.
        page.slotResetZeroCurrentPressed();
        // findChild() gives null when the warning was not created, so the comparison below treats
        // a missing box like a hidden one.
        auto* warning = page.findChild<QMessageBox*>(QStringLiteral("chargingWarning"));
        QCOMPARE(warning != nullptr && warning->isVisible(), refused);
        if (warning) {
            QCOMPARE(warning->windowTitle(), QStringLiteral("WARNING!"));
            warning->close();
        }
        // A refused action asks no question either.
        MessageBox::resetRecord();
        InputDialog::resetRecord();
        // When the guard lets them through, the SoC dialog and the reset question open once each,
        // and cancel and No end them without a command. When it refuses, no dialog opens, so
        // queued answers would be left over.
        if (!refused) {
            InputDialog::setNextCancel();
            MessageBox::setNextAnswer(QMessageBox::No);
        }
        page.slotSetSOCPressed();
        page.slotResetBMSPressed();
        QCOMPARE(InputDialog::callCount(), refused ? 0 : 1);
        QCOMPARE(MessageBox::callCount(), refused ? 0 : 1);
    }

    // The "--charging" unit blocks the actions once the page has read it.
    void chargingUnitBlocksActions()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.loginLevel = 2;
        LinkedPage linked(config, addRuleFixture);
        LiveUnitModel pack;
        pack.setFrozen(true);
        pack.setChargingForced(true);
        pack.install(linked.sim);
        QVERIFY(linked.waitLoaded(30000));
        linked.comm->sendSentence(QStringLiteral("CS1,"), QStringLiteral("?"), 0);
        // The guard works from what the page has read, so the press must wait until the answer to
        // the CS1 query has set bit 0 of chargingBits.
        QTRY_VERIFY(linked.page->chargingBits & 1);
        linked.sim.clearRecords();
        linked.page->slotResetZeroCurrentPressed();
        // A sentence that is held back gives no signal to wait for, so a fixed time is allowed for
        // a stray one to arrive.
        QTest::qWait(200);
        QCOMPARE(commands(linked.sim), QStringList());
        auto* warning = linked.page->findChild<QMessageBox*>(QStringLiteral("chargingWarning"));
        QVERIFY(warning && warning->isVisible());
        warning->close();
    }

    void versionSentence_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("masterSlave");
        // Generation 2 takes both BMS2 and version 2.1.0, and the _RC1 ending does no harm. The
        // next two rows each miss one of the conditions and give generation 1.
        QTest::newRow("BMS2 2.1.0_RC1") << QStringList{"VR1,BMS2,1234ABCD,2.1.0_RC1"} << 2 << true;
        QTest::newRow("BMS2 2.0.21.0") << QStringList{"VR1,BMS2,1234ABCD,2.0.21.0"} << 1 << false;
        QTest::newRow("BMS1 2.1.0") << QStringList{"VR1,BMS1,1234ABCD,2.1.0"} << 1 << false;
        // Once a sentence has been accepted, a later one with another family and version changes
        // nothing.
        QTest::newRow("the first decides")
            << QStringList{"VR1,BMS2,1234ABCD,2.1.0_RC1", "VR1,BMS1,1234ABCD,2.0.19"} << 2 << true;
        // BMS9 is not accepted, so it leaves the decision open and the BMS2 sentence after it
        // still counts.
        QTest::newRow("unknown family waits")
            << QStringList{"VR1,BMS9,1234ABCD,2.1.0", "VR1,BMS2,1234ABCD,2.1.0"} << 2 << true;
        // Generation 0 means that nothing is decided yet; versionSentence() then expects
        // hardwareKnown to be false.
        QTest::newRow("not a version sentence") << QStringList{"VR2,BMS2,1234ABCD,2.1.0"} << 0 << false;
    }

    void versionSentence()
    {
        QFETCH(QStringList, sentences);
        QFETCH(int, generation);
        QFETCH(bool, masterSlave);
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        for (const QString& s : sentences)
            page.slotReceivedVersionString(s);
        QCOMPARE(int(page.hardwareFamily), generation);
        QCOMPARE(page.hardwareKnown, generation != 0);
        myTabWidget* tabs = page.getTabWidget();
        bool present = false;
        // Searches the tab widget itself, because a page object can exist without being shown as a
        // tab. A null masterSlaveTabPage matches no tab and counts as absent.
        for (int i = 0; i < tabs->count(); ++i)
            present = present || tabs->widget(i) == page.masterSlaveTabPage;
        QCOMPARE(present, masterSlave);
    }
};

VOSK_TEST_MAIN(TestConfigActions)
#include "tst_configactions.moc"
