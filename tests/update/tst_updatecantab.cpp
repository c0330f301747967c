/*
 * Tests the CAN devices tab of the update page, from opening a firmware file to the complete
 * update of a simulated module. The shorter tests arm file names and message box answers where
 * needed, call the page's slots directly and compare labels, buttons and the stored image. The
 * last two run a simulated unit with its bus, and the test itself does the worker's part by
 * calling updateCanDevice() after a request was accepted. Armed answers outlive the call that arms
 * them, so a test must use up exactly what it arms, which cleanup() checks.
 */
#include "TestSupport.h"

#include "HangGuard.h"

#include "../link/LinkTestHelpers.h"
#include "BusUnitOnPty.h"
#include "bms/CanBusSim.h"
#include "link/bind/CSntcMap.h"
#include "update/CanTransport.h"
#include "update/UpdatePage.h"
#include "update/canConfig.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace {

// One Intel-HEX record with a correct checksum.
QByteArray hexRecord(int address, const QByteArray& data, int type = 0)
{
    // The record is count, address high byte, address low byte, type, data and checksum. The count
    // is one byte, so data must not exceed 255 bytes.
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size()));
    bytes.append(static_cast<char>(address >> 8)).append(static_cast<char>(address & 0xFF));
    bytes.append(static_cast<char>(type));
    bytes += data;
    // The checksum makes all bytes add up to 0 modulo 256. For AA BB at address 0: 02 + AA + BB =
    // 0x167, cut to 0x67, so 0x100 - 0x67 = 0x99 and the record is :02000000AABB99. A sum of 0
    // gives 0x100, which the cast turns into 0.
    uint8_t sum = 0;
    for (char b : bytes)
        sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(b));
    bytes.append(static_cast<char>(static_cast<uint8_t>(0x100 - sum)));
    return ":" + bytes.toHex().toUpper();
}

// 15 characters, one more than the shortest header the page takes. The second field 0x15 is 21,
// shown as 2.1.
const QByteArray kHeader9 = "$0009$0015$0000"; // a cell group module gen2, version 2.1
const QByteArray kEnd = ":00000001FF";

// The header gets its line end even when no lines follow, so an empty list gives a file of one
// line.
QByteArray canFile(const QByteArray& header, const QList<QByteArray>& lines, const QByteArray& eol = "\r\n")
{
    QByteArray out = header + eol;
    for (const QByteArray& line : lines)
        out += line + eol;
    return out;
}

} // namespace

class TestUpdateCanTab : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Every call rewrites the same can.hex, so a page has to work from what it loaded and not from
    // the path. The local QFile closes and flushes on return, before the caller can use the path.
    QString writeFile(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("can.hex"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

    // Short waits for the tests with a simulated unit, where timeouts and retries would otherwise
    // take their default lengths. Fields not set here keep their defaults.
    static LinkTiming quick()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        t.configModeSettleMs = 30;
        t.configModeEnterWaitMs = 300;
        t.configModeLeaveWaitMs = 100;
        t.canSettleMs = 10;
        t.canSelectWaitMs = 40;
        t.canBetweenSelectsMs = 5;
        t.canEraseWaitMs = 40;
        t.canFinishWaitMs = 60;
        t.canFirstRecordWaitMs = 60;
        t.canRecordWaitMs = 40;
        return t;
    }

private slots:
    // Runs after every test and every data row. An answer still armed means that a box or file
    // dialog the test counted on did not open. The checks come before the clearing, which would
    // hide it.
    void cleanup()
    {
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was not used");
        QVERIFY2(!FileDialog::hasPendingAnswer(), "an armed file name was not used");
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
    }

    void loader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("version");

        // The ':' and two digits for each of 4 leading bytes, 2 data bytes and the checksum: 1 +
        // 14 characters.
        const QByteArray r15 = hexRecord(0, QByteArray::fromHex("AABB")); // 15 characters
        const QByteArray r16 = hexRecord(16, QByteArray::fromHex("0102030405060708"));
        const QString wrongFile = QStringLiteral("Wrong file specified!");
        const QString badLine = QStringLiteral("No ':' entry found, or too short entry, wrong file?");
        // The previous file's labels stay after a refused header.
        QTest::newRow("13-character header")
            << canFile("$0009$0015$00", {r16, kEnd}) << QStringList{wrongFile} << false << "CAN Current Sensor"
            << "0.7";
        // The header length is bounded above as well: 15 characters plus 1048576 zeros are refused
        // like a header that is too short.
        QTest::newRow("header of a megabyte") << canFile(kHeader9 + QByteArray(1 << 20, '0'), {r16, kEnd})
                                              << QStringList{wrongFile} << false << "CAN Current Sensor"
                                              << "0.7";
        QTest::newRow("14-character header")
            << canFile("$0009$0015$000", {r16, kEnd}) << QStringList() << true << "CAN Group Module Gen2"
            << "2.1";
        QTest::newRow("15-character record")
            << canFile(kHeader9, {r15, kEnd}) << QStringList() << true << "CAN Group Module Gen2"
            << "2.1";
        // One character below the shortest record accepted. Unlike a refused header, a refused
        // record clears both labels, because the new header was already taken.
        QTest::newRow("14-character record")
            << canFile(kHeader9, {r15.left(14), kEnd}) << QStringList{badLine} << false << QString() << QString();
        QTest::newRow("end record alone is no firmware")
            << canFile(kHeader9, {kEnd}) << QStringList{"The file holds no firmware records!"} << false << QString()
            << QString();
        QTest::newRow("header without records")
            << canFile(kHeader9, {}) << QStringList{"The file holds no firmware records!"} << false << QString()
            << QString();
        QTest::newRow("LF-only lines") << canFile(kHeader9, {r16, kEnd}, "\n") << QStringList() << true
                                       << "CAN Group Module Gen2"
                                       << "2.1";
        QByteArray badSum = r16;
        badSum[badSum.size() - 1] = badSum.endsWith('0') ? '1' : '0';
        QTest::newRow("bad checksum")
            << canFile(kHeader9, {badSum, kEnd})
            << QStringList{"Damaged firmware record in the file: line 2: checksum does not match"} << false << QString()
            << QString();
        // 0x0D is 13 and 0x17 is 23, shown as 2.3. A type without a known name is still loaded.
        QTest::newRow("type 13 header") << canFile("$000D$0017$0000", {r16, kEnd}) << QStringList() << true
                                        << "Unknown device"
                                        << "2.3";
    }

    void loader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, messages);
        QFETCH(bool, loaded);
        QFETCH(QString, target);
        QFETCH(QString, version);
        CSntcMap map;
        Communicator comm;
        UpdatePage page(&map, &comm);
        // A current sensor file (version 0.7) was loaded before.
        FileDialog::setNextFileName(writeFile(canFile("$0002$0007$0000", {hexRecord(0, "xy"), kEnd})));
        page.slotCanDevicesOpenFirmware();
        // Without this first load, the labels that a refused header leaves alone would have
        // nothing to show.
        QVERIFY(page.canFirmwareLoaded);

        // Forgets the boxes of the first load, so that callCount() below counts the second load
        // alone.
        MessageBox::resetRecord();
        FileDialog::setNextFileName(writeFile(bytes));
        // One answer for each expected box; if a box does not come up, its answer stays armed and
        // cleanup() fails the row.
        for (int i = 0; i < messages.size(); ++i)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        page.slotCanDevicesOpenFirmware();
        QCOMPARE(MessageBox::callCount(), messages.size());
        // Only the start is compared, so a box may add details after the expected text.
        if (!messages.isEmpty())
            QVERIFY2(MessageBox::lastText().startsWith(messages.last()), qPrintable(MessageBox::lastText()));
        QCOMPARE(page.canFirmwareLoaded, loaded);
        QCOMPARE(page.targetDeviceLabel->text(), target);
        QCOMPARE(page.canVersionLabel->text(), version);
        if (loaded) {
            // The stored image is the records alone, joined without the header and the line ends.
            QVERIFY(page.canFirmware().startsWith(":"));
            QVERIFY(!page.canFirmware().contains('\n'));
            QVERIFY(!page.canFirmware().contains('\r'));
        }
    }

    void cancelledDialog()
    {
        CSntcMap map;
        Communicator comm;
        UpdatePage page(&map, &comm);
        // A null name stands for a cancelled dialog. The page reports it like an empty file, so
        // one box has to be answered.
        FileDialog::setNextFileName(QString());
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.slotCanDevicesOpenFirmware();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("File is empty"));
        QVERIFY(!page.canFirmwareLoaded);
        QVERIFY(!page.canUpdateButton->isEnabled());
    }

    // Neither a device that never ends nor a FIFO that waits for a writer is opened; the file
    // loaded before stays, as after any file that cannot be opened.
    void notRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless device") << QStringLiteral("/dev/zero");
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // The FIFO lies in the directory that all tests share, so one that is already there is
        // accepted.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 || errno == EEXIST);
        QTest::newRow("FIFO") << fifo;
        QTest::newRow("directory") << dir.path();
    }
    void notRegularFileIsRefused()
    {
        QFETCH(QString, path);
        CSntcMap map;
        Communicator comm;
        UpdatePage page(&map, &comm);
        FileDialog::setNextFileName(writeFile(canFile(kHeader9, {hexRecord(0, "xy"), kEnd})));
        page.slotCanDevicesOpenFirmware();
        QVERIFY(page.canFirmwareLoaded);
        // Taken before the refused open, to show afterwards that the stored image did not change.
        const QByteArray before = page.canFirmware();

        MessageBox::resetRecord();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        {
            // Opening a FIFO for reading normally blocks until someone opens it for writing, and
            // /dev/zero never reaches an end, so a page that tried to load either would hang the
            // test. The guard covers this one call.
            HangGuard guard("loading a CAN device firmware file", std::chrono::seconds(20));
            page.slotCanDevicesOpenFirmware();
        }
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Could not open the file!"));
        // The image and the label stay, but the loaded flag and the button go off, so the image
        // left over is not offered for an update.
        QVERIFY(!page.canFirmwareLoaded);
        QVERIFY(!page.canUpdateButton->isEnabled());
        QCOMPARE(page.canFirmware(), before);
        QCOMPARE(page.targetDeviceLabel->text(), QStringLiteral("CAN Group Module Gen2"));
    }

    void stageTexts()
    {
        CSntcMap map;
        Communicator comm;
        UpdatePage page(&map, &comm);
        page.slotCanDevicesStatusUpdate(3, 2);
        QCOMPARE(page.canStatusLabel->text(), QStringLiteral("Devices is not responding. Update failed"));
        // Sent after a known pair, so that an unchanged text can be told from an empty one.
        page.slotCanDevicesStatusUpdate(2, 9); // not in the table: unchanged
        QCOMPARE(page.canStatusLabel->text(), QStringLiteral("Devices is not responding. Update failed"));
        page.slotCanDevicesStatusUpdate(3, 1);
        QCOMPARE(page.canStatusLabel->text(),
                 QStringLiteral("Application CRC OK, device is working. Update was successful"));
    }

    void operationReports_data()
    {
        // Status 0 is started, 1 finished and 2 failed; operation 0 is discovery, 1 configuration,
        // 2 update and 3 speed change.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("operation");
        // Discovery empties the list whether it starts, finishes or fails here; the other reports
        // leave the two rows, including an unknown status for discovery.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("discover");
        QTest::addColumn<bool>("open");
        // False in every row: no report by itself enables the update button.
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("cursor"); // Qt::CursorShape; -1 unchanged

        QTest::newRow("discovery started") << 0 << 0 << 0 << false << false << false << int(Qt::BusyCursor);
        QTest::newRow("configuration started") << 0 << 1 << 2 << false << false << false << int(Qt::BusyCursor);
        QTest::newRow("update started") << 0 << 2 << 2 << false << false << false << int(Qt::BusyCursor);
        QTest::newRow("speed change started") << 0 << 3 << 2 << false << false << false << -1;
        // This test sets up no engine, so there are no discovered devices to fill the list with.
        QTest::newRow("discovery finished (no engine)") << 1 << 0 << 0 << true << true << false << int(Qt::ArrowCursor);
        QTest::newRow("update finished") << 1 << 2 << 2 << true << true << false << int(Qt::ArrowCursor);
        QTest::newRow("speed change finished") << 1 << 3 << 2 << true << true << false << -1;
        QTest::newRow("discovery failed") << 2 << 0 << 0 << true << false << false << int(Qt::ArrowCursor);
        QTest::newRow("configuration failed") << 2 << 1 << 2 << true << true << false << int(Qt::ArrowCursor);
        QTest::newRow("update failed") << 2 << 2 << 2 << false << false << false << int(Qt::ArrowCursor);
        QTest::newRow("unknown operation") << 1 << 7 << 2 << false << false << false << -1;
        QTest::newRow("unknown status") << 5 << 0 << 2 << false << false << false << -1;
    }

    // From all three buttons disabled and a list of two devices.
    void operationReports()
    {
        QFETCH(int, status);
        QFETCH(int, operation);
        QFETCH(int, rows);
        QFETCH(bool, discover);
        QFETCH(bool, open);
        QFETCH(bool, update);
        QFETCH(int, cursor);
        CSntcMap map;
        Communicator comm;
        UpdatePage page(&map, &comm);
        page.slotConfigParamUpdate(0x1600, 0x4200); // the unit has CAN devices: the tab is on
        page.addCanDevice(9, 1, 23, 0);
        page.addCanDevice(2, 2, 0xFF00FF00u, 0);
        // All three start disabled, so a button found enabled after the call was enabled by the
        // report.
        page.discoverButton->setEnabled(false);
        page.canOpenButton->setEnabled(false);
        page.canUpdateButton->setEnabled(false);
        // A cross is neither the busy nor the arrow cursor, so a report that leaves the cursor
        // alone can be recognised.
        page.setCursor(Qt::CrossCursor);
        page.slotCanDeviceOperationStatus(status, operation);
        QCOMPARE(page.canDevices().size(), rows);
        QCOMPARE(page.canDeviceView->model()->rowCount(), rows);
        QCOMPARE(page.discoverButton->isEnabled(), discover);
        QCOMPARE(page.canOpenButton->isEnabled(), open);
        QCOMPARE(page.canUpdateButton->isEnabled(), update);
        QCOMPARE(int(page.cursor().shape()), cursor < 0 ? int(Qt::CrossCursor) : cursor);
    }

    // Discover through the simulated unit and its bus, pick the module, load its firmware and
    // update it; then a list the engine no longer holds is refused.
    void discoverSelectUpdate()
    {
        // Put in place before the unit starts, so that the whole test runs with the short waits.
        TimingOverride timing(quick());
        BusUnitOnPty sim;
        // start() returns the reason for a failure, or an empty string. Two modules of the same
        // type let the test check that the chosen one is addressed.
        const QString failure = sim.start(R"({"devices": [
            {"type": 2, "serial": "0x22", "id": "0x101", "version": 15},
            {"type": 9, "serial": "0x90", "id": "0x110", "cells": 12, "version": 20},
            {"type": 9, "serial": "0x91", "id": "0x111", "cells": 12, "version": 20}]})");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        BmsSimulator& unit = sim.unit;
        SimPortCommunicator& comm = *sim.comm;

        canConfig engine;
        // The source holds a reference to the local comm, so it must be cleared before the test
        // returns, as the last line does.
        CanTransport::setCommunicatorSource([&comm] { return &comm; });
        MainDialogRole dialog(&comm, &engine);
        CSntcMap map;
        UpdatePage page(&map, &comm);
        connect(&engine, &canConfig::sigCanDeviceOperationStatus, &page, &UpdatePage::slotCanDeviceOperationStatus);
        // The configuration page's question about sorting the modules' cells: not now.
        connect(&engine, &canConfig::sigCanDeviceSortingRequest, &engine,
                [&engine](uint8_t flag) { engine.answerSortingRequest(flag, false); });
        // Discovery is reported by the engine and the update by the communicator, so the same slot
        // is connected to both.
        connect(&comm, &CommunicatorBase::sigCanDeviceOperationStatus, &page,
                &UpdatePage::slotCanDeviceOperationStatus);
        connect(&comm, &CommunicatorBase::sigCanUpdateStatus, &page, &UpdatePage::slotCanDevicesStatusUpdate);
        connect(&comm, &CommunicatorBase::sigCanUpdateProgress, &page, &UpdatePage::slotCanDevicesProgress);
        page.slotConfigParamUpdate(0x1600, 0x4200);
        page.connectionStateChanged(true);
        page.setAccessEnabled(true);

        MessageBox::setNextAnswer(QMessageBox::Ok); // configuration mode: continue
        page.slotCanDevicesDiscover();
        QVERIFY(engine.isBusy());
        QElapsedTimer clock;
        clock.start();
        // Each turn takes in what arrived, delivers pending events, lets the bus produce frames
        // that the unit sends on, then steps the engine. The short wait gives the pseudo-terminal
        // time to carry the data. After 30 seconds the loop ends with the engine still busy, and
        // the check below fails.
        while (engine.isBusy() && clock.elapsed() < 30000) {
            comm.readSentences();
            QCoreApplication::processEvents();
            for (const QString& s : sim.bus->tick())
                unit.sendSentence(s);
            engine.slotCanProcess();
            QTest::qWait(2);
        }
        QVERIFY(!engine.isBusy());
        QCOMPARE(page.canDevices().size(), 3);
        const QAbstractItemModel* model = page.canDeviceView->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Current Sensor"));
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("CAN Group Module Gen2 #0"));
        QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("CAN Group Module Gen2 #1"));
        // Serials are shown in decimal: 0x91 is 145, so this row is the second module. Version 20
        // is shown as 2.0.
        QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("145"));
        QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("2.0"));

        FileDialog::setNextFileName(writeFile(
            canFile(kHeader9, {hexRecord(0, QByteArray(16, 'a')), hexRecord(16, QByteArray(16, 'b')), kEnd})));
        page.slotCanDevicesOpenFirmware();
        QVERIFY(!page.canUpdateButton->isEnabled()); // nothing selected yet
        // The file is for type 9 and the current sensor is type 2. The update needs a loaded file
        // and a selected device of the file's type, so this click must not enable it.
        page.slotCanDeviceListWidgetItemClicked(model->index(0, 0));
        QVERIFY(!page.canUpdateButton->isEnabled()); // a current sensor
        page.slotCanDeviceListWidgetItemClicked(model->index(2, 0));
        QVERIFY(page.canUpdateButton->isEnabled());

        // A request the transport does not take (the link just went) says so and keeps the
        // buttons, instead of waiting for a report that never comes.
        comm.connected = false;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.slotCanDevicesStartUpdate();
        QVERIFY(!comm.canUpdateRequested);
        QCOMPARE(page.canStatusLabel->text(), QStringLiteral("Update failed! Device not responding."));
        QVERIFY(page.discoverButton->isEnabled());
        QVERIFY(page.canOpenButton->isEnabled());
        comm.connected = true;

        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.slotCanDevicesStartUpdate();
        QVERIFY(comm.canUpdateRequested);
        QVERIFY(!page.discoverButton->isEnabled());
        QVERIFY(!page.canOpenButton->isEnabled());
        // The image handed over stays while another file is loaded.
        const QByteArray handed = comm.canImage.get();
        QVERIFY(handed.startsWith(':'));
        // The request is accepted but the transfer has not run yet, so a new file loaded now must
        // not replace the bytes that the transfer is going to send.
        FileDialog::setNextFileName(writeFile(canFile(kHeader9, {hexRecord(0, QByteArray(4, 'z')), kEnd})));
        page.slotCanDevicesOpenFirmware();
        QCOMPARE(comm.canImage.get(), handed);

        // The worker's part, run here.
        QVERIFY(comm.updateCanDevice());
        // Delivers any reports still queued, so that the page is up to date before it is checked.
        QCoreApplication::processEvents();
        QCOMPARE(page.canStatusLabel->text(),
                 QStringLiteral("Application CRC OK, device is working. Update was successful"));
        QCOMPARE(page.canProgressBar->value(), 100);
        QVERIFY(page.discoverButton->isEnabled());
        QVERIFY(page.canOpenButton->isEnabled());
        // The log must name serial 0x91, the row picked last, and not merely some module of type
        // 9.
        QVERIFY(sim.bus->takeLog().join(QLatin1Char('\n')).contains(QLatin1String("serial 00000091: select")));

        // The configuration page cleared the engine's list since: the page's row is stale.
        engine.clearDiscoveredDevices();
        // Two boxes come up in this call, so two answers are armed; the last one reports the stale
        // row.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        page.slotCanDevicesStartUpdate();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Wrong device index. Please re-discover CAN Devices"));
        QVERIFY(!comm.canUpdateRequested);
        CanTransport::setCommunicatorSource({});
    }

    // A device that goes silent in the middle of the transfer: each record is tried three
    // times, then the transfer gives up, tells the device to finish and says so.
    void deviceSilentMidTransfer()
    {
        TimingOverride timing(quick());
        BusUnitOnPty sim;
        // The fault lets the device answer for one record and then fall silent, so the second
        // record is the one that runs out of tries.
        const QString failure = sim.start(R"({"devices": [
            {"type": 9, "serial": "0x90", "id": "0x110", "cells": 12, "faults": ["silent-after-records=1"]}]})");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        BmsSimulator& unit = sim.unit;
        SimPortCommunicator& comm = *sim.comm;
        canConfig engine;
        MainDialogRole dialog(&comm, &engine);
        CSntcMap map;
        UpdatePage page(&map, &comm);
        QList<QPair<int, int>> stages;
        connect(&comm, &CommunicatorBase::sigCanUpdateStatus, &page, &UpdatePage::slotCanDevicesStatusUpdate);
        // Keeps the whole sequence of stages, because the page's label shows just the latest text.
        connect(&comm, &CommunicatorBase::sigCanUpdateStatus, this, [&](int s, int t) { stages << qMakePair(s, t); });

        // Joined records without header or line ends, as the page stores them. They start at
        // addresses 0, 16 and 32 and differ in their fill byte, so their frames can be told apart.
        QByteArray image = hexRecord(0, QByteArray(16, 'a')) + hexRecord(16, QByteArray(16, 'b')) +
                           hexRecord(32, QByteArray(16, 'c')) + kEnd;
        // Drops what the unit received while connecting, so that the counts below belong to the
        // transfer.
        unit.clearRecords();
        // The request only hands over the image and the target. The transfer runs in
        // updateCanDevice(), called here in the test's own thread, and comes back false after
        // giving up.
        QVERIFY(comm.requestCanDeviceUpdate(&image, 9, 0x90));
        QVERIFY(!comm.updateCanDevice());
        QCoreApplication::processEvents();
        // The last pair {2, 3} is the one whose text the label shows.
        QCOMPARE(stages, (QList<QPair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {2, 3}}));
        QCOMPARE(page.canStatusLabel->text(), QStringLiteral("Firmware upload failed: too many retries"));
        QVERIFY(sim.bus->takeLog().contains(QStringLiteral("type 9 serial 00000090: silent after 1 firmware records")));
        // The first frame of a record: once for the first, three times for the second.
        QCOMPARE(unit.receivedCount(QStringLiteral("CN1,1FFFFEE5,1,0,8,080A161000000061")), 1);
        // After 080A16 come the record's own first bytes: 10 0010 00 62 is 16 bytes at address 16
        // starting with 'b', where the first record has 10 0000 00 61.
        QCOMPARE(unit.receivedCount(QStringLiteral("CN1,1FFFFEE5,1,0,8,080A161000100062")), 3);
        // The finish goes out once, although the device no longer answers.
        QCOMPARE(unit.receivedCount(QStringLiteral("CN1,1FFFFEE5,1,0,8,02FD090090000000")), 1);
        // The sentence crosses the pseudo-terminal and may arrive after updateCanDevice() has
        // returned, hence the compare that keeps trying.
        QTRY_COMPARE(unit.receivedCount(QStringLiteral("CM1,0")), 1);
    }
};

VOSK_TEST_MAIN(TestUpdateCanTab)
#include "tst_updatecantab.moc"
