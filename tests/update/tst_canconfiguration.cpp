/*
 * Drives the engine's configuration run against a simulated bus and checks what it leaves behind:
 * new identifiers on the devices, a status and cell count per configured device, and the frames on
 * the wire. Each test puts devices on a Rig's bus, registers them with the engine, starts the run
 * and turns it until the engine is idle. The bus and the engine keep separate lists, so a test has
 * to fill both with matching type and serial.
 */
#include "TestSupport.h"

#include "CanBusHarness.h"
#include "update/canConfig.h"

namespace {

// Member order matters: the transport refers to the bus and the engine to the transport, so each
// is built after, and destroyed before, what it uses.
struct Rig
{
    CanBusSim bus;
    BusTransport transport{bus};
    canConfig engine;
    QList<QPair<int, int>> status;
    QList<QList<uint32_t>> progress;

    Rig()
    {
        engine.setTransport(&transport);
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus,
                         [this](int s, int op) { status << qMakePair(s, op); });
        QObject::connect(&engine, &canConfig::sigCanDeviceSortingRequest,
                         [this](uint8_t flag) { engine.answerSortingRequest(flag, true); });
        QObject::connect(&engine, &canConfig::sigCGMGen2StatusUpdate,
                         [this](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
                             progress << QList<uint32_t>{a, b, c, d};
                         });
    }
    // Returns the number of turns used. A run still busy at the limit returns limit + 1, so a
    // result up to the limit means that the engine finished.
    int run(int limit = 20000)
    {
        return runUntil(
            engine, transport, bus, [this] { return !engine.isBusy(); }, limit);
    }
    // Gives a copy of the device as it stands now, so call it after the run. An unknown serial
    // gives a default device rather than a failure.
    CanBusDevice onBus(uint32_t serial) const
    {
        for (const CanBusDevice& d : bus.devices()) {
            if (d.serial == serial)
                return d;
        }
        return {};
    }
    // Finish commands addressed to (type, serial).
    int finishesTo(uint16_t type, uint32_t serial) const
    {
        // Type and serial go low byte first: type 1 and serial 0x11 give 010011000000, so the
        // frame's data is 02FD010011000000.
        const QString body = QString::asprintf("%02X%02X%02X%02X%02X%02X", type & 0xFF, type >> 8, serial & 0xFF,
                                               (serial >> 8) & 0xFF, (serial >> 16) & 0xFF, serial >> 24);
        return transport.frames(QStringLiteral("1FFFFEE5,1,0,8,02FD") + body).size();
    }
};

} // namespace

class TestCanConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void deviceStatus_data()
    {
        // The number in a fault is the command byte it hits: 2 is finish (02FD), 4 the identifier
        // (04FB), 5 the second identifier, 6 the bit rate. The status names the step that failed
        // first: 1 select, 2 and 3 the identifiers, 4 the bit rate, 5 finish refused, 6 finish
        // unanswered or cell count not read. 0 is success.
        QTest::addColumn<QString>("faults");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("finishes");
        QTest::newRow("configured") << "" << 0 << 12 << 1;
        QTest::newRow("answers select, never its bootloader: released once") << "no-bootloader" << 1 << 0 << 1;
        QTest::newRow("never answers: nothing sent after the selects") << "silent" << 1 << 0 << 0;
        // The module keeps its old identifier, so the cell count read at the new one fails
        // as well; the status still tells the first failure.
        QTest::newRow("identifier not acknowledged") << "ignore=4" << 2 << 0 << 1;
        QTest::newRow("second identifier not acknowledged") << "ignore=5" << 3 << 12 << 1;
        QTest::newRow("bit rate refused") << "error=6" << 4 << 12 << 1;
        QTest::newRow("finish refused") << "error=2" << 5 << 0 << 1;
        // An unanswered finish is sent a second time; a refused one is not repeated.
        QTest::newRow("finish not answered") << "ignore=2" << 6 << 0 << 2;
        QTest::newRow("cell count read fails") << "notice" << 6 << 0 << 1;
        QTest::newRow("second identifier status survives a failed cell count") << "ignore=5 notice" << 3 << 0 << 1;
        QTest::newRow("identifier status survives a refused finish") << "ignore=4 error=2" << 2 << 0 << 1;
    }
    void deviceStatus()
    {
        QFETCH(QString, faults);
        QFETCH(int, status);
        QFETCH(int, cells);
        QFETCH(int, finishes);
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x7F0, 12, faults));
        rig.engine.addConfiguredDevice(1, 0x11);
        // The arguments are the identifier base, the extended flag and the bit rate code. The
        // module starts at 0x7F0, far from the identifiers given out from 0x100, so a changed
        // identifier cannot be mistaken for the old one.
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        QVERIFY(rig.run() <= 20000);
        // The run as a whole ends with 1 even if the device failed; the failure shows only in the
        // device's own status.
        QCOMPARE(rig.status, (QList<QPair<int, int>>{{0, 1}, {1, 1}}));
        uint8_t st = 99, count = 99;
        uint32_t serial = 0;
        uint16_t type = 0;
        QVERIFY(rig.engine.getConfigDevice(0, st, serial, type, count));
        QCOMPARE(int(st), status);
        QCOMPARE(int(count), cells);
        QCOMPARE(serial, 0x11u);
        QCOMPARE(rig.finishesTo(1, 0x11), finishes);
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
        QVERIFY(!rig.engine.getConfigDevice(1, st, serial, type, count));
    }

    // Entries first, then the configured devices in order: a current sensor, two modules.
    void identifiersStandard()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(2, 0x02, 0x7F0));
        rig.bus.addDevice(busDevice(1, 0x0A, 0x7F1, 12));
        CanBusDevice gen2 = busDevice(9, 0x0B, 0x7F2, 16);
        rig.bus.addDevice(gen2);
        rig.bus.addDevice(busDevice(1, 0x0E, 0x7F3, 8));
        rig.engine.addConfiguredDevice(2, 0x02);
        rig.engine.addConfiguredDevice(1, 0x0A);
        rig.engine.addConfiguredDevice(9, 0x0B);
        rig.engine.addConfigurationEntry(1, 0x0E);
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        rig.run();

        // Offsets from base 0x100: the current sensor gets 1, the two configured modules 8 and 12,
        // the entry 0x14. The configured modules share their second identifier (0x107), while
        // sensor and entry have others.
        const struct
        {
            uint32_t serial, first, second;
        } expected[] = {{0x02, 0x101, 0x100}, {0x0A, 0x108, 0x107}, {0x0B, 0x10C, 0x107}, {0x0E, 0x114, 0x106}};
        for (const auto& e : expected) {
            const CanBusDevice d = rig.onBus(e.serial);
            QCOMPARE(d.identifier, e.first);
            QCOMPARE(d.secondIdentifier, e.second);
            QCOMPARE(d.bitRate, uint8_t(3));
            QVERIFY(!d.extended);
        }
        // The entry is selected first.
        QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,01FE")).first(),
                 QStringLiteral("1FFFFEE5,1,0,8,01FE01000E000000"));
        // Statuses and cell counts of the configured devices; the entry gets none.
        QCOMPARE(rig.engine.configDeviceCount(), 3);
        QCOMPARE(rig.engine.configEntryCount(), 1);
        const int cells[] = {0, 12, 16};
        for (int i = 0; i < 3; ++i) {
            uint8_t st = 9, count = 0;
            uint32_t serial = 0;
            uint16_t type = 0;
            QVERIFY(rig.engine.getConfigDevice(uint8_t(i), st, serial, type, count));
            QCOMPARE(int(st), 0);
            QCOMPARE(int(count), cells[i]);
        }
        // The gen2 module is enumerated (1 of 1), its cell count written back and stored.
        QCOMPARE(rig.progress, (QList<QList<uint32_t>>{{0, 0, 1, 1}, {0, 1, 1, 1}}));
        QCOMPARE(rig.onBus(0x0B).cells, uint8_t(16));
        // Module requests count their sequence byte from 4: the first module's cell count
        // read (4), write (5) and store (6), then the gen2 module's enumeration (7), cell
        // count read (8), write (9) and store (10). The entry is no module of the table.
        const QStringList frames = rig.transport.frames();
        // In 050A0C the bytes are sequence 5, command 0A and 0C for 12 cells; in 090A10 the last
        // byte stands for 16 cells.
        for (const char* f :
             {"00000108,0,0,4,0401D800", "00000108,0,0,3,050A0C", "00000108,0,0,3,060B00", "0000010C,0,0,3,070F01",
              "0000010C,0,0,4,0801D800", "0000010C,0,0,3,090A10", "0000010C,0,0,3,0A0B00"})
            QVERIFY2(frames.contains(QLatin1String(f)), f);
        QVERIFY(rig.transport.frames(QStringLiteral("00000114")).isEmpty());
    }

    void identifiersExtended()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x0A, 0x7F1, 12));
        rig.engine.addConfiguredDevice(1, 0x0A);
        QVERIFY(rig.engine.startConfiguration(0x0012, true, 2));
        rig.run();
        const CanBusDevice d = rig.onBus(0x0A);
        // With the extended flag the base becomes the upper 16 bits: 0x0012 gives 0x00120000, plus
        // the same 8 and 7 that a first module gets in the standard case.
        QCOMPARE(d.identifier, 0x00120008u);
        QCOMPARE(d.secondIdentifier, 0x00120007u);
        QVERIFY(d.extended);
        // The identifier goes out low byte first as 08 00 12 00, with the top bit of the last byte
        // set to mark it extended, hence 80.
        QVERIFY(rig.transport.frames().contains(QStringLiteral("1FFFFEE5,1,0,6,04FB08001280")));
        // The module requests that follow go to the new extended identifier.
        QVERIFY(!rig.transport.frames(QStringLiteral("00120008,1,0,4,")).isEmpty());
    }

    // A type 13 device is passed over although it is on the bus: it gets status 6, and the wire
    // holds only entering and leaving configuration mode. An empty configuration puts the same two
    // sentences on the wire and still reports start and end.
    void skippedAndEmpty()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(13, 0x0D, 0x7F1));
        rig.engine.addConfiguredDevice(13, 0x0D);
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        rig.run();
        uint8_t st = 0, count = 0;
        uint32_t serial = 0;
        uint16_t type = 0;
        QVERIFY(rig.engine.getConfigDevice(0, st, serial, type, count));
        QCOMPARE(int(st), 6);
        QCOMPARE(rig.transport.wire, (QStringList{QStringLiteral("CM1,1"), QStringLiteral("CM1,0")}));

        rig.engine.clearConfiguration();
        rig.transport.wire.clear();
        rig.status.clear();
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        QVERIFY(rig.run() < 10);
        QCOMPARE(rig.status, (QList<QPair<int, int>>{{0, 1}, {1, 1}}));
        QCOMPARE(rig.transport.wire, (QStringList{QStringLiteral("CM1,1"), QStringLiteral("CM1,0")}));
    }

    // 20 attempts of two selects and a version read against a device that never reports its
    // bootloader.
    void twentySelectAttempts()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x7F0, 12, QStringLiteral("no-bootloader")));
        rig.engine.addConfiguredDevice(1, 0x11);
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        rig.run();
        QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,01FE")).size(), 40);
        QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,09F6")).size(), 20);
        // Without the bootloader no identifier is sent, so the device keeps the one it has.
        QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,6,04FB")).size(), 0);
    }

    // While the link is down nothing goes out and every exchange runs into its time-out.
    void linkDown()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x7F0, 12));
        rig.engine.addConfiguredDevice(1, 0x11);
        QVERIFY(rig.engine.startConfiguration(0x100, false, 3));
        rig.transport.connected = false;
        rig.run(50000);
        QVERIFY(rig.transport.frames().isEmpty());
        uint8_t st = 0, count = 0;
        uint32_t serial = 0;
        uint16_t type = 0;
        rig.engine.getConfigDevice(0, st, serial, type, count);
        // Select is the first exchange with the device, so its failure is the one reported.
        QCOMPARE(int(st), 1);
        QCOMPARE(rig.status.last(), qMakePair(1, 1));
    }
};

VOSK_TEST_MAIN(TestCanConfiguration)
#include "tst_canconfiguration.moc"
