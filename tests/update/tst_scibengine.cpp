/*
 * Tests the discovery of SCiB modules, the decoding of their answers and the lists of configured
 * modules and strings. The bus tests start discovery on an engine joined to a simulated bus, step
 * both until the engine is idle, then compare the modules found, the status reports or the frames
 * sent. The tests of decoding and of the lists call the engine directly, with no transport.
 */
#include "TestSupport.h"

#include "CanBusHarness.h"
#include "update/ToshibaSCiBModuleConfig.h"

namespace {

// The transport refers to the bus, so bus must stay declared before it. The lambda holds this, so
// a Rig must stay where it was built.
struct Rig
{
    CanBusSim bus;
    BusTransport transport{bus};
    ToshibaSCiBModuleConfig engine;
    QList<QPair<int, int>> status;

    Rig()
    {
        engine.setTransport(&transport);
        QObject::connect(&engine, &ToshibaSCiBModuleConfig::sigToshibSCiBModuleOperationStatus,
                         [this](int s, int op) { status << qMakePair(s, op); });
    }
    // Returns the turns taken. The default limit leaves room above the 1 + 32 * 19 + 1 = 610 that
    // a full discovery needs.
    int run(int limit = 2000)
    {
        return runUntil(
            engine, transport, bus, [this] { return !engine.isBusy(); }, limit);
    }
    QList<QPair<uint32_t, int>> modules() const
    {
        QList<QPair<uint32_t, int>> list;
        for (int i = 0; i < engine.moduleCount(); ++i) {
            uint32_t number = 0;
            uint8_t cells = 0;
            engine.getModule(number, cells, uint8_t(i));
            list << qMakePair(number, int(cells));
        }
        return list;
    }
};

} // namespace

class TestScibEngine : public QObject
{
    Q_OBJECT

private slots:
    // Modules 1 to 32 are asked in turn, each for 19 turns, whatever answers; the answers
    // come out sorted by module number.
    void discovery()
    {
        Rig rig;
        // Added out of order, so that the sorted result below proves something.
        rig.bus.addScibModule(5, 12);
        rig.bus.addScibModule(2, 9);
        rig.bus.addScibModule(32, 9);
        QVERIFY(rig.engine.startDiscovery());
        const int turns = rig.run();
        QCOMPARE(turns, 1 + 32 * 19 + 1);
        // Each pair is status and operation: discovery started, then finished, with nothing in
        // between.
        QCOMPARE(rig.status, (QList<QPair<int, int>>{{0, 0}, {1, 0}}));
        QCOMPARE(rig.modules(), (QList<QPair<uint32_t, int>>{{2, 9}, {5, 12}, {32, 9}}));
        const QStringList queries = rig.transport.frames();
        QCOMPARE(queries.size(), 32);
        QCOMPARE(queries.first(), QStringLiteral("00000514,0,0,0,"));
        // Queries lie 0x10 apart: module 32 is at 0x514 + 31 * 0x10 = 0x704.
        QCOMPARE(queries.last(), QStringLiteral("00000704,0,0,0,"));
        // Configuration mode is entered before the first query and left after the last.
        QCOMPARE(rig.transport.wire.first(), QStringLiteral("CM1,1"));
        QCOMPARE(rig.transport.wire.last(), QStringLiteral("CM1,0"));
    }

    void noModule()
    {
        Rig rig;
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        // A bus without modules still ends as finished, not as failed.
        QCOMPARE(rig.status.last(), qMakePair(1, 0));
        QCOMPARE(rig.engine.moduleCount(), 0);
    }

    void reception_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("expected"); // "module:cells ..."
        QTest::newRow("all 0xAA: 9 cells") << QStringList{"CN1,00000514,0,0,8,0102AAAAAAAAAAAA"} << "1:9";
        QTest::newRow("anything else: 12 cells") << QStringList{"CN1,00000514,0,0,8,0102AAAAAAAAAAAB"} << "1:12";
        QTest::newRow("second frame changes nothing")
            << QStringList{"CN1,00000514,0,0,8,0102AAAAAAAAAAAA", "CN1,00000514,0,0,8,0000000000000000"} << "1:9";
        QTest::newRow("0x51C is module 1 too") << QStringList{"CN1,0000051C,0,0,8,0000000000000000"} << "1:12";
        // By the 0x10 spacing 0x714 would be module 33, one past the last.
        QTest::newRow("0x510, 0x50C, 0x714 are no modules")
            << QStringList{"CN1,00000510,0,0,8,00", "CN1,0000050C,0,0,8,00", "CN1,00000714,0,0,8,00"} << "";
        // One byte of the eight announced is there; the missing ones are not 0xAA, hence 12 cells.
        QTest::newRow("short data reads as zeros") << QStringList{"CN1,00000524,0,0,8,01"} << "2:12";
        QTest::newRow("an empty frame is a query, no answer") << QStringList{"CN1,00000514,0,0,0,"} << "";
        QTest::newRow("too few fields") << QStringList{"CN1,00000514,0,0,8"} << "";
    }
    void reception()
    {
        QFETCH(QStringList, sentences);
        QFETCH(QString, expected);
        ToshibaSCiBModuleConfig engine;
        for (const QString& s : sentences)
            engine.processSentence(s);
        QStringList got;
        for (int i = 0; i < engine.moduleCount(); ++i) {
            uint32_t number = 0;
            uint8_t cells = 0;
            QVERIFY(engine.getModule(number, cells, uint8_t(i)));
            got << QStringLiteral("%1:%2").arg(number).arg(cells);
        }
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }

    // A unit that repeats every frame it forwards must not make each query look like a
    // module's answer.
    void echoingUnit()
    {
        Rig rig;
        // The echo of a query has data length 0, which sets it apart from an answer.
        rig.bus.setEcho(true);
        rig.bus.addScibModule(3, 9);
        QVERIFY(rig.engine.startDiscovery());
        rig.run();
        QCOMPARE(rig.modules(), (QList<QPair<uint32_t, int>>{{3, 9}}));
    }

    void configurationLists()
    {
        ToshibaSCiBModuleConfig engine;
        // 70000 does not fit 16 bits; a narrower module number would come back as 4464.
        engine.addConfigurationEntry(70000, 12);
        engine.addConfigurationEntry(2, 9);
        engine.addStringEntry(5);
        QCOMPARE(engine.configuredModuleCount(), 2);
        // kind starts at 9, so the 0 expected below must have been written by the call.
        uint8_t kind = 9, cells = 0;
        uint32_t module = 0;
        QVERIFY(engine.getConfiguredModule(0, kind, module, cells));
        QCOMPARE(kind, uint8_t(0));
        QCOMPARE(module, 70000u);
        QCOMPARE(cells, uint8_t(12));
        // Index 2 equals the count and is the first one out of range.
        QVERIFY(!engine.getConfiguredModule(2, kind, module, cells));
        QCOMPARE(engine.stringEntries(), QList<uint32_t>{5});
        engine.clearConfiguration();
        QCOMPARE(engine.configuredModuleCount(), 0);
        QVERIFY(engine.stringEntries().isEmpty());
    }

    void refusedStart()
    {
        Rig rig;
        rig.transport.refuseConfigMode = true;
        // A refused start reports nothing, so nobody is left waiting for a finish.
        QVERIFY(!rig.engine.startDiscovery());
        QVERIFY(!rig.engine.isBusy());
        QVERIFY(rig.status.isEmpty());
    }
};

VOSK_TEST_MAIN(TestScibEngine)
#include "tst_scibengine.moc"
