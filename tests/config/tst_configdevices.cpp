#include "ConfigTestHelpers.h"
#include "DeviceFixture.h"
#include "TestSupport.h"

#include "widgets/MessageBox.h"
#include "widgets/SignalWindowTab.h"
#include "widgets/Tip.h"

#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

// The CAN Devices tab: the page's side of discovery, assignment and commit through the CAN
// engine on the simulated bus, the module list it writes, the limits, the address report,
// the enumeration progress, the sorting questions and the CAN speed change.
class TestConfigDevices : public QObject
{
    Q_OBJECT

    static QStringList treeSerials()
    {
        QStringList out;
        for (int i = 0; i < gUnconfiguredTree->deviceCount(); ++i) {
            uint16_t type = 0;
            uint32_t serial = 0;
            gUnconfiguredTree->getDevice(uint8_t(i), type, serial);
            out << QStringLiteral("%1:%2").arg(type).arg(serial);
        }
        return out;
    }
    static QStringList moduleTexts(ConfigPage& page, int count)
    {
        QStringList out;
        for (int k = 0; k < count; ++k) {
            const ConfigPage::ModuleEntryWidgets& e = page.moduleWidgets[k];
            out << e.serial->text() + QLatin1Char(':') + e.string->text() + QLatin1Char(':') + e.cells->text();
        }
        return out;
    }
    static void dragFromTree(int index, int string, int position)
    {
        std::unique_ptr<QMimeData> mime(gUnconfiguredTree->beginDrag(index));
        QVERIFY(mime);
        gConfiguredTable->dropAt(mime.get(), position, string);
        gUnconfiguredTree->endDrag();
    }

private slots:
    void cleanup()
    {
        const bool pending = MessageBox::hasPendingAnswer();
        MessageBox::clearAnswers();
        ConfigTiming::restoreDefaults();
        QVERIFY2(!pending, "an armed answer was left unused");
    }

    // As built: nothing can be pressed, the string count and the table's columns follow each
    // other, and the hidden module list of both tabs shares its identifiers.
    void tabsAsBuilt()
    {
        CSntcMap map;
        Communicator comm;
        ConfigPage page(&map, &comm, nullptr);
        for (QPushButton* b :
             {page.canDiscoverButton, page.canCommitButton, page.scibDiscoverButton, page.scibCommitButton}) {
            QVERIFY(b);
            QVERIFY(!b->isEnabled());
        }
        QCOMPARE(page.canCommitTip->text(), QStringLiteral("Commit CAN Device Discovery first"));
        QCOMPARE(page.scibCommitTip->text(), QStringLiteral("Press \"Discover devices\" first"));
        page.canStringCountSpinBox->setValue(5);
        QCOMPARE(gConfiguredTable->visibleStrings(), 5);
        // A module placed in a string not shown yet widens the table, and the count follows.
        gToshibaSCiBConfiguredTable->addDevice(70000, 2, 0, 0, 9);
        QCOMPARE(page.scibStringCountSpinBox->value(), 3);

        QCOMPARE(page.group(0x0C05)->params.size(), 2);
        QCOMPARE(page.group(0x0D27 + 2 * 31)->params.size(), 2);
        for (ConfigParam* p : page.group(0x0C67)->params)
            QVERIFY(p->widget->isHidden());
        page.processSentence(QStringLiteral("CF2,0D29,1234"));
        for (ConfigParam* p : page.group(0x0D29)->params)
            QCOMPARE(qobject_cast<QLineEdit*>(p->widget)->text(), QStringLiteral("4660"));
        QCOMPARE(page.moduleWidgets[1].serial, page.group(0x0D29)->params.last()->widget);
    }

    // The whole road on the simulated bus: discovery fills the tables, the modules are
    // dragged into strings, the commit hands the engine current sensors first and then the
    // table string by string, and the end writes the module list and reports the addresses.
    void discoverAndCommit_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::newRow("cells sorted") << true;
        QTest::newRow("sorting declined") << false;
    }
    void discoverAndCommit()
    {
        QFETCH(bool, sort);
        DevicePage f;
        ConfigPage& page = *f.page;
        f.bus.addDevice(busDevice(1, 4660, 0x108, 0)); // placed already, reports no cells
        f.bus.addDevice(busDevice(1, 4661, 0x10C, 12));
        CanBusDevice gen2 = busDevice(9, 0x00090001, 0x110, 16);
        gen2.sorting = 2;
        f.bus.addDevice(gen2);
        f.bus.addDevice(busDevice(10, 777, 0x114, 8));
        f.bus.addDevice(busDevice(2, 555, 0x118));
        f.bus.addDevice(busDevice(4, 888, 0x11C));
        f.setText(0x0D03, QStringLiteral("0x0500"));
        gConfiguredTable->placeDevice(0, 0, 0, 4660, 12);

        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.canDiscoverButton->click();
        QCOMPARE(page.cursor().shape(), Qt::WaitCursor);
        QVERIFY(!page.canDiscoverButton->isEnabled());
        QVERIFY(!gConfiguredTable->dragEnabled());
        QCOMPARE(gConfiguredTable->stateAt(0, 0), uint8_t(Unconfirmed));
        // The engine asks about sorting the gen2 module's cells after the discovery and
        // again after the configuration; it waits for the answer.
        int asked = 0;
        auto answerSorting = [&]() -> bool {
            if (QMessageBox* q = f.notice(QStringLiteral("sortingQuestion"))) {
                if (q->informativeText() ==
                    QStringLiteral("There are some cells to sort.\nIt will take some time. Continue?"))
                    ++asked;
                q->button(sort ? QMessageBox::Ok : QMessageBox::Cancel)->click();
            }
            return !f.engine.isBusy();
        };
        const int framesBefore = f.transport.frames().size();
        QVERIFY(f.runUntil(answerSorting));
        QCOMPARE(asked, 1);
        // Sorting requests go out on the gen2 module's identifier only when the answer was OK.
        QCOMPARE(!f.transport.frames()
                      .mid(framesBefore)
                      .filter(QStringLiteral("00000110,"))
                      .filter(QStringLiteral("0F02"))
                      .isEmpty(),
                 sort);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(gConfiguredTable->dragEnabled());
        QCOMPARE(treeSerials(), (QStringList{"1:4661", "9:589825", "10:777"}));
        QCOMPARE(gConfiguredTable->stateAt(0, 0), uint8_t(Unconfirmed)); // 0 cells: not confirmed
        QCOMPARE(gConfiguredTable->moduleAt(0, 0).deviceType, uint16_t(1));
        QVERIFY(page.currentSensorFound);
        QCOMPARE(page.currentSensorSerials, (QList<uint32_t>{555}));
        QVERIFY(page.canDiscoverButton->isEnabled());
        QVERIFY(page.canCommitButton->isEnabled());

        // 10:777 goes to string 1, 9:589825 below the placed module; 1:4661 stays unassigned.
        page.canStringCountSpinBox->setValue(2);
        dragFromTree(2, 1, 0);
        dragFromTree(1, 0, 1);
        QCOMPARE(treeSerials(), (QStringList{"1:4661"}));
        QCOMPARE(page.canCommitButton->styleSheet(), QStringLiteral("QPushButton {background-color: yellow;}"));
        QCOMPARE(page.canCommitTip->text(), QStringLiteral("Configuration changed: commit new configuration"));

        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.canCommitButton->click();
        QVERIFY(f.engine.isBusy());
        QVERIFY(!page.canCommitButton->isEnabled());
        QStringList handed;
        for (int i = 0; i < f.engine.configDeviceCount(); ++i) {
            uint8_t result = 0;
            uint32_t serial = 0;
            uint16_t type = 0;
            uint8_t cells = 0;
            f.engine.getConfigDevice(uint8_t(i), result, serial, type, cells);
            handed << QStringLiteral("%1:%2").arg(type).arg(serial);
        }
        QCOMPARE(handed, (QStringList{"2:555", "1:4660", "9:589825", "10:777"}));
        QCOMPARE(f.engine.configEntryCount(), 1);

        QVERIFY(f.runUntil(answerSorting, 40000));

        QCOMPARE(page.moduleCountWidget->text(), QStringLiteral("3"));
        // Serials as their low 16 bits: 0x00090001 is stored as 1.
        QCOMPARE(moduleTexts(page, 3), (QStringList{"4660:0:0", "1:0:16", "777:1:8"}));
        QCOMPARE(qobject_cast<QLineEdit*>(findParam(page, 0x0100)->widget)->text(), QStringLiteral("24"));
        QMessageBox* report = f.notice(QStringLiteral("canAddressReport"));
        QVERIFY(report);
        // The current sensor, three modules and one unassigned device: 5 addresses from 0x501.
        QCOMPARE(report->text(),
                 QStringLiteral("Internal CAN devices configuration finished.\nUsed CAN Address range is "
                                "from 0x00000501\nup to 0x0000051B. If those addresses are "
                                "conflicting,\nthen choose different base ID and reconfigure CAN "
                                "Devices"));
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(page.canCommitButton->isEnabled());
        QCOMPARE(page.canCommitTip->text(), QStringLiteral("Reconfigure the devices on internal CAN bus."));
        report->close();
    }

    // The address range in the report, for both identifier kinds.
    void addressReport_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("0x0500 standard") << "0x0500" << false << "0x00000501"
                                         << "0x00000517";
        QTest::newRow("0x0500 extended") << "0x0500" << true << "0x05000001"
                                         << "0x05000017";
        QTest::newRow("0x07FF standard wraps") << "0x07FF" << false << "0x00000000"
                                               << "0x00000016";
        QTest::newRow("not hexadecimal") << "0xZZ" << false << "0x00000001"
                                         << "0x00000017";
    }
    void addressReport()
    {
        QFETCH(QString, base);
        QFETCH(bool, extended);
        QFETCH(QString, first);
        QFETCH(QString, last);
        DevicePage f;
        f.setText(0x0D03, base);
        f.page->extendedCanIdsWidget->setChecked(extended);
        for (uint32_t s = 1; s <= 3; ++s) {
            gConfiguredTable->addDevice(9, s, 0, uint8_t(s - 1), 0, 10);
            f.engine.addConfiguredDevice(9, s);
        }
        f.engine.addConfigurationEntry(4, 99);
        f.page->slotCanDeviceOperationStatus(1, 1);
        QMessageBox* report = f.notice(QStringLiteral("canAddressReport"));
        QVERIFY(report);
        QVERIFY(report->text().contains(QStringLiteral("from ") + first + QStringLiteral("\nup to ") + last + "."));
        report->close();
    }

    // Current sensors come first in the engine's list; they must not push a module out of
    // the 32 entries of the module list.
    void thirtyTwoModulesBehindSensors()
    {
        DevicePage f;
        f.engine.addConfiguredDevice(2, 501);
        f.engine.addConfiguredDevice(2, 502);
        for (uint32_t s = 0; s < 32; ++s) {
            QVERIFY(gConfiguredTable->addDevice(1, 1000 + s, uint8_t(s / 8), uint8_t(s % 8), 0, 16));
            f.engine.addConfiguredDevice(1, 1000 + s);
        }
        // The table takes no 33rd module.
        QVERIFY(!gConfiguredTable->addDevice(1, 2000, 5, 0, 0, 16));
        f.page->slotCanDeviceOperationStatus(1, 1);
        QCOMPARE(f.page->moduleCountWidget->text(), QStringLiteral("32"));
        QCOMPARE(f.page->moduleWidgets[31].serial->text(), QStringLiteral("1031"));
        QCOMPARE(f.page->moduleWidgets[31].string->text(), QStringLiteral("3"));
        // Not configured by the engine (result 6): every position shows the cross.
        QCOMPARE(gConfiguredTable->stateAt(3, 7), uint8_t(Error));
        f.notice(QStringLiteral("canAddressReport"))->close();
    }

    // 512 cells may be committed, 513 not.
    void cellLimit_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("512") << 0 << true;
        QTest::newRow("513") << 1 << false;
    }
    void cellLimit()
    {
        QFETCH(int, extra);
        QFETCH(bool, allowed);
        DevicePage f;
        f.page->canDevicesDiscovered = true;
        for (int s = 0; s < 2; ++s)
            gConfiguredTable->addDevice(1, uint32_t(10 + s), 0, uint8_t(s), 0, 255);
        // The last one arrives as the user drops it.
        gUnconfiguredTree->addDevice(1, 20, uint8_t(2 + extra));
        dragFromTree(0, 1, 0);
        QCOMPARE(f.page->canCommitButton->isEnabled(), allowed);
        QCOMPARE(f.page->canCommitButton->styleSheet(), allowed
                                                            ? QStringLiteral("QPushButton {background-color: yellow;}")
                                                            : QStringLiteral("QPushButton {background-color: red;}"));
        QMessageBox* box = f.notice(QStringLiteral("cellLimitNotice"));
        QCOMPARE(bool(box), !allowed);
        if (!allowed) {
            QCOMPARE(box->text(), QStringLiteral("Total cell count 513 is greater that maximum supported number!"));
            QCOMPARE(f.page->canCommitTip->text(), QStringLiteral("Total cell count is greated that 512"));
            // The access rule running again does not undo the limit.
            f.page->processSentence(QStringLiteral("PW1,1"));
            QVERIFY(!f.page->canCommitButton->isEnabled());
            box->close();
        }
    }

    // What each engine report does to the buttons, the cursor, the tables and the messages.
    void operationStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("buttons"); // Discover and Commit enabled afterwards
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("notice");
        QTest::newRow("discovery started") << 0 << 0 << false << false << int(Qt::WaitCursor) << "";
        QTest::newRow("configuration started") << 0 << 1 << false << false << int(Qt::ArrowCursor) << "";
        QTest::newRow("update started") << 0 << 2 << false << false << int(Qt::ArrowCursor) << "";
        QTest::newRow("speed change started") << 0 << 3 << false << false << int(Qt::WaitCursor) << "";
        QTest::newRow("update finished") << 1 << 2 << true << true << int(Qt::ArrowCursor) << "";
        QTest::newRow("discovery failed") << 2 << 0 << true << true << int(Qt::ArrowCursor)
                                          << "CAN Devices Discovery has failed.\nPlease retry CAN Devices Discovery.";
        QTest::newRow("configuration failed")
            << 2 << 1 << true << true << int(Qt::ArrowCursor)
            << "CAN Devices Configuration has failed.\nPlease retry CAN Devices Configuration.";
        QTest::newRow("unknown pair") << 2 << 3 << true << true << int(Qt::ArrowCursor) << "";
    }
    void operationStatus()
    {
        QFETCH(int, status);
        QFETCH(int, operation);
        QFETCH(bool, buttons);
        QFETCH(bool, editing);
        QFETCH(int, cursor);
        QFETCH(QString, notice);
        DevicePage f;
        f.page->canDevicesDiscovered = true;
        f.page->slotCanDeviceConfigurationChanged(); // a discovery was made: Commit is possible
        QVERIFY(f.page->canCommitButton->isEnabled());
        f.page->slotCanDeviceOperationStatus(status, operation);
        QCOMPARE(f.page->canDiscoverButton->isEnabled(), buttons);
        QCOMPARE(f.page->canCommitButton->isEnabled(), buttons);
        QCOMPARE(gConfiguredTable->dragEnabled(), editing);
        QCOMPARE(gUnconfiguredTree->viewport()->acceptDrops(), editing);
        QCOMPARE(int(f.page->cursor().shape()), cursor);
        QMessageBox* box = f.notice(QStringLiteral("canFailure"));
        QCOMPARE(box ? box->text() : QString(), notice);
        if (box)
            box->close();
        // While busy, a login answer does not wake the buttons.
        f.page->processSentence(QStringLiteral("PW1,1"));
        QCOMPARE(f.page->canDiscoverButton->isEnabled(), buttons);
    }

    // A start that does not get the unit into configuration mode reports nothing: the page
    // says so and gives the buttons and the cursor back, and the tables keep what they had.
    void failedEntry_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("discover") << "discover";
        QTest::newRow("commit") << "commit";
        QTest::newRow("scib discover") << "scib";
        QTest::newRow("splitter") << "splitter";
        QTest::newRow("speed change") << "speed";
    }
    void failedEntry()
    {
        QFETCH(QString, action);
        DevicePage f;
        f.transport.refuseConfigMode = true;
        f.page->canDevicesDiscovered = true;
        f.page->scibModulesDiscovered = true;
        gConfiguredTable->addDevice(1, 10, 0, 0, Ok, 12);
        gUnconfiguredTree->addDevice(1, 11, 12);
        f.page->slotCanDeviceConfigurationChanged();
        if (action != QLatin1String("speed"))
            MessageBox::setNextAnswer(QMessageBox::Ok);
        if (action == QLatin1String("discover"))
            f.page->canDiscoverButton->click();
        else if (action == QLatin1String("commit"))
            f.page->canCommitButton->click();
        else if (action == QLatin1String("scib"))
            f.page->scibDiscoverButton->click();
        else if (action == QLatin1String("splitter"))
            f.page->slotMasterSlaveUpdateSplitterConfiguration();
        else {
            f.page->announceCanSpeedChange(3);
            f.notice(QStringLiteral("canSpeedNotice"))->close();
        }
        QMessageBox* box = f.notice(QStringLiteral("configModeRefused"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("The control unit did not enter configuration mode."));
        QCOMPARE(f.page->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.page->canDiscoverButton->isEnabled());
        QVERIFY(f.page->canCommitButton->isEnabled());
        QVERIFY(f.page->scibDiscoverButton->isEnabled());
        QCOMPARE(gConfiguredTable->stateAt(0, 0), uint8_t(Ok));
        QCOMPARE(gUnconfiguredTree->deviceCount(), 1);
        box->close();
    }

    void progress_data()
    {
        QTest::addColumn<QList<uint>>("report"); // operation, status, current, count
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("enumeration starts") << QList<uint>{0, 0, 1, 4} << true << 0 << "Enumerating cells";
        QTest::newRow("enumerated 3 of 4") << QList<uint>{0, 1, 3, 4} << true << 75 << "Enumerating cells";
        QTest::newRow("enumerated 4 of 4") << QList<uint>{0, 1, 4, 4} << false << 100 << "Enumerating cells";
        QTest::newRow("enumeration timed out") << QList<uint>{0, 2, 3, 4} << false << 100 << "Enumerating cells";
        QTest::newRow("no modules to count") << QList<uint>{0, 1, 1, 0} << false << 100 << "Enumerating cells";
        QTest::newRow("sorting step 3") << QList<uint>{1, 3, 1, 3} << true << 33 << "Sorting cells";
        QTest::newRow("sorting done") << QList<uint>{1, 4, 3, 3} << false << 100 << "Sorting cells";
    }
    void progress()
    {
        QFETCH(QList<uint>, report);
        QFETCH(bool, shown);
        QFETCH(int, value);
        QFETCH(QString, label);
        DevicePage f;
        f.page->slotCGMGen2StatusUpdate(report[0], 0, 0, report[3]);
        f.page->slotCGMGen2StatusUpdate(report[0], report[1], report[2], report[3]);
        QProgressDialog* d = f.page->cgmProgressDialog;
        QCOMPARE(d->isVisible(), shown);
        QCOMPARE(d->value(), value);
        QCOMPARE(d->labelText(), label);
        // An unknown operation leaves it as it is.
        f.page->slotCGMGen2StatusUpdate(5, 2, 0, 0);
        QCOMPARE(d->isVisible(), shown);
    }

    // The enumeration window over a whole commit on the simulated bus: what each report of the
    // engine leaves visible, and that nothing is left open once the run has ended. A module
    // that fails before its enumeration (it never answers, or refuses its finish) reports
    // nothing, and the modules after it count from one less.
    void enumerationWindowCloses_data()
    {
        QTest::addColumn<QStringList>("faults"); // one per gen2 module, in string order
        QTest::addColumn<QStringList>("reports"); // opStatus/curDev/devCount and the window after it
        QTest::newRow("one module") << QStringList{""} << QStringList{"0/1/1 shown", "1/1/1 hidden"};
        QTest::newRow("three modules") << QStringList{"", "", ""}
                                       << QStringList{"0/1/3 shown", "1/1/3 shown", "0/2/3 shown",
                                                      "1/2/3 shown", "0/3/3 shown", "1/3/3 hidden"};
        QTest::newRow("the last fails before its enumeration")
            << QStringList{"", "", "silent"}
            << QStringList{"0/1/3 shown", "1/1/3 shown", "0/2/3 shown", "1/2/3 shown"};
        QTest::newRow("the first refuses its finish")
            << QStringList{"error=2", "", ""}
            << QStringList{"0/1/3 shown", "1/1/3 shown", "0/2/3 shown", "1/2/3 shown"};
        QTest::newRow("a time-out") << QStringList{"notice"} << QStringList{"0/1/1 shown", "2/1/1 hidden"};
        QTest::newRow("a time-out in the middle")
            << QStringList{"", "notice", ""}
            << QStringList{"0/1/3 shown", "1/1/3 shown", "0/2/3 shown", "2/2/3 hidden", "0/3/3 shown", "1/3/3 hidden"};
    }
    void enumerationWindowCloses()
    {
        QFETCH(QStringList, faults);
        QFETCH(QStringList, reports);
        DevicePage f;
        ConfigPage& page = *f.page;
        page.canDevicesDiscovered = true;
        for (int k = 0; k < faults.size(); ++k) {
            const uint32_t serial = 0x00090001u + uint32_t(k);
            f.bus.addDevice(busDevice(9, serial, 0x7F0 + uint32_t(k), 16, faults.at(k)));
            QVERIFY(gConfiguredTable->addDevice(9, serial, 0, uint8_t(k), Ok, 16));
        }
        page.slotCanDeviceConfigurationChanged();
        QVERIFY(page.canCommitButton->isEnabled());
        // Connected after the page: sees the window as the page left it.
        QStringList seen;
        QObject::connect(&f.engine, &canConfig::sigCGMGen2StatusUpdate, &page,
                         [&](uint32_t, uint32_t status, uint32_t current, uint32_t count) {
                             seen << QStringLiteral("%1/%2/%3 %4")
                                         .arg(status)
                                         .arg(current)
                                         .arg(count)
                                         .arg(page.cgmProgressDialog->isVisible() ? "shown" : "hidden");
                         });
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.canCommitButton->click();
        QVERIFY(f.engine.isBusy());
        QVERIFY(f.runUntil(
            [&] {
                if (QMessageBox* q = f.notice(QStringLiteral("sortingQuestion")))
                    q->button(QMessageBox::Cancel)->click();
                return !f.engine.isBusy();
            },
            40000));
        QCOMPARE(seen, reports);
        QVERIFY(!page.cgmProgressDialog->isVisible());
        QMessageBox* report = f.notice(QStringLiteral("canAddressReport"));
        QVERIFY(report);
        report->close();
    }

    void sortingQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("text"); // empty: no box
        QTest::newRow("sort?") << 0 << "There are some cells to sort.\nIt will take some time. Continue?";
        QTest::newRow("retry?") << 1 << "Sorting of cells failed.\nRetry?";
        QTest::newRow("unknown") << 7 << "";
    }
    void sortingQuestion()
    {
        QFETCH(int, question);
        QFETCH(QString, text);
        DevicePage f;
        f.page->slotCanDeviceSortingRequest(uint8_t(question));
        QMessageBox* box = f.notice(QStringLiteral("sortingQuestion"));
        QCOMPARE(box ? box->informativeText() : QString(), text);
        if (box) {
            QCOMPARE(box->text(), QStringLiteral("Cells sorting!"));
            QVERIFY(box->width() >= 300);
            box->close(); // the window's close button answers like Cancel
            QVERIFY(!f.notice(QStringLiteral("sortingQuestion")));
        }
    }

    // The speed-change notice: a second announcement while it is open is ignored; closing it
    // by any means starts the change once; its end resets the unit and reads everything again.
    void speedChange()
    {
        BmsSimConfig config;
        config.loginLevel = 1;
        LinkedPage linked(config, [](ConfigPage& page) { addRuleFixture(page); });
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        CanBusSim bus;
        BusTransport transport(bus);
        canConfig engine;
        engine.setTransport(&transport);
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus, &page,
                         &ConfigPage::slotCanDeviceOperationStatus);
        ConfigTiming timing;
        timing.canRestartWaitMs = 20;
        ConfigTiming::overrideForTests(timing);

        page.announceCanSpeedChange(3);
        page.announceCanSpeedChange(4);
        QCOMPARE(page.findChildren<QMessageBox*>(QStringLiteral("canSpeedNotice")).size(), 1);
        QMessageBox* box = page.findChild<QMessageBox*>(QStringLiteral("canSpeedNotice"));
        QVERIFY(box->width() >= 300);
        QVERIFY(!engine.isBusy());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(engine.isBusy());
        QCOMPARE(transport.wire.count(QStringLiteral("CM1,1")), 1);
        QCOMPARE(page.cursor().shape(), Qt::WaitCursor);
        // The next announcement opens a new notice; while the change runs, it says so.
        QTRY_VERIFY(!page.findChild<QMessageBox*>(QStringLiteral("canSpeedNotice")));
        page.announceCanSpeedChange(4);
        page.findChild<QMessageBox*>(QStringLiteral("canSpeedNotice"))->done(0);
        QVERIFY(page.findChild<QMessageBox*>(QStringLiteral("canEngineBusy")));

        QVERIFY(runUntil(
                    engine, transport, bus, [&] { return !engine.isBusy(); }, 20000) <= 20000);
        QCOMPARE(page.cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE(linked.received(QStringLiteral("RS1,")), 1);
        const int reads = linked.received(QStringLiteral("PW1,?"));
        QTRY_VERIFY(linked.received(QStringLiteral("PW1,?")) > reads);
        QTRY_VERIFY(linked.page->parametersLoaded);
        QTest::qWait(100);
        QCOMPARE(linked.received(QStringLiteral("RS1,")), 1);
    }
};

VOSK_TEST_MAIN(TestConfigDevices)
#include "tst_configdevices.moc"
