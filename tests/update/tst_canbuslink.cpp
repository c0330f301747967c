/*
 * Runs one CAN discovery end to end: the engine sends through its default transport to a simulated
 * unit on a pseudo-terminal, and the replies come back the same way. The single test gives the
 * unit a bus description, starts the discovery and turns the processing loop by hand until the
 * engine is idle. It then checks the outcome from both sides: the device table in the engine and
 * the sentences the unit recorded.
 */
#include "TestSupport.h"

#include "../link/LinkTestHelpers.h"
#include "BusUnitOnPty.h"
#include "bms/CanBusSim.h"
#include "update/CanTransport.h"
#include "update/canConfig.h"

#include <memory>

namespace {

// The devices are listed out of identifier order (0x120, 0x101, 0x118), so the sorted result
// differs from the listing. The third one loses its first reply and is found only because the
// broadcast is repeated.
const char* kBus = R"({
  "devices": [
    {"type": 1, "serial": "0x11", "id": "0x120", "cells": 12, "version": 23},
    {"type": 2, "serial": "0x22", "id": "0x101", "version": 15},
    {"type": 8, "serial": "0x33", "id": "0x118", "version": 11, "faults": ["drop=1"]}
  ]
})";

} // namespace

// A discovery through the real serial transport, against the simulated unit with its CAN
// bus on a pseudo-terminal. The engine goes through its default transport (the registered
// communicator), and the test thread plays the worker's processing turns.
class TestCanBusLink : public QObject
{
    Q_OBJECT

private slots:
    void discoveryThroughTheUnit()
    {
        LinkTiming quick;
        quick.configModeSettleMs = 30;
        quick.configModeEnterWaitMs = 300;
        quick.configModeLeaveWaitMs = 100;
        TimingOverride timing(quick);

        BusUnitOnPty sim;
        const QString failure = sim.start(kBus);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        BmsSimulator& unit = sim.unit;
        SimPortCommunicator& comm = *sim.comm;

        canConfig engine;
        CanTransport::setCommunicatorSource([&comm] { return &comm; });
        MainDialogRole dialog(&comm, &engine);
        QList<QPair<int, int>> status;
        connect(&engine, &canConfig::sigCanDeviceOperationStatus, [&](int s, int op) { status << qMakePair(s, op); });
        QTest::qWait(100);
        unit.clearRecords();

        QVERIFY(engine.startDiscovery());
        QElapsedTimer clock;
        clock.start();
        // Each turn reads input, delivers queued events, sends what the simulated bus has due,
        // then lets the engine act. The 60 second cap turns a discovery that hangs into a failed
        // isBusy check.
        while (engine.isBusy() && clock.elapsed() < 60000) {
            comm.readSentences();
            QCoreApplication::processEvents();
            for (const QString& s : sim.bus->tick())
                unit.sendSentence(s);
            engine.slotCanProcess();
            QTest::qWait(2);
        }
        // Cleared before the checks: a failing one returns at once, and the source holds a
        // reference to the communicator inside sim.
        CanTransport::setCommunicatorSource({});
        QVERIFY(!engine.isBusy());
        // Each pair is status and operation: 0 for started, then 1 for done, with operation 0
        // meaning discovery.
        QCOMPARE(status, (QList<QPair<int, int>>{{0, 0}, {1, 0}}));

        const struct
        {
            uint16_t type;
            uint32_t serial, version, id;
            uint8_t cells;
        } expected[] = {{2, 0x22, 15, 0x101, 0}, {8, 0x33, 11, 0x118, 0}, {1, 0x11, 23, 0x120, 12}};
        QCOMPARE(engine.deviceCount(), 3);
        for (int i = 0; i < 3; ++i) {
            uint16_t type = 0;
            uint32_t serial = 0, version = 0, id = 0;
            uint8_t cells = 0;
            QVERIFY(engine.getDevice(type, serial, version, id, cells, uint8_t(i)));
            QCOMPARE(type, expected[i].type);
            QCOMPARE(serial, expected[i].serial);
            QCOMPARE(version, expected[i].version);
            QCOMPARE(id, expected[i].id);
            QCOMPARE(cells, expected[i].cells);
        }

        // The unit saw configuration mode entered first and left last, with the CAN traffic
        // in between.
        QTest::qWait(50);
        const QStringList received = unit.receivedSentences();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.first(), QStringLiteral("CM1,1"));
        QCOMPARE(received.filter(QStringLiteral("CM1,0")).size(), 1);
        const int leave = received.indexOf(QStringLiteral("CM1,0"));
        int lastFrame = -1;
        for (int i = 0; i < received.size(); ++i) {
            if (received.at(i).startsWith(QLatin1String("CN1,")))
                lastFrame = i;
        }
        QCOMPARE(lastFrame, leave - 1);
        QCOMPARE(received.filter(QStringLiteral("CN1,1FFFFEE5,1,0,8,00FF00FF00FF00FF")).size(), 3);
    }
};

VOSK_TEST_MAIN(TestCanBusLink)
#include "tst_canbuslink.moc"
