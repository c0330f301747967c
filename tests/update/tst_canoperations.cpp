/*
 * Runs the canConfig operations against a simulated CAN bus and compares the sentences on the
 * wire, the signals and the state of the simulated devices. Rig joins bus, transport and engine
 * and records the signals; a test adds devices, starts an operation and steps it with run() until
 * the engine is idle. Operations that need configuration mode open it with CM1,1 and close it with
 * CM1,0, and one of them at a time may hold the transport. The sensor frames go out directly,
 * without that mode. replyFiltering() feeds received sentences to an engine that has no transport.
 */
#include "TestSupport.h"

#include "CanBusHarness.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/canConfig.h"

namespace {

// transport keeps to the bus declared before it, and the engine uses the transport, so the order
// of the members matters: they are destroyed in reverse, the engine before what it works on.
struct Rig
{
    CanBusSim bus;
    BusTransport transport{bus};
    canConfig engine;
    QList<QPair<int, int>> status;
    QList<int> splitterResults;
    // Number of sentences sent when the end of the speed change was signalled; -1 means that the
    // signal did not come.
    int wireAtSpeedChangeEnd = -1;

    Rig()
    {
        engine.setTransport(&transport);
        // The lambda is called directly while the signal is emitted, so the size of the wire log
        // is taken at that moment and not after the engine has gone on. The pair (1, 3) is the end
        // of the speed change.
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus, [this](int s, int op) {
            status << qMakePair(s, op);
            if (s == 1 && op == 3)
                wireAtSpeedChangeEnd = transport.wire.size();
        });
        QObject::connect(&engine, &canConfig::sigCanSplitterConfigFinish, [this](int r) { splitterResults << r; });
    }
    int run(int limit = 20000)
    {
        return runUntil(
            engine, transport, bus, [this] { return !engine.isBusy(); }, limit);
    }
};

} // namespace

class TestCanOperations : public QObject
{
    Q_OBJECT

private slots:
    // The result code tells how far the operation got. Results 5 and 6 come after both parameters
    // were stored, so a failed finish does not undo them; with results 1 to 4 the device holds
    // none.
    void splitterResult_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("written");
        QTest::newRow("all written") << 13 << "" << 0 << 2;
        QTest::newRow("first generation splitter") << 8 << "" << 0 << 2;
        QTest::newRow("no splitter on the bus") << 4 << "" << 1 << 0;
        QTest::newRow("no bootloader") << 8 << "no-bootloader" << 2 << 0;
        QTest::newRow("parameter never answered") << 8 << "ignore=11" << 3 << 0;
        QTest::newRow("parameter refused") << 8 << "error=11" << 4 << 0;
        QTest::newRow("finish refused") << 8 << "error=2" << 5 << 2;
        QTest::newRow("finish not answered") << 8 << "ignore=2" << 6 << 2;
    }
    void splitterResult()
    {
        QFETCH(int, type);
        QFETCH(QString, faults);
        QFETCH(int, result);
        QFETCH(int, written);
        Rig rig;
        // The bus has this one device, so its type and its faults decide the result.
        rig.bus.addDevice(busDevice(uint16_t(type), 0x88, 0x118, 0, faults));
        // Duplicates and a later value for the same parameter: the last value of each
        // parameter is written once, in ascending order.
        rig.engine.addSplitterEntry(0x20, 7);
        // The entries come as 0x20=7, 0x10=1, 0x20=7, 0x10=2 and must leave as 0x10=2, then
        // 0x20=7.
        rig.engine.addSplitterEntry(0x10, 1);
        rig.engine.addSplitterEntry(0x20, 7);
        rig.engine.addSplitterEntry(0x10, 2);
        QVERIFY(rig.engine.startSplitterConfiguration());
        QVERIFY(rig.run() <= 20000);
        // Comparing the whole list also proves that the result was signalled exactly once.
        QCOMPARE(rig.splitterResults, QList<int>{result});
        // The splitter operation reports through its own signal and must leave the general status
        // signal silent.
        QVERIFY(rig.status.isEmpty());
        // Configuration mode has to be left after a failure too, or the bus would stay in it.
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
        QMap<uint16_t, uint32_t> expected;
        // Used as a yes or no; the values themselves are compared through the map, which stays
        // empty if nothing was written.
        if (written) {
            expected.insert(0x10, 2);
            expected.insert(0x20, 7);
            // 0B is followed by its complement F4, then the parameter and the value, low byte
            // first: 0x10 reads 1000 and 2 reads 02000000.
            QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,0BF4")),
                     (QStringList{QStringLiteral("1FFFFEE5,1,0,8,0BF4100002000000"),
                                  QStringLiteral("1FFFFEE5,1,0,8,0BF4200007000000")}));
        }
        QCOMPARE(rig.bus.devices().first().parameters, expected);
    }

    // Every device gets the new bit rate, from the last record to the first; a device that
    // cannot be moved is recorded. The end is reported before configuration mode is left
    // (the page restarts the unit on it).
    void speedChange()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x108, 12));
        rig.bus.addDevice(busDevice(2, 0x22, 0x101));
        rig.bus.addDevice(busDevice(1, 0x33, 0x10C, 12, QStringLiteral("no-bootloader")));
        QVERIFY(rig.engine.startCanSpeedChange(5));
        rig.run();
        // Operation 3 starts (0) and ends (1) once, even though one device failed.
        QCOMPARE(rig.status, (QList<QPair<int, int>>{{0, 3}, {1, 3}}));
        // Exactly one sentence follows the end signal, and the next check shows it to be CM1,0.
        QCOMPARE(rig.wireAtSpeedChangeEnd, rig.transport.wire.size() - 1);
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
        const QList<CanBusDevice> devices = rig.bus.devices();
        QCOMPARE(devices.at(0).bitRate, uint8_t(5));
        QCOMPARE(devices.at(1).bitRate, uint8_t(5));
        // The device without a bootloader keeps its old rate, and the engine lists its serial as a
        // failure.
        QCOMPARE(devices.at(2).bitRate, uint8_t(0));
        QCOMPARE(rig.engine.speedChangeFailures().size(), 1);
        QCOMPARE(rig.engine.speedChangeFailures().first().serial, 0x33u);
        // Last record first: the selects go to 0x33, then 0x22, then 0x11.
        const QStringList selects = rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,01FE"));
        // The serial stands low byte first, so 0x33 reads 33000000.
        QVERIFY(selects.first().endsWith(QLatin1String("33000000")));
        QVERIFY(selects.last().endsWith(QLatin1String("11000000")));
        // The records left are the announcements, type and serial only.
        QCOMPARE(rig.engine.deviceCount(), 3);
        uint16_t type = 0;
        // version and id start at 1 so that the zeros checked below must have been written by
        // getDevice.
        uint32_t serial = 0, version = 1, id = 1;
        uint8_t cells = 1;
        QVERIFY(rig.engine.getDevice(type, serial, version, id, cells, 0));
        QCOMPARE(version, 0u);
        QCOMPARE(id, 0u);
    }

    // Operations share the turn counter and the mailbox, and the first to end would leave
    // configuration mode under the other: a start while anything runs is refused.
    void secondStartRefused()
    {
        Rig rig;
        ToshibaSCiBModuleConfig scib;
        scib.setTransport(&rig.transport);
        rig.bus.addDevice(busDevice(1, 0x11, 0x108, 12));
        QVERIFY(rig.engine.startDiscovery());
        runTurn(rig.engine, rig.transport, rig.bus);
        // A refused start must leave no trace, so the wire and the signals are compared with these
        // copies.
        const QStringList before = rig.transport.wire;
        const auto statusBefore = rig.status;
        QVERIFY(!rig.engine.startDiscovery());
        QVERIFY(!rig.engine.startConfiguration(0x100, false, 3));
        QVERIFY(!rig.engine.startCanSpeedChange(3));
        QVERIFY(!rig.engine.startSplitterConfiguration());
        // scib is a separate object that shares the transport with the engine, and it has to be
        // refused as well.
        QVERIFY(!scib.startDiscovery());
        QCOMPARE(rig.transport.wire, before);
        QCOMPARE(rig.status, statusBefore);
        rig.run();

        // And the other way round, and during a firmware transfer.
        QVERIFY(scib.startDiscovery());
        QVERIFY(!rig.engine.startDiscovery());
        runUntil(
            scib, rig.transport, rig.bus, [&] { return !scib.isBusy(); }, 1000);
        rig.transport.transfer = true;
        QVERIFY(!rig.engine.startDiscovery());
        QVERIFY(!scib.startDiscovery());
        rig.transport.transfer = false;

        // A second start from an event handled while the first waits for configuration mode.
        rig.status.clear();
        // Starts as true so that the check below also fails if whileEntering is not called. Both
        // starts inside must return false, as the second is tried only after the first was
        // refused.
        bool nested = true;
        rig.transport.whileEntering = [&] {
            nested = rig.engine.startConfiguration(0x100, false, 3) || scib.startDiscovery();
        };
        QVERIFY(rig.engine.startDiscovery());
        QVERIFY(!nested);
        QCOMPARE(rig.status, (QList<QPair<int, int>>{{0, 0}}));
        // One for each accepted start: the engine's discovery, scib's discovery and this one. The
        // refused starts sent none.
        QCOMPARE(rig.transport.wire.count(QStringLiteral("CM1,1")), 3);
        rig.run();

        rig.transport.refuseConfigMode = true;
        rig.status.clear();
        // If configuration mode is refused, the start fails without a status signal and the engine
        // is idle again, ready for another start.
        QVERIFY(!rig.engine.startConfiguration(0x100, false, 3));
        QVERIFY(rig.status.isEmpty());
        QVERIFY(!rig.engine.isBusy());
    }

    void sensorFrames_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("base");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("frame");
        QTest::newRow("zero current, standard") << 0 << 0x0012 << false << "CN1,00000012,0,0,2,1205";
        QTest::newRow("zero current, extended") << 0 << 0x0012 << true << "CN1,00120000,1,0,2,1205";
        // 0x0812 cut to 11 bits is 0x012.
        QTest::newRow("zero current, standard wraps at 11 bits") << 0 << 0x0812 << false << "CN1,00000012,0,0,2,1205";
        // An extended identifier is the base shifted up by 16 bits: 0xFFFF gives 0xFFFF0000, and
        // 29 bits of it leave 0x1FFF0000.
        QTest::newRow("extended keeps 29 bits") << 0 << 0xFFFF << true << "CN1,1FFF0000,1,0,2,1205";
        // The value 0x12345678 goes out low byte first, as 78563412.
        QTest::newRow("state of charge") << 1 << 0x0500 << false << "CN1,00000500,0,0,6,130378563412";
        QTest::newRow("sensor setting, bit 15 clear") << 2 << 0x0500 << false << "CN1,00000500,0,0,6,140705050001";
        QTest::newRow("sensor setting, bit 15 set") << 3 << 0x0500 << false << "CN1,00000500,0,0,6,140705000080";
    }
    void sensorFrames()
    {
        QFETCH(int, command);
        QFETCH(int, base);
        QFETCH(bool, extended);
        QFETCH(QString, frame);
        Rig rig;
        switch (command) {
        case 0:
            rig.engine.sendZeroCurrent(uint16_t(base), extended);
            break;
        case 1:
            rig.engine.sendSetSoc(uint16_t(base), extended, 0x12345678);
            break;
        case 2:
            rig.engine.sendSensorSetting(uint16_t(base), extended, 5, 1, 0x0100);
            break;
        default:
            rig.engine.sendSensorSetting(uint16_t(base), extended, 5, 2, 0x8000);
            break;
        }
        // The comparison covers the whole wire, so no CM1 sentence may surround the frame.
        QCOMPARE(rig.transport.wire, QStringList{frame});
        QCOMPARE(rig.transport.pauses, QList<int>{20});
        // Nothing goes out while a control-unit firmware transfer owns the link.
        rig.transport.wire.clear();
        rig.transport.updateRunning = true;
        rig.engine.sendZeroCurrent(uint16_t(base), extended);
        QVERIFY(rig.transport.wire.isEmpty());
    }

    // Reception: what is taken from the command channel and what is ignored.
    void replyFiltering_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("records");
        // 00 and its complement FF are followed by type 0900 and serial EFBEADDE, low byte first:
        // type 9, serial 0xDEADBEEF.
        QTest::newRow("announcement") << "CN1,1FFFFEE6,1,0,8,00FF0900EFBEADDE" << 1;
        QTest::newRow("older reply identifier") << "CN1,1FFFE5E6,1,0,8,00FF0900EFBEADDE" << 1;
        QTest::newRow("wrong complement") << "CN1,1FFFFEE6,1,0,8,00FE0900EFBEADDE" << 0;
        QTest::newRow("other identifier") << "CN1,1FFFFEE5,1,0,8,00FF0900EFBEADDE" << 0;
        QTest::newRow("five fields") << "CN1,1FFFFEE6,1,0,8" << 0;
        QTest::newRow("lower case head") << "cn1,1FFFFEE6,1,0,8,00FF0900EFBEADDE" << 0;
        // The missing bytes count as 0, so the type is still 9 and the serial becomes 0.
        QTest::newRow("short data reads as zeros") << "CN1,1FFFFEE6,1,0,8,00FF09" << 1;
        QTest::newRow("garbage identifier") << "CN1,ZZZ,1,0,8,00FF0900EFBEADDE" << 0;
        // The length field and the two extra bytes do no harm; type and serial come from the first
        // eight bytes.
        QTest::newRow("length past 8") << "CN1,1FFFFEE6,1,0,FF,00FF0900EFBEADDE0102" << 1;
    }
    void replyFiltering()
    {
        QFETCH(QString, sentence);
        QFETCH(int, records);
        // No transport is set and no discovery runs, yet an announcement adds a record.
        canConfig engine;
        engine.processSentence(sentence);
        QCOMPARE(engine.deviceCount(), records);
        if (records) {
            uint16_t type = 0;
            uint32_t serial = 0, version = 0, id = 0;
            uint8_t cells = 0;
            QVERIFY(engine.getDevice(type, serial, version, id, cells, 0));
            QCOMPARE(type, uint16_t(9));
            // Zero is the serial of the short row; the other accepted rows carry 0xDEADBEEF.
            QVERIFY(serial == 0xDEADBEEF || serial == 0);
        }
    }
};

VOSK_TEST_MAIN(TestCanOperations)
#include "tst_canoperations.moc"
