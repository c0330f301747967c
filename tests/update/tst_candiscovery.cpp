#include "TestSupport.h"

#include "CanBusHarness.h"
#include "update/canConfig.h"

#include <memory>

namespace {

struct Signals
{
    QList<QPair<int, int>> status;
    QList<int> sortingRequests;
};

// An engine on a bus, with its signals recorded and the sorting questions answered at once
// (as the page does from its message box).
struct Rig
{
    CanBusSim bus;
    BusTransport transport{bus};
    canConfig engine;
    Signals seen;
    bool answerSorting = true;

    Rig()
    {
        engine.setTransport(&transport);
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus,
                         [this](int s, int op) { seen.status << qMakePair(s, op); });
        QObject::connect(&engine, &canConfig::sigCanDeviceSortingRequest, [this](uint8_t flag) {
            seen.sortingRequests << flag;
            engine.answerSortingRequest(flag, answerSorting);
        });
    }
    int run(int limit = 5000)
    {
        return runUntil(
            engine, transport, bus, [this] { return !engine.isBusy(); }, limit);
    }
    struct Record
    {
        uint16_t type;
        uint32_t serial, version, identifier;
        uint8_t cells;
    };
    QList<Record> records() const
    {
        QList<Record> list;
        for (int i = 0; i < engine.deviceCount(); ++i) {
            Record r{};
            engine.getDevice(r.type, r.serial, r.version, r.identifier, r.cells, uint8_t(i));
            list << r;
        }
        return list;
    }
};

} // namespace

class TestCanDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // A mixed bus: cell group modules of three kinds (one extended), a current sensor that
    // does not answer its identifier read, and a gen2 module that enumerates and sorts.
    void mixedBus()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x120, 12));
        CanBusDevice gen2 = busDevice(9, 0x22, 0x10, 16);
        gen2.enumeration = 3;
        gen2.sorting = 2;
        rig.bus.addDevice(gen2);
        rig.bus.addDevice(busDevice(2, 0x33, 0x101, 0, QStringLiteral("ignore=3")));
        rig.bus.addDevice(busDevice(10, 0x44, 0x00120008, 8, QString(), true));

        QVERIFY(rig.engine.startDiscovery());
        QVERIFY(rig.run() <= 5000);

        QCOMPARE(rig.seen.status, (QList<QPair<int, int>>{{0, 0}, {1, 0}}));
        QCOMPARE(rig.seen.sortingRequests, QList<int>{0});
        const auto records = rig.records();
        QCOMPARE(records.size(), 4);
        // Sorted by identifier as numbers, whatever the extended flag.
        const uint32_t ids[] = {0x10, 0x120, 0x1008, 0x00120008};
        const uint16_t types[] = {9, 1, 2, 10};
        const uint8_t cells[] = {16, 12, 0, 8};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(records.at(i).identifier, ids[i]);
            QCOMPARE(records.at(i).type, types[i]);
            QCOMPARE(records.at(i).cells, cells[i]);
        }
        QCOMPARE(records.at(1).version, 23u);
        QVERIFY(rig.engine.deviceExtended(2)); // the 0x1008 fallback is extended
        QVERIFY(rig.engine.deviceExtended(3));
        QVERIFY(!rig.engine.deviceExtended(0));

        // The wire: configuration mode around everything, the broadcast, and the module
        // requests with their sequence bytes, from 10 in the order the devices were read
        // (first seen): gen1 cell count 10, gen2 enumeration 11 and cell count 12, LED
        // module 13; the sorting request carries 0.
        QCOMPARE(rig.transport.wire.first(), QStringLiteral("CM1,1"));
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
        QCOMPARE(rig.transport.wire.at(1), QStringLiteral("CN1,1FFFFEE5,1,0,8,00FF00FF00FF00FF"));
        QCOMPARE(rig.transport.frames(QStringLiteral("1FFFFEE5,1,0,8,00FF")).size(), 3);
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00000120,0,0,4,0A01D800")));
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00000120,0,0,2,0AFF")));
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00000010,0,0,3,0B0F01")));
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00000010,0,0,4,0C01D800")));
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00000010,0,0,3,000F02")));
        QVERIFY(rig.transport.frames().contains(QStringLiteral("00120008,1,0,4,0D01D800")));
        for (int pause : qAsConst(rig.transport.pauses))
            QVERIFY(pause == 20 || pause == 0);
    }

    void emptyBusAndDuplicates_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<int>("expected");
        QTest::newRow("no device answers") << 0 << 0;
        QTest::newRow("one device, three broadcasts, one record") << 1 << 1;
    }
    void emptyBusAndDuplicates()
    {
        QFETCH(int, devices);
        QFETCH(int, expected);
        Rig rig;
        if (devices)
            rig.bus.addDevice(busDevice(8, 0x55, 0x118));
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
        QCOMPARE(rig.engine.deviceCount(), expected);
        QVERIFY(rig.seen.sortingRequests.isEmpty());
        // getDevice past the end refuses and leaves its outputs alone.
        uint16_t type = 77;
        uint32_t serial = 77, version = 77, id = 77;
        uint8_t cells = 77;
        QVERIFY(!rig.engine.getDevice(type, serial, version, id, cells, uint8_t(expected)));
        QCOMPARE(type, uint16_t(77));
        QCOMPARE(cells, uint8_t(77));
    }

    // A device that announces itself after the announcements were counted was never read:
    // the discovery reports failure.
    void lateAnnouncementFails()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x120, 12));
        rig.bus.addDevice(busDevice(1, 0x12, 0x124, 12, QStringLiteral("late-announce")));
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QCOMPARE(rig.seen.status.last(), qMakePair(2, 0));
        QCOMPARE(rig.engine.deviceCount(), 2);
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
    }

    void replyFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("records");
        QTest::addColumn<uint32_t>("identifier");
        QTest::newRow("wrong complement: no announcement taken") << "bad-complement" << 0 << 0u;
        QTest::newRow("older reply identifier") << "alt-reply-id" << 1 << 0x120u;
        QTest::newRow("first reply lost") << "drop=1" << 1 << 0x120u;
        QTest::newRow("silent device") << "silent" << 0 << 0u;
    }
    void replyFaults()
    {
        QFETCH(QString, fault);
        QFETCH(int, records);
        QFETCH(uint32_t, identifier);
        Rig rig;
        rig.bus.addDevice(busDevice(1, 0x11, 0x120, 12, fault));
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
        QCOMPARE(rig.engine.deviceCount(), records);
        if (records)
            QCOMPARE(rig.records().first().identifier, identifier);
    }

    // The identifier read times out on the 18th waiting turn: the retry goes out 19 turns
    // after the first request.
    void identifierTimeoutTurns()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(2, 0x33, 0x101, 0, QStringLiteral("ignore=3")));
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QList<int> at;
        for (int i = 0; i < rig.transport.wire.size(); ++i) {
            if (rig.transport.wire.at(i).startsWith(QLatin1String("CN1,1FFFFEE5,1,0,8,03FC")))
                at << rig.transport.sentAtTurn.at(i);
        }
        QCOMPARE(at.size(), 2);
        QCOMPARE(at.at(1) - at.at(0), 19);
        QCOMPARE(rig.records().first().identifier, 0x1008u);
    }

    // Sorting ends only when every module has reported done: a module that reports twice
    // does not stand in for one that never reports, so the sorting times out and the retry
    // question follows.
    void sortingCountsEachModule()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(9, 0x21, 0x10, 16, QStringLiteral("sort-twice")));
        rig.bus.addDevice(busDevice(9, 0x22, 0x14, 16, QStringLiteral("sort-never")));
        rig.answerSorting = true;
        int asked = 0;
        QObject::connect(&rig.engine, &canConfig::sigCanDeviceSortingRequest, [&](uint8_t flag) {
            // Retry once, then give up.
            if (flag == 1 && ++asked > 1)
                rig.engine.answerSortingRequest(1, false);
        });
        QVERIFY(rig.engine.startDiscovery());
        QVERIFY(rig.run(20000) <= 20000);
        QCOMPARE(rig.seen.sortingRequests, (QList<int>{0, 1, 1}));
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
    }

    void sortingDeclinedEndsAtOnce()
    {
        Rig rig;
        rig.answerSorting = false;
        rig.bus.addDevice(busDevice(9, 0x21, 0x10, 16));
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QCOMPARE(rig.seen.sortingRequests, QList<int>{0});
        QVERIFY(rig.transport.frames(QStringLiteral("00000010,0,0,3,000F02")).isEmpty());
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
    }

    // The discovery waits for the answer to the sorting question as long as it takes.
    void sortingWaitsForTheAnswer()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(9, 0x21, 0x10, 16));
        QObject::disconnect(&rig.engine, &canConfig::sigCanDeviceSortingRequest, nullptr, nullptr);
        QVERIFY(rig.engine.startDiscovery());
        QCOMPARE(rig.run(3000), 3001);
        QVERIFY(rig.engine.isBusy());
        rig.engine.answerSortingRequest(0, true);
        QVERIFY(rig.run() < 5000);
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
    }

    // A module that reports "enumerating" for ever is waited for, but not for ever.
    void enumerationThatNeverEnds()
    {
        Rig rig;
        rig.bus.addDevice(busDevice(9, 0x21, 0x10, 16, QStringLiteral("enum-stuck")));
        rig.answerSorting = false; // a module still enumerating does not sort
        QVERIFY(rig.engine.startDiscovery());
        const int turns = rig.run(30000);
        QVERIFY2(turns > int(canConfig::kProgressCap) && turns <= 30000, qPrintable(QString::number(turns)));
        QCOMPARE(rig.seen.status.last(), qMakePair(1, 0));
        QCOMPARE(rig.records().first().cells, uint8_t(16)); // the cell count read follows
    }
};

VOSK_TEST_MAIN(TestCanDiscovery)
#include "tst_candiscovery.moc"
