#include "BleDongleSim.h"
#include "BlePtyServer.h"
#include "ControlUnitBehindModule.h"
#include "QueuedSignalSpy.h"
#include "TestSupport.h"
#include "link/BluetoothCommunicator.h"
#include "link/CommunicatorSelector.h"
#include "link/LinkTiming.h"
#include "link/PortLock.h"
#include "link/WriteLog.h"
#include "link/ble/BleTiming.h"

#include <QSignalSpy>
#include <QThread>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The unit behind the module: keeps what the panel sent, sends what the test gives it.
class ScriptedUnit : public SimSentenceUnit
{
public:
    void receive(const uint8_t* data, int length) override
    {
        received.append(reinterpret_cast<const char*>(data), length);
    }
    std::vector<uint8_t> takeOutput() override
    {
        std::vector<uint8_t> out(toPanel.begin(), toPanel.end());
        toPanel.clear();
        return out;
    }
    QByteArray received;
    QByteArray toPanel;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

class TestBluetoothCommunicator : public QObject
{
    Q_OBJECT

    ScriptedUnit unit;
    std::unique_ptr<BleDongleSim> sim;
    std::unique_ptr<BlePtyServer> server;
    BluetoothCommunicator* transport = nullptr;
    QThread* thread = nullptr;
    std::unique_ptr<ControlUnitBehindModule> controlUnit;

    void startSim(uint32_t faults = 0, BleDongleSim::ModuleConfig config = BleDongleSim::ModuleConfig(),
                  SimSentenceUnit* behindModule = nullptr)
    {
        unit = ScriptedUnit();
        sim = std::make_unique<BleDongleSim>(config, behindModule ? behindModule : &unit);
        sim->setFaults(faults);
        server = std::make_unique<BlePtyServer>(*sim);
        QVERIFY(server->start());
        qputenv("VOSK_EXTRA_PORTS",
                QByteArray("/dev/null-not-a-port;") + server->slavePath().c_str() + "|Bluegiga Bluetooth Low Energy");
    }

    void startTransport()
    {
        transport = new BluetoothCommunicator;
        thread = new QThread;
        transport->moveToThread(thread);
        connect(thread, &QThread::started, transport, &BluetoothCommunicator::run, Qt::QueuedConnection);
        // The worker's last act, handed over under a lock the test thread takes before it
        // uses or deletes the transport: QThread::wait() orders them where ThreadSanitizer
        // does not look.
        connect(
            transport, &CommunicatorBase::done, this, [this] { std::lock_guard<std::mutex> lock(workerEnd); },
            Qt::DirectConnection);
        thread->start();
    }

    void stopTransport()
    {
        if (!transport)
            return;
        if (thread->isRunning()) {
            QueuedSignalSpy done(transport, &CommunicatorBase::done);
            transport->requestStop();
            QVERIFY(done.count() > 0 || done.wait(5000));
        }
        thread->quit();
        thread->wait();
        std::lock_guard<std::mutex> lock(workerEnd);
        delete transport;
        delete thread;
        transport = nullptr;
        thread = nullptr;
    }

    // Ends the worker loop but keeps the transport with its open dongle, so the test thread
    // alone reads and writes through the hooks (the hooks feed the dongle's input themselves).
    void stopWorkerOnly()
    {
        QueuedSignalSpy done(transport, &CommunicatorBase::done);
        transport->requestStop();
        QVERIFY(done.count() > 0 || done.wait(5000));
        thread->quit();
        thread->wait();
        std::lock_guard<std::mutex> lock(workerEnd);
    }

    template <typename F> void withSim(F f)
    {
        server->withSim([&](BleDongleSim& s) { f(s); });
    }

    // Scans, connects and pairs; leaves the device connected.
    void bringUp()
    {
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QueuedSignalSpy asked(transport, &BluetoothCommunicator::passkeyRequested);
        QueuedSignalSpy connected(transport, &BluetoothCommunicator::Connected);
        // The name comes in the scan response, after the first report of the device.
        QTRY_VERIFY_WITH_TIMEOUT(found.size() >= 2, 3000);
        const BTDevInfo device = found.last().first().value<BTDevInfo>();
        QCOMPARE(device.name, std::string("BMS-BT"));
        QCOMPARE(device.value, sim->module().serial);
        QCOMPARE(transport->connectDevice(device), 0);
        QVERIFY(asked.count() > 0 || asked.wait(3000));
        QCOMPARE(transport->providePasskey("123456"), 0);
        QVERIFY(connected.count() > 0 || connected.wait(3000));
        QVERIFY(transport->isDeviceConnected());
    }

    BleTiming fastTiming() const
    {
        BleTiming fast;
        fast.openRetryMs = 10;
        fast.openAttempts = 3;
        fast.teardownPauseMs = 5;
        return fast;
    }

    std::mutex workerEnd;

    // Lines of the communication log, from whichever thread wrote them.
    std::mutex logMutex;
    QStringList logLines;
    void captureLog()
    {
        setLogWriter([this](const QString& text, int32_t) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines << text;
        });
    }
    QString logText()
    {
        std::lock_guard<std::mutex> lock(logMutex);
        return logLines.join('\n');
    }

    bool simConnected()
    {
        bool connected = false;
        withSim([&](BleDongleSim& s) { connected = s.isConnected(); });
        return connected;
    }

private slots:
    void initTestCase() { setBleTimingForTests(fastTiming()); }

    void cleanup()
    {
        // Nothing but BGAPI commands ever reaches the dongle.
        std::vector<uint8_t> stray;
        if (server)
            withSim([&](BleDongleSim& s) { stray = s.strayInput(); });
        QVERIFY2(stray.empty(), QByteArray(reinterpret_cast<const char*>(stray.data()), int(stray.size()))
                                    .toHex(' ')
                                    .prepend("stray bytes at the dongle: ")
                                    .constData());
        clearLogWriter();
        {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.clear();
        }
        // The worker reads the timings: it stops before they change.
        stopTransport();
        setBleTimingForTests(fastTiming());
        LinkTiming::restoreDefaults();
        server.reset();
        sim.reset();
        controlUnit.reset();
        qputenv("VOSK_EXTRA_PORTS", "");
    }

    void selectorCreatesTheBluetoothTransport()
    {
        CommunicatorSelector& selector = CommunicatorSelector::instance();
        selector.selectCommunicator(CommunicatorSelector::Bluetooth);
        QVERIFY(qobject_cast<BluetoothCommunicator*>(selector.getCommunicator()));
        selector.selectCommunicator(CommunicatorSelector::Dummy); // its worker never ran
        QCOMPARE(selector.getSelection(), CommunicatorSelector::Dummy);
    }

    // No dongle: one DongleConnectionFailed, a quiet wait, and done as soon as a stop comes.
    void missingDongle()
    {
        qputenv("VOSK_EXTRA_PORTS", "/dev/pts/9999|Some Other Device");
        transport = new BluetoothCommunicator;
        thread = new QThread;
        transport->moveToThread(thread);
        QueuedSignalSpy failed(transport, &BluetoothCommunicator::DongleConnectionFailed);
        QueuedSignalSpy status(transport, &CommunicatorBase::sigStatusChanged);
        connect(thread, &QThread::started, transport, &BluetoothCommunicator::run, Qt::QueuedConnection);
        thread->start();
        QVERIFY(failed.wait(3000));
        const double cpuBefore = cpuSeconds();
        QTest::qWait(500);
        QVERIFY2(cpuSeconds() - cpuBefore < 0.2, "the idle loop must not spin");
        QCOMPARE(failed.count(), 1);
        QCOMPARE(status.count(), 1);
        QElapsedTimer stopping;
        stopping.start();
        stopTransport();
        QVERIFY(stopping.elapsed() < 1000);
    }

    void dongleWithOtherDescriptionIsMissing()
    {
        startSim();
        qputenv("VOSK_EXTRA_PORTS", QByteArray(server->slavePath().c_str()) + "|Bluegiga Bluetooth Low Energy (COM7)");
        BluetoothCommunicator probe;
        QVERIFY(probe.isDonglePresent());
        QVERIFY(probe.findDonglePortName().isEmpty());
        QCOMPARE(probe.enumeratePorts().size(), 1);
    }

    void enumerateListsOnlyTheFirstDongle()
    {
        qputenv(
            "VOSK_EXTRA_PORTS",
            "/dev/pts/9001|Bluegiga Bluetooth Low Energy;/dev/pts/9002|Bluegiga Bluetooth Low Energy;/dev/pts/9003");
        BluetoothCommunicator probe;
        const QList<PortInfo> ports = probe.enumeratePorts();
        QCOMPARE(ports.size(), 1);
        QCOMPARE(ports.first().portName, QString("/dev/pts/9001"));
        QCOMPARE(probe.findDonglePortName(), QString("/dev/pts/9001"));
        QSignalSpy failed(&probe, &BluetoothCommunicator::DongleConnectionFailed);
        probe.CheckSerialPortConnection();
        QCOMPARE(failed.count(), 0);
        qputenv("VOSK_EXTRA_PORTS", "");
        probe.CheckSerialPortConnection();
        QCOMPARE(failed.count(), 1);
    }

    // While scanning without a device the worker waits on the dongle instead of spinning,
    // and the same module advertising again is announced again.
    void scanningIsQuietAndRepeats()
    {
        startSim();
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QVERIFY(found.wait(3000));
        const double cpuBefore = cpuSeconds();
        QTest::qWait(500);
        QVERIFY2(cpuSeconds() - cpuBefore < 0.25, "the scanning loop must not spin");
        QVERIFY(found.count() >= 5);
        QVERIFY(transport->isDeviceLocked()); // nothing connected yet
    }

    void connectCarriesDataBothWays()
    {
        BleDongleSim::ModuleConfig config;
        config.pin = 123456;
        startSim(BleDongleSim::FaultGarbage, config);
        startTransport();
        QueuedSignalSpy pin(transport, &BluetoothCommunicator::PasskeyReceived);
        bringUp();
        QVERIFY(pin.count() > 0 || pin.wait(2000));
        QCOMPARE(QByteArray(pin.first().first().value<BTDevPasskey>().digits, 6), QByteArray("123456"));
        QVERIFY(!transport->isDeviceLocked());
        withSim([](BleDongleSim& s) { QVERIFY(!s.isScanning()); });
        stopWorkerOnly();
        withSim([&](BleDongleSim&) { unit.received.clear(); });
        int writesBefore = 0;
        withSim([&](BleDongleSim& s) { writesBefore = s.dataWrites(); });

        // A 45-byte sentence leaves in pieces of 20, 20 and 5.
        const QByteArray sentence(45, 'S');
        QCOMPARE(transport->write(sentence.constData(), sentence.size()), qint64(45));
        QTRY_COMPARE_WITH_TIMEOUT(unit.received.size(), 45, 2000);
        withSim([&](BleDongleSim& s) {
            QCOMPARE(s.dataWrites() - writesBefore, 3);
            QCOMPARE(s.maxDataWrite(), 20);
        });
        QCOMPARE(unit.received, sentence);

        // What the unit sends comes out of the read hook in order, however it was cut.
        withSim([&](BleDongleSim&) { unit.toPanel = "0123456789AB"; });
        QByteArray got;
        QTest::qWait(200); // all twelve bytes are in by now
        char buffer12[12];
        QCOMPARE(transport->read(buffer12, 5), qint64(5));
        got.append(buffer12, 5);
        QCOMPARE(transport->read(buffer12, 12), qint64(7));
        got.append(buffer12, 7);
        QCOMPARE(got, QByteArray("0123456789AB"));
        char none[4];
        QCOMPARE(transport->read(none, 4), qint64(0));
        QCOMPARE(transport->read(nullptr, 4), qint64(0));

        withSim([&](BleDongleSim&) { unit.toPanel = "outside an update"; });
        QTest::qWait(100);
        QCOMPARE(transport->readAll(), QByteArray()); // left for the line reader
        QByteArray rest;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                char buffer[32];
                rest.append(buffer, int(transport->read(buffer, 32)));
                return rest.size() >= 17;
            }(),
            2000);
        QCOMPARE(rest, QByteArray("outside an update"));
    }

    void wrongPasskeyAsksAgain()
    {
        startSim();
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QueuedSignalSpy asked(transport, &BluetoothCommunicator::passkeyRequested);
        QueuedSignalSpy wrong(transport, &BluetoothCommunicator::incorrectPasskey);
        QueuedSignalSpy connected(transport, &BluetoothCommunicator::Connected);
        QVERIFY(found.wait(3000));
        QCOMPARE(transport->connectDevice(found.first().first().value<BTDevInfo>()), 0);
        QVERIFY(asked.wait(3000));
        QCOMPARE(transport->providePasskey("111111"), 0);
        QVERIFY(wrong.wait(3000));
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 2, 2000);
        QCOMPARE(transport->providePasskey("123456"), 0);
        QVERIFY(connected.wait(3000));
    }

    // A dropped radio link: Disconnected, the sentence link reported down, scanning again,
    // nothing left in the receive buffer.
    void droppedLinkReportsLinkDown()
    {
        startSim();
        startTransport();
        bringUp();
        withSim([&](BleDongleSim&) { unit.toPanel = "half a sentence"; });
        QTest::qWait(100);
        QueuedSignalSpy disconnected(transport, &BluetoothCommunicator::Disconnected);
        QueuedSignalSpy status(transport, &CommunicatorBase::sigStatusChanged);
        transport->connected = true; // as after a handshake
        withSim([](BleDongleSim& s) { s.dropLink(); });
        QVERIFY(disconnected.wait(3000));
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 1000);
        QCOMPARE(status.last().first().toInt(), 0);
        QVERIFY(!transport->isConnected());
        QVERIFY(!transport->isDeviceConnected());
        char buffer[32];
        QCOMPARE(transport->read(buffer, 32), qint64(0));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool scanning = false;
                withSim([&](BleDongleSim& s) { scanning = s.isScanning(); });
                return scanning;
            }(),
            2000);
        QCOMPARE(transport->write("x", 1), qint64(-1));
    }

    void moduleSettings()
    {
        startSim();
        startTransport();
        bringUp();
        QCOMPARE(transport->setDeviceName(QString(25, 'n')), 3);
        QCOMPARE(transport->setDeviceName("Pack 7"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                std::string name;
                withSim([&](BleDongleSim& s) { name = s.module().name; });
                return name == "Pack 7";
            }(),
            2000);
        QCOMPARE(transport->setDeviceName(QString()), 0);
        transport->setDevicePin("246810", true);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                uint32_t pin = 0;
                std::string name;
                withSim([&](BleDongleSim& s) {
                    pin = s.module().pin;
                    name = s.module().name;
                });
                return pin == 246810u && name == "BMS-BT";
            }(),
            2000);
        QCOMPARE(transport->lockDevice(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool locked = false;
                withSim([&](BleDongleSim& s) { locked = s.module().locked; });
                return locked;
            }(),
            2000);
        QueuedSignalSpy status(transport, &CommunicatorBase::sigStatusChanged);
        QCOMPARE(transport->disconnectDevice(), 0);
        QVERIFY(!transport->isDeviceConnected());
        QCOMPARE(status.count(), 1);
    }

    // The whole road: scan, connect, passkey, then the control unit's version handshake and
    // sentences both ways through the module; a drop of the radio link mid-stream takes
    // the sentence link down, and connecting again brings it back.
    void endToEndWithControlUnit()
    {
        controlUnit = std::make_unique<ControlUnitBehindModule>();
        QVERIFY(controlUnit->isReady());
        startSim(BleDongleSim::FaultGarbage, BleDongleSim::ModuleConfig(), controlUnit.get());
        startTransport();
        QueuedSignalSpy status(transport, &CommunicatorBase::sigStatusChanged);
        QueuedSignalSpy version(transport, &CommunicatorBase::sigReceivedVersionString);
        bringUp();
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().first().toInt() == 1, 2000);
        QCOMPARE(transport->versionSentence.get(), QString("VR1,BMS2,1234ABCD,2.0.19_RC9"));
        QCOMPARE(transport->statusText.get(), QString("version 2.0.19_RC9"));
        QVERIFY(!version.isEmpty());

        // Panel to unit: a sentence longer than one write.
        transport->sendSentence("CF2,", "0100,?,0123456789ABCDEF0123456789", 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            controlUnit->unit().receivedSentences().contains("CF2,0100,?,0123456789ABCDEF0123456789"), 2000);

        // Unit to panel, while the unit keeps talking.
        QueuedSignalSpy received(transport, &CommunicatorBase::sigReceivedSentence);
        for (int i = 0; i < 5; ++i)
            controlUnit->unit().sendSentence(QString("CS1,0%1").arg(i));
        QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 5, 3000);
        QStringList taken;
        QString sentence;
        while (transport->takeSentence(sentence))
            taken << sentence;
        for (int i = 0; i < 5; ++i)
            QVERIFY2(taken.contains(QString("CS1,0%1").arg(i)), qPrintable(taken.join(' ')));

        // The radio link drops in the middle of the stream.
        QueuedSignalSpy disconnected(transport, &BluetoothCommunicator::Disconnected);
        status.clear();
        controlUnit->unit().sendSentence("CS1,00");
        withSim([](BleDongleSim& s) { s.dropLink(); });
        QVERIFY(disconnected.wait(3000));
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 1000);
        QCOMPARE(status.last().first().toInt(), 0);
        QVERIFY(!transport->isConnected());

        // Connecting again: the bond spares the passkey and the handshake runs again.
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QVERIFY(found.wait(3000));
        QCOMPARE(transport->connectDevice(found.last().first().value<BTDevInfo>()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last().first().toInt() == 1, 2000);
    }

    // The unit behind the module is bms-sim's live unit: once the link is up it sends its
    // status sentences without being asked, so the status page fills over Bluetooth too.
    void unitBehindTheModuleTalksUnasked()
    {
        controlUnit = std::make_unique<ControlUnitBehindModule>();
        QVERIFY(controlUnit->isReady());
        startSim(0, BleDongleSim::ModuleConfig(), controlUnit.get());
        startTransport();
        bringUp();
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        QStringList taken;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QString sentence;
                while (transport->takeSentence(sentence))
                    taken << sentence.section(',', 0, 0);
                return taken.contains("ST1") && taken.contains("BV1") && taken.contains("CS1");
            }(),
            5000);
        QCOMPARE(controlUnit->unit().receivedCount("ST1,?"), 0);
    }

    // A unit that falls silent behind a healthy radio link: the keep-alive gives the
    // sentence link up while the BLE device stays connected, and the handshake finds the
    // unit again once it answers.
    void silentUnitLosesTheLinkButNotTheDevice()
    {
        LinkTiming fast;
        fast.keepAliveIntervalMs = 150;
        fast.keepAliveLossMs = 600;
        fast.reconnectPauseMs = 50;
        LinkTiming::overrideForTests(fast);
        controlUnit = std::make_unique<ControlUnitBehindModule>();
        QVERIFY(controlUnit->isReady());
        startSim(0, BleDongleSim::ModuleConfig(), controlUnit.get());
        startTransport();
        QueuedSignalSpy status(transport, &CommunicatorBase::sigStatusChanged);
        bringUp();
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        status.clear();
        controlUnit->unit().setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!transport->isConnected(), 5000);
        // The report of the connection may reach this thread only after the clear above.
        auto lossReported = [&status] {
            for (int i = 0; i < status.size(); ++i) {
                if (status.at(i).first().toInt() == 0)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lossReported(), 5000);
        QVERIFY(transport->isDeviceConnected());
        controlUnit->unit().setFaults({});
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 5000);
        // cleanup() restores the timings once the worker has stopped reading them.
    }

    // An attempt that can never make the module ready ends within its limit: the page hears
    // connectionFailed, the dongle drops what it had (Disconnected, the module free again,
    // scanning again) and the next attempt gets through.
    void failedAttemptEndsAndReports_data()
    {
        QTest::addColumn<uint>("fault");
        QTest::addColumn<bool>("cancelAtPasskey");
        QTest::newRow("connect refused") << uint(BleDongleSim::FaultConnectRefused) << false;
        QTest::newRow("never connects") << uint(BleDongleSim::FaultNoConnect) << false;
        QTest::newRow("discovery fails") << uint(BleDongleSim::FaultDiscoveryFails) << false;
        QTest::newRow("parameters read fails") << uint(BleDongleSim::FaultParamsReadFails) << false;
        QTest::newRow("notifications fail") << uint(BleDongleSim::FaultNotifyFails) << false;
        QTest::newRow("pairing fails") << uint(BleDongleSim::FaultPairingFails) << false;
        QTest::newRow("passkey cancelled") << 0u << true;
    }

    void failedAttemptEndsAndReports()
    {
        QFETCH(uint, fault);
        QFETCH(bool, cancelAtPasskey);
        // Short enough to see the limit end a silent attempt, long enough for the steps after
        // the passkey on a loaded machine.
        BleTiming timing = fastTiming();
        timing.connectAttemptMs = 1500;
        setBleTimingForTests(timing);
        captureLog();
        startSim(fault);
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QueuedSignalSpy failed(transport, &BluetoothCommunicator::connectionFailed);
        QueuedSignalSpy disconnected(transport, &BluetoothCommunicator::Disconnected);
        QueuedSignalSpy connected(transport, &BluetoothCommunicator::Connected);
        connect(transport, &BluetoothCommunicator::passkeyRequested, this, [&] {
            if (cancelAtPasskey)
                transport->disconnectDevice();
            else
                transport->providePasskey("123456");
        });
        QTRY_VERIFY_WITH_TIMEOUT(found.size() >= 2, 3000);
        const BTDevInfo device = found.last().first().value<BTDevInfo>();
        QElapsedTimer attempt;
        attempt.start();
        QCOMPARE(transport->connectDevice(device), 0);
        QVERIFY(disconnected.count() > 0 || disconnected.wait(6000));
        QVERIFY2(attempt.elapsed() < 5000, "the attempt must end within its limit");
        QCOMPARE(failed.count(), cancelAtPasskey ? 0 : 1);
        if (!cancelAtPasskey)
            QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(connected.count(), 0);
        QVERIFY(!transport->isDeviceConnected());
        QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);
        if (fault != 0 && fault != BleDongleSim::FaultNoConnect)
            QVERIFY2(logText().contains("Bluetooth dongle:"), qPrintable(logText()));

        // The module is free again: scanning resumes and the next attempt is accepted.
        withSim([](BleDongleSim& s) { s.setFaults(0); });
        cancelAtPasskey = false;
        found.clear();
        QVERIFY(found.wait(3000));
        QCOMPARE(transport->connectDevice(found.last().first().value<BTDevInfo>()), 0);
        QVERIFY(connected.wait(3000));
        QCOMPARE(failed.count(), fault != 0 ? 1 : 0);
    }

    // A data write the dongle refuses after it was sent is reported as failed and logged,
    // not counted as sent.
    void refusedWriteIsReported()
    {
        captureLog();
        startSim();
        startTransport();
        bringUp();
        stopWorkerOnly(); // only this thread writes, so every answer belongs to these writes
        QCOMPARE(transport->write("CS1,?,00\r", 9), qint64(9));
        withSim([](BleDongleSim& s) { s.setFaults(BleDongleSim::FaultRefuseData); });
        QCOMPARE(transport->write("CS1,?,00\r", 9), qint64(-1));
        QVERIFY2(logText().contains("refused to send data"), qPrintable(logText()));
        withSim([](BleDongleSim& s) { s.setFaults(0); });
        QCOMPARE(transport->write("CS1,?,00\r", 9), qint64(9));
    }

    // A module that became ready while the dongle refuses every data write to it carries no
    // sentence: once the attempt's limit has passed it is given up like an attempt that never
    // got ready. A module that takes the writes keeps its connection however long the unit
    // behind it stays silent; the handshake goes on asking.
    void refusedDataEndsTheConnection_data()
    {
        QTest::addColumn<uint>("fault");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("every data write refused") << uint(BleDongleSim::FaultRefuseData) << true;
        QTest::newRow("writes taken, the unit silent") << 0u << false;
    }

    void refusedDataEndsTheConnection()
    {
        QFETCH(uint, fault);
        QFETCH(bool, givenUp);
        BleTiming timing = fastTiming();
        timing.connectAttemptMs = 1500;
        setBleTimingForTests(timing);
        startSim(fault); // the scripted unit never answers
        startTransport();
        QueuedSignalSpy failed(transport, &BluetoothCommunicator::connectionFailed);
        QueuedSignalSpy disconnected(transport, &BluetoothCommunicator::Disconnected);
        bringUp();
        QElapsedTimer sinceReady;
        sinceReady.start();
        if (givenUp) {
            QVERIFY(disconnected.count() > 0 || disconnected.wait(2 * timing.connectAttemptMs + 2000));
            QVERIFY2(sinceReady.elapsed() >= timing.connectAttemptMs / 2, "given up before the attempt's limit");
            QCOMPARE(failed.count(), 1);
            QVERIFY(failed.first().first().toString().contains("refused"));
            QVERIFY(!transport->isDeviceConnected());
            QTRY_VERIFY_WITH_TIMEOUT(!simConnected(), 2000);
        } else {
            QTest::qWait(2 * timing.connectAttemptMs);
            QCOMPARE(failed.count(), 0);
            QCOMPARE(disconnected.count(), 0);
            QVERIFY(transport->isDeviceConnected());
            QVERIFY(simConnected());
            QByteArray received;
            withSim([&](BleDongleSim&) { received = unit.received; });
            QVERIFY(received.count("VR1,?") >= 2);
        }
    }

    // A write the dongle answers only after the wait for its answer ran out went out all the
    // same. A refusal that comes late belongs to its own write, not to the one waiting then.
    void lateAnswersAreNoRefusals()
    {
        BleTiming timing = fastTiming();
        timing.writeAnswerMs = 50;
        setBleTimingForTests(timing);
        captureLog();
        startSim();
        startTransport();
        bringUp();
        stopWorkerOnly(); // only this thread feeds the dongle's input from here on
        // A write of the handshake may still sit unread in the dongle's port on a busy
        // machine; the refusal below must meet CS1, not that one. The port keeps its order, so
        // once this probe has reached the unit nothing older is left.
        QCOMPARE(transport->write("CS0,?,00\r", 9), qint64(9));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool reached = false;
                withSim([&](BleDongleSim&) { reached = unit.received.endsWith("CS0,?,00\r"); });
                return reached;
            }(),
            10000);
        // The dongle is held while the write waits, so it answers (refuses) too late.
        qint64 late = 0;
        withSim([&](BleDongleSim& s) {
            s.refuseNextDataWrites(1);
            late = transport->write("CS1,?,00\r", 9);
        });
        QCOMPARE(late, qint64(9));
        // That refusal reaches the panel while the next write waits for its own answer.
        QCOMPARE(transport->write("CS2,?,00\r", 9), qint64(9));
        QVERIFY2(!logText().contains("refused to send data"), qPrintable(logText()));
        QByteArray received;
        withSim([&](BleDongleSim&) { received = unit.received; });
        QVERIFY(received.endsWith("CS2,?,00\r"));
        QVERIFY(!received.contains("CS1,?,00"));
    }

    // With the dongle's output in pieces of a few bytes its answers to writes queue behind
    // the unit's notifications and come late. The sentences went out all the same: the log
    // never says a port refused them, and the unit gets them.
    void splitOutputIsNoRefusal()
    {
        BleTiming timing = fastTiming();
        timing.writeAnswerMs = 0; // no wait at all: every answer comes after it, as behind a long stream
        setBleTimingForTests(timing);
        captureLog();
        controlUnit = std::make_unique<ControlUnitBehindModule>();
        QVERIFY(controlUnit->isReady());
        startSim(BleDongleSim::FaultSplitOutput, BleDongleSim::ModuleConfig(), controlUnit.get());
        startTransport();
        bringUp();
        QTRY_VERIFY_WITH_TIMEOUT(transport->isConnected(), 10000);
        transport->sendSentence("CF2,", "0100,?", 0);
        QTRY_VERIFY_WITH_TIMEOUT(controlUnit->unit().receivedSentences().contains("CF2,0100,?"), 5000);
        const QString log = logText();
        QVERIFY2(!log.contains("Not sent"), qPrintable(log));
        QVERIFY2(log.contains("has not confirmed"), "no answer came late: the case is not exercised");
    }

    // A dongle whose port another link holds: the user hears the dongle was not found, the
    // log says the port was busy.
    void busyDonglePortIsLogged()
    {
        captureLog();
        startSim();
        PortLock holder;
        QVERIFY(holder.tryLock(QString::fromStdString(server->slavePath())));
        startTransport();
        QueuedSignalSpy failed(transport, &BluetoothCommunicator::DongleConnectionFailed);
        QVERIFY(failed.wait(3000));
        QVERIFY2(logText().contains("busy"), qPrintable(logText()));
        QVERIFY(logText().contains(QString::fromStdString(server->slavePath())));
    }

    // Whatever the dongle's port held before (a former user left XON/XOFF, canonical mode
    // and another speed on it), the transport sets it to what the dongle speaks: 57600 8N1,
    // raw, no flow control. With XON/XOFF left on, the dongle's 0x11 and 0x13 bytes vanish.
    void dongleLineIsSetWhateverItHeld()
    {
        startSim();
        const int fd = ::open(server->slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(fd >= 0);
        termios tio{};
        QCOMPARE(tcgetattr(fd, &tio), 0);
        tio.c_iflag |= IXON | IXOFF | ICRNL;
        tio.c_lflag |= ICANON | ECHO | ISIG;
        tio.c_cflag |= PARENB | CSTOPB;
        cfsetispeed(&tio, B9600);
        cfsetospeed(&tio, B9600);
        QCOMPARE(tcsetattr(fd, TCSANOW, &tio), 0);
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QVERIFY(found.wait(3000));
        QCOMPARE(tcgetattr(fd, &tio), 0);
        ::close(fd);
        QCOMPARE(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | ISTRIP), tcflag_t(0));
        QCOMPARE(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
        QCOMPARE(tio.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t(CS8));
        QCOMPARE(tio.c_oflag & OPOST, tcflag_t(0));
        QCOMPARE(cfgetispeed(&tio), speed_t(B57600));
        QCOMPARE(cfgetospeed(&tio), speed_t(B57600));
    }

    // The GUI thread reads through the read hook (as its configuration-mode wait does) while
    // the worker opens the dongle and runs: the flag telling whether the dongle is open is
    // shared between them (a data race under ThreadSanitizer when it was a plain bool).
    void guiThreadReadsWhileTheWorkerOpensTheDongle()
    {
        startSim();
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QElapsedTimer t;
        t.start();
        char buffer[16];
        while (found.isEmpty() && t.elapsed() < 3000) {
            QCOMPARE(transport->read(buffer, sizeof buffer), qint64(0));
            QCoreApplication::processEvents();
        }
        QVERIFY(!found.isEmpty());
    }

    void teardownWhileConnectedClosesThePort()
    {
        startSim();
        startTransport();
        bringUp();
        QElapsedTimer t;
        t.start();
        stopTransport();
        QVERIFY(t.elapsed() < 2000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                bool connected = true;
                withSim([&](BleDongleSim& s) { connected = s.isConnected(); });
                return !connected;
            }(),
            2000);
        // The port is free again: a new transport finds and opens it.
        startTransport();
        QueuedSignalSpy found(transport, &BluetoothCommunicator::NewDeviceFound);
        QVERIFY(found.wait(3000));
    }
};

VOSK_TEST_MAIN(TestBluetoothCommunicator)
#include "tst_bluetoothcommunicator.moc"
