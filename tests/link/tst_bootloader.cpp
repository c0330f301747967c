/*
 * Runs firmware transfers from the communicator in its worker thread to a simulated unit and
 * checks the progress reports, the log and the bytes the bootloader received. A typical test
 * shortens the timings, starts the simulator, waits for the connection, requests the transfer and
 * waits until progress reaches 100 or turns negative. A unit in application firmware must first be
 * restarted into its bootloader, which the tests imitate with a replaced "RS1" handler. One test
 * uses a bare communicator without thread or port to check when a request is accepted.
 */
#include "TestSupport.h"
#include "WaitWhileMoving.h"

#include "LinkTestHelpers.h"

#include <memory>

// The control-unit firmware transfer end to end: the real serial transport in its worker
// thread against the simulated unit's bootloader on a pseudo-terminal.
class TestBootloader : public QObject
{
    Q_OBJECT

    static LinkTiming quick()
    {
        // Short waits let the rows that end in a timeout finish quickly. Fields not set here keep
        // their defaults.
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        t.bootQueryWaitMs = 60;
        t.bootRestartWaitMs = 100;
        t.bootPromptWaitMs = 60;
        t.bootAckBudgetMs = 300;
        return t;
    }

    // Records of a 2-byte big-endian length and that many bytes.
    static QByteArray image(int records, int payload)
    {
        // image(1, 40) gives 00 28 and 40 bytes. The filling of record r starts at r * 7, so
        // neighbouring records differ and a swapped or repeated one shows up in the comparison.
        QByteArray bytes;
        for (int r = 0; r < records; ++r) {
            bytes.append(static_cast<char>(payload >> 8));
            bytes.append(static_cast<char>(payload & 0xFF));
            for (int i = 0; i < payload; ++i)
                bytes.append(static_cast<char>((r * 7 + i) & 0xFF));
        }
        return bytes;
    }
    static QByteArray payloads(const QByteArray& image)
    {
        // Undoes image(): it drops the length prefixes and joins the rest, which is what the
        // bootloader should hold after a complete transfer.
        QByteArray out;
        for (int at = 0; at + 2 <= image.size();) {
            // The casts matter where char is signed: a length byte such as 0xC8 would otherwise
            // turn negative and spoil the sum.
            const int n = (static_cast<uint8_t>(image.at(at)) << 8) | static_cast<uint8_t>(image.at(at + 1));
            out += image.mid(at + 2, n);
            at += n + 2;
        }
        return out;
    }

    static QList<int> stage1(const WorkerHarness& worker)
    {
        // Each progress entry is a pair of value and stage. Only stage 1 belongs to the transfer
        // checked here, and the order of arrival is kept.
        QList<int> values;
        for (const auto& p : worker.progress) {
            if (p.second == 1)
                values << p.first;
        }
        return values;
    }
    // The transfer has reported its outcome: 100 or a failure.
    static bool ended(const WorkerHarness& worker)
    {
        // An empty list means that nothing has been reported yet, which is not an end.
        const QList<int> values = stage1(worker);
        return !values.isEmpty() && (values.last() == 100 || values.last() < 0);
    }

    // Stands in for the main dialog: it drains the receive queue on every received
    // sentence unless a transfer runs, as the real one does.
    struct QueueDrain
    {
        QMetaObject::Connection connection;
        QStringList taken;
        QueueDrain(Communicator* comm, QObject* context)
        {
            // The queued connection runs the lambda in the thread of the context object, here the
            // test's, and not in the worker that emits the signal.
            connection = QObject::connect(
                comm, &CommunicatorBase::sigReceivedSentence, context,
                [this, comm] {
                    // Replies that arrive during a transfer stay in the queue, where draining them
                    // would take them away from the transfer.
                    if (comm->firmwareUpdateRunning || comm->canUpdateRunning)
                        return;
                    QString s;
                    while (comm->takeSentence(s))
                        taken << s;
                },
                Qt::QueuedConnection);
        }
        // The lambda holds a pointer to this object, while the context lives on after it. Without
        // the disconnect a later signal would write into a destroyed list.
        ~QueueDrain() { QObject::disconnect(connection); }
    };

    // A restart into the bootloader: "RS1," switches the firmware text to "boot" and the
    // bootloader prompts with "#".
    static void restartsIntoBootloader(BmsSimulator& sim)
    {
        // The handler keeps a reference to the simulator, and replaces the unit's usual reaction
        // to "RS1".
        sim.setHandler(QStringLiteral("RS1"), [&sim](BmsUnit& unit, const QStringList&) {
            BmsSimConfig c = unit.config();
            c.firmware = QStringLiteral("boot");
            unit.setConfig(c);
            // The prompt goes out raw, without the sentence framing. The firmware text is changed
            // first, so a version query that follows the prompt already gets "boot".
            sim.sendRaw("#?\r");
            return QStringList();
        });
    }

private slots:
    void transfer_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("result"); // last progress: 100, -1 or -2
        QTest::addColumn<QString>("logLine");
        QTest::newRow("unit already in its bootloader") << "boot"
                                                        << "" << 6 << 100 << "Software update successfully complete";
        QTest::newRow("unit in application firmware") << "2.0.19_RC9"
                                                      << "" << 6 << 100 << "Software update successfully complete";
        QTest::newRow("one record") << "boot"
                                    << "" << 1 << 100 << "Software update successfully complete";
        // Together with the next row this fixes the limit: three refusals are survived, the fourth
        // ends the transfer with -1.
        QTest::newRow("record refused three times, taken the fourth")
            << "boot"
            << "refuse-record=3" << 6 << 100 << "Software update successfully complete";
        QTest::newRow("record refused four times")
            << "boot"
            << "refuse-record=4" << 6 << -1 << "Software update failed due to multiple CRC errors";
        // The two kinds of failure differ: -1 stands for records that were refused, -2 for a unit
        // that stopped answering.
        QTest::newRow("acknowledgement dropped")
            << "boot"
            << "drop-ack=2" << 6 << -2 << "Software update failed as device is not responding";
        QTest::newRow("unit silent mid-transfer")
            << "boot"
            << "silent-records=3" << 6 << -2 << "Software update failed as device is not responding";
        QTest::newRow("bootloader never answers") << "boot"
                                                  << "silent" << 6 << -2 << "";
    }

    void transfer()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, fault);
        QFETCH(int, records);
        QFETCH(int, result);
        QFETCH(QString, logLine);
        // The short timings must be in force before the worker starts and begins to connect.
        TimingOverride timing(quick());
        LogCapture log;
        BmsSimConfig config;
        config.firmware = firmware;
        BmsSimulator sim(config);
        // The handler is in place before the simulator starts, so no restart can reach the usual
        // one.
        restartsIntoBootloader(sim);
        QVERIFY(sim.start());
        // Declared before the worker: the transport reads it by pointer until it has stopped.
        QByteArray firmwareImage = image(records, 40);
        WorkerHarness worker(new SimPortCommunicator({sim.slavePath()}));
        QueueDrain drain(worker.comm, this);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return worker.comm->isConnected(); }));
        QList<BmsFault> faults;
        QString error;
        QVERIFY(BmsFault::parseList(fault, &faults, &error));
        // The faults are set only after the link is up, so that they strike the transfer and not
        // the connection.
        sim.setFaults(faults);
        QTest::qWait(100); // let the main dialog stand-in see some traffic first
        worker.comm->requestFirmwareUpdate(&firmwareImage);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return ended(worker); }));
        // The last progress report can arrive before the flag is cleared, so the flag is polled,
        // not read once.
        QTRY_VERIFY(!worker.comm->firmwareUpdateRunning);
        QCOMPARE(stage1(worker).last(), result);
        QVERIFY(!worker.comm->firmwareUpdateRequested);
        if (!logLine.isEmpty())
            QCOMPARE(log.find(logLine).level, 0);
        QCOMPARE(log.find("Initiated software update").level, 0);
        // A unit already in its bootloader must not be restarted, and one in application firmware
        // is restarted exactly once.
        QCOMPARE(sim.receivedCount("RS1,"), firmware.startsWith("boot") ? 0 : 1);
        if (result == 100) {
            QCOMPARE(sim.unit().bootloader().image(), payloads(firmwareImage));
            // Progress before every record, by bytes accepted, then 100.
            QList<int> expected;
            // Each record takes 42 bytes, 2 for the length and 40 of payload. Six records make 252
            // bytes, so the integer division gives 0, 16, 33, 50, 66 and 83.
            for (int r = 0; r < records; ++r)
                expected << r * 42 * 100 / firmwareImage.size();
            // Equal neighbours are merged, because a refused record that is sent again may report
            // the same percentage again.
            QList<int> seen;
            for (int p : stage1(worker)) {
                if (seen.isEmpty() || seen.last() != p)
                    seen << p;
            }
            expected << 100;
            QCOMPARE(seen, expected);
        }
        QVERIFY(worker.stop());
    }

    // The application answers every version query twice, as a slow unit's answer to the last
    // keep-alive comes after the next query: the late answer must not count for the query
    // that finds the bootloader, or the unit gets a second restart among its records.
    void lateApplicationAnswerIsNotTakenForTheBootloaders()
    {
        TimingOverride timing(quick());
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        BmsSimulator sim(config);
        restartsIntoBootloader(sim);
        // The existing handler is fetched before it is replaced, so the new one can call it and
        // only double its answer.
        const BmsSimulator::Handler versionReply = sim.handler(QStringLiteral("VR1"));
        QVERIFY(versionReply);
        sim.setHandler(QStringLiteral("VR1"), [versionReply](BmsUnit& unit, const QStringList& fields) {
            // Only the application's answer is doubled. Once the firmware text starts with "boot",
            // the unit answers each query once.
            QStringList replies = versionReply(unit, fields);
            if (!unit.config().firmware.startsWith(QLatin1String("boot")))
                replies += replies;
            return replies;
        });
        QVERIFY(sim.start());
        QByteArray firmwareImage = image(4, 40);
        WorkerHarness worker(new SimPortCommunicator({sim.slavePath()}));
        QueueDrain drain(worker.comm, this);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return worker.comm->isConnected(); }));
        worker.comm->requestFirmwareUpdate(&firmwareImage);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return ended(worker); }));
        QCOMPARE(stage1(worker).last(), 100);
        // A late answer taken for the bootloader's would lead to a second "RS1,", so the count
        // must be exactly one, even though the transfer succeeded.
        QCOMPARE(sim.receivedCount("RS1,"), 1);
        QCOMPARE(sim.unit().bootloader().image(), payloads(firmwareImage));
        QVERIFY(worker.stop());
    }

    void stopBetweenRecordsReportsFailure()
    {
        TimingOverride timing(quick());
        BmsSimConfig config;
        config.firmware = QStringLiteral("boot");
        BmsSimulator sim(config);
        QVERIFY(sim.start());
        sim.setLineRate(5760); // slow enough to stop it half way
        // 200 records of 202 bytes make 40400 bytes, enough for the stop to arrive long before the
        // end at this line rate.
        QByteArray firmwareImage = image(200, 200);
        WorkerHarness worker(new SimPortCommunicator({sim.slavePath()}));
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return worker.comm->isConnected(); }));
        worker.comm->requestFirmwareUpdate(&firmwareImage);
        // Three accepted records prove that the transfer is under way, so the stop falls between
        // records and not before the first.
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return sim.unit().bootloader().recordsAccepted() >= 3; }));
        worker.comm->requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(worker.finished, 5000);
        // The failure report may reach the test after the worker has finished, so it is waited for
        // separately.
        QTRY_VERIFY(ended(worker));
        // Any negative value will do: the test asks only that a stopped transfer is not left
        // without an outcome.
        QVERIFY(stage1(worker).last() < 0);
        QVERIFY(!worker.comm->firmwareUpdateRunning);
        QVERIFY(sim.unit().bootloader().recordsAccepted() < 200);
    }

    void damagedImageSendsNothingBeyondIt()
    {
        TimingOverride timing(quick());
        BmsSimConfig config;
        config.firmware = QStringLiteral("boot");
        BmsSimulator sim(config);
        QVERIFY(sim.start());
        // Two good records, then a length prefix promising more than is left.
        QByteArray firmwareImage = image(2, 10) + QByteArray::fromHex("0100AABB");
        WorkerHarness worker(new SimPortCommunicator({sim.slavePath()}));
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return worker.comm->isConnected(); }));
        worker.comm->requestFirmwareUpdate(&firmwareImage);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return ended(worker); }));
        QCOMPARE(stage1(worker).last(), -1);
        // The two good records are accepted before the damage counts, so the image is not refused
        // as a whole at the start.
        QCOMPARE(sim.unit().bootloader().recordsAccepted(), 2);
        QVERIFY(!worker.comm->firmwareUpdateRunning);
    }

    void requestIgnoredWhileAnotherRuns()
    {
        Communicator comm;
        // The explicit length is needed because the data starts with a zero byte, at which a plain
        // string would end. Each image is one record with a single payload byte.
        QByteArray a("\x00\x01x", 3), b("\x00\x01y", 3);
        comm.requestFirmwareUpdate(&a);
        QVERIFY(!comm.firmwareUpdateRequested); // not connected
        // The flag is set by hand, as there is no port here that could connect.
        comm.connected = true;
        // A CAN update that is only requested, not yet running, is enough to block a firmware
        // request.
        comm.canUpdateRequested = true;
        comm.requestFirmwareUpdate(&a);
        QVERIFY(!comm.firmwareUpdateRequested);
        comm.canUpdateRequested = false;
        comm.requestFirmwareUpdate(&a);
        // The second request comes while the first is still pending and is ignored, so the stored
        // image stays that of the first.
        comm.requestFirmwareUpdate(&b);
        QVERIFY(comm.firmwareUpdateRequested);
        QCOMPARE(comm.firmwareImage.get(), a);
        // The transport sends a copy: the caller's image may change at once.
        a[2] = 'z';
        // Changing the caller's array after the request leaves the stored image as it was.
        QCOMPARE(comm.firmwareImage.get(), QByteArray("\x00\x01x", 3));
        // With an empty image the update reports failure and also withdraws the request, so it is
        // not left pending.
        comm.firmwareImage = QByteArray();
        QVERIFY(!comm.updateFirmware());
        QVERIFY(!comm.firmwareUpdateRequested);
    }

    // A unit that prints a lot (1 KiB and more) before its bootloader's prompt: the prompt is
    // still found and answered, and the line reader is not left with a full buffer.
    void longOutputBeforeThePrompt_data()
    {
        QTest::addColumn<QByteArray>("output");
        // Without a line end the 2048 bytes form one single line, the hard case for a reader that
        // collects bytes until a line is complete.
        QTest::newRow("2 KiB without a line end") << QByteArray(2048, 'z');
        // The same amount in 32 lines of 63 letters and a line end, 32 * 64 = 2048 bytes.
        QByteArray lines;
        for (int i = 0; i < 32; ++i)
            lines += QByteArray(63, char('a' + i % 26)) + "\r";
        QTest::newRow("2 KiB in lines") << lines;
    }
    void longOutputBeforeThePrompt()
    {
        QFETCH(QByteArray, output);
        TimingOverride timing(quick());
        BmsSimulator sim;
        sim.setHandler(QStringLiteral("RS1"), [&sim, output](BmsUnit& unit, const QStringList&) {
            BmsSimConfig c = unit.config();
            c.firmware = QStringLiteral("boot");
            unit.setConfig(c);
            // The line end after the output closes any unfinished line, so that the prompt stands
            // on a line of its own.
            sim.sendRaw(output + "\r#?\r");
            return QStringList();
        });
        QVERIFY(sim.start());
        QByteArray firmwareImage = image(3, 40);
        WorkerHarness worker(new SimPortCommunicator({sim.slavePath()}));
        QueueDrain drain(worker.comm, this);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return worker.comm->isConnected(); }));
        worker.comm->requestFirmwareUpdate(&firmwareImage);
        QVERIFY(testsupport::waitWhileUnitMoves(sim, [&] { return ended(worker); }));
        // Reaching 100 shows that the prompt was found behind the output, and the image comparison
        // that no record was lost or altered by it.
        QCOMPARE(stage1(worker).last(), 100);
        QCOMPARE(sim.unit().bootloader().image(), payloads(firmwareImage));
    }
};

VOSK_TEST_MAIN(TestBootloader)
#include "tst_bootloader.moc"
