#include "TestSupport.h"

#include "LinkTestHelpers.h"
#include "bms/LivePack.h"
#include "link/PortLock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// A pseudo-terminal nobody serves: whatever the panel writes to it stays at its master.
struct BarePty
{
    int master = -1;
    int slave = -1;
    QString path;
    BarePty()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            path = QString::fromLocal8Bit(name);
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~BarePty()
    {
        ::close(master);
        ::close(slave);
    }
    QByteArray written() const
    {
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
};

// A pseudo-terminal claimed with `claim`, as a link claims its port. The kernel hands out the
// lowest free pty number, so a new pty may carry the path of one that another program (a test
// running beside this one) still has in its port list and tries: with the claim held, no link
// of any program opens it. A pty someone holds already is passed over, and whatever reached
// one before the claim is read away.
std::unique_ptr<BarePty> claimedPty(PortLock* claim)
{
    std::vector<std::unique_ptr<BarePty>> passedOver;
    for (int tries = 0; tries < 16; ++tries) {
        auto pty = std::make_unique<BarePty>();
        if (pty->path.isEmpty())
            return nullptr;
        if (claim->tryLock(pty->path)) {
            while (!pty->written().isEmpty()) {
            }
            return pty;
        }
        passedOver.push_back(std::move(pty));
    }
    return nullptr;
}

} // namespace

// The real serial transport in its worker thread against simulated control units on
// pseudo-terminals.
class TestSerialTransport : public QObject
{
    Q_OBJECT

    static std::unique_ptr<BmsSimulator> startUnit(const QString& firmware = QStringLiteral("2.0.19_RC9"),
                                                   const QList<BmsFault>& faults = {})
    {
        BmsSimConfig config;
        config.firmware = firmware;
        config.faults = faults;
        auto unit = std::make_unique<BmsSimulator>(config);
        if (!unit->start())
            return nullptr;
        return unit;
    }

    static QList<BmsFault> faults(const QString& text)
    {
        QList<BmsFault> list;
        QString error;
        // A misspelt fault must not let a row pass without its fault.
        if (!BmsFault::parseList(text, &list, &error))
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return list;
    }

    // Short waits for everything that is not being measured.
    static LinkTiming quick()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        return t;
    }

private slots:
    void unitAnswersOnTheSecondPort()
    {
        TimingOverride timing(quick());
        LogCapture log;
        auto silent = startUnit(QStringLiteral("2.0.19_RC9"), faults("silent"));
        auto unit = startUnit();
        QVERIFY(silent && unit);
        WorkerHarness worker(new SimPortCommunicator({silent->slavePath(), unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        QTRY_COMPARE(worker.statuses, (QList<int>{0, 0, 0, 1}));

        QCOMPARE(silent->receivedCount("VR1,?"), 4);
        QCOMPARE(worker.comm->portName.get(), unit->slavePath());
        QCOMPARE(worker.comm->statusText.get(), QStringLiteral("version 2.0.19_RC9"));
        QCOMPARE(worker.comm->hardwareId.get(), QStringLiteral("BMS2"));
        QCOMPARE(worker.comm->versionSentence.get(), QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9"));
        QCOMPARE(log.find("Trying to connect on port " + silent->slavePath()).level, 3);
        QCOMPARE(log.find("Trying to connect on port " + unit->slavePath()).level, 3);
        QCOMPARE(log.find("Connected to BMS on port " + unit->slavePath()).level, 0);
        QCOMPARE(log.find("Connected to BMS on port " + silent->slavePath()).level, -1);
        // The found reply, then one more query before the link counts as up.
        QTRY_COMPARE(unit->receivedCount("VR1,?"), 2);
    }

    void handshakeKinds_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("versionSentence");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("application") << "2.0.19_RC9"
                                     << "version 2.0.19_RC9"
                                     << "VR1,BMS2,1234ABCD,2.0.19_RC9" << false;
        QTest::newRow("bootloader") << "boot"
                                    << "in bootloader mode"
                                    << "VR1,BMS2,1234ABCD,boot" << true;
        QTest::newRow("misprinted release") << "2.0_16_RC6_Test3"
                                            << "version 2.0_16_RC6_Test3"
                                            << "VR1,BMS2,1234ABCD,2.0.16_RC6_Test3" << false;
        QTest::newRow("test firmware") << "LED_TEST"
                                       << "version LED_TEST"
                                       << "VR1,BMS2,1234ABCD,LED_TEST" << false;
        QTest::newRow("CAN retransmitter") << "CAN_RETRANSMITTER"
                                           << "version CAN_RETRANSMITTER"
                                           << "VR1,BMS2,1234ABCD,CAN_RETRANSMITTER" << false;
    }

    void handshakeKinds()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, statusText);
        QFETCH(QString, versionSentence);
        QFETCH(bool, bootloader);
        TimingOverride timing(quick());
        auto unit = startUnit(firmware);
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
        QTRY_COMPARE(worker.progress, (QList<QPair<int, int>>{{100, 2}}));
        QCOMPARE(worker.comm->statusText.get(), statusText);
        QCOMPARE(worker.comm->versionSentence.get(), versionSentence);
        QCOMPARE(worker.comm->isInBootloader(), bootloader);
        // The signal carries the sentence as the unit sent it.
        QTRY_VERIFY(!worker.versions.isEmpty());
        QCOMPARE(worker.versions.first(), "VR1,BMS2,1234ABCD," + firmware);
    }

    void bootloaderGetsNoKeepAlive()
    {
        LinkTiming t = quick();
        t.keepAliveIntervalMs = 100;
        t.keepAliveLossMs = 399;
        TimingOverride timing(t);
        auto unit = startUnit(QStringLiteral("boot"));
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
        // The found reply's query and the one that follows it; then nothing more.
        QTRY_COMPARE(unit->receivedCount("VR1,?"), 2);
        QTest::qWait(700); // well past the shortened loss time
        QCOMPARE(unit->receivedCount("VR1,?"), 2);
        QVERIFY(worker.comm->isConnected());
    }

    // The worker rewrites the version texts at every handshake while the GUI thread reads
    // them (pages, title). Each read is one whole text of one handshake; a thread checker
    // sees no race.
    void versionTextsReadWhileTheLinkFlaps()
    {
        LinkTiming t = quick();
        t.keepAliveIntervalMs = 50;
        t.keepAliveLossMs = 199;
        TimingOverride timing(t);
        auto unit = startUnit(QStringLiteral("2.0.19_RC9"));
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        // What the link holds before its first handshake, then what the two firmwares say.
        const QStringList sentences{worker.comm->versionSentence.get(), "VR1,BMS2,1234ABCD,2.0.19_RC9",
                                    "VR1,BMS2,1234ABCD,2.0.18"};
        const QStringList statuses{worker.comm->statusText.get(), "version 2.0.19_RC9", "version 2.0.18"};
        const QStringList hardwares{worker.comm->hardwareId.get(), "BMS2"};
        int reads = 0;
        auto readUntil = [&](const std::function<bool()>& done) {
            QElapsedTimer clock;
            clock.start();
            while (!done() && clock.elapsed() < 5000) {
                const QString sentence = worker.comm->versionSentence.get();
                const QString status = worker.comm->statusText.get();
                const QString hardware = worker.comm->hardwareId.get();
                QVERIFY2(sentences.contains(sentence), qPrintable(sentence));
                QVERIFY2(statuses.contains(status), qPrintable(status));
                QVERIFY2(hardwares.contains(hardware), qPrintable(hardware));
                ++reads;
                QCoreApplication::processEvents();
            }
            QVERIFY(done());
        };
        for (int flap = 0; flap < 4; ++flap) {
            readUntil([&] { return worker.comm->isConnected(); });
            BmsSimConfig config = unit->config();
            config.firmware = flap % 2 ? QStringLiteral("2.0.19_RC9") : QStringLiteral("2.0.18");
            unit->setConfig(config);
            unit->setFaults(faults("silent"));
            readUntil([&] { return !worker.comm->isConnected(); });
            unit->setFaults({});
        }
        readUntil([&] { return worker.comm->isConnected(); });
        QVERIFY(worker.versions.size() >= 5);
        qInfo("%d reads across %d handshakes", reads, int(worker.versions.size()));
    }

    // Keep-alive after the unit falls silent: a query at every interval of silence, the loss
    // after the loss time. Shortened timings; only lower bounds are asserted, since a busy
    // machine may run the worker late but never early. A unit that goes quiet stops its own
    // status broadcast too, or the broadcast would keep the link up.
    void silenceAfterConnection_data()
    {
        QTest::addColumn<bool>("broadcast");
        QTest::newRow("answers only") << false;
        QTest::newRow("broadcast every 100 ms") << true;
    }

    void silenceAfterConnection()
    {
        QFETCH(bool, broadcast);
        LinkTiming t = quick();
        t.keepAliveIntervalMs = 300;
        t.keepAliveLossMs = 1199;
        TimingOverride timing(t);
        LogCapture log;
        auto unit = startUnit(QStringLiteral("2.0.19_RC9"), faults("silent-after=2"));
        QVERIFY(unit);
        LivePack live{LivePack::Options()};
        if (broadcast) {
            live.installPack(*unit);
            live.model().setParameter(0x0010, 1); // the broadcast period in 100 ms
            live.startBroadcast(*unit);
        }
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(log.find("Lost connection to BMS due to keep-alive expiry").level == 0, 6000);
        QTRY_VERIFY(!worker.statuses.isEmpty() && worker.statuses.last() == 0);

        // The two answers to the handshake, the last thing the unit sent (a broadcast may come
        // between them).
        const QList<BmsSimulator::Record> replies = unit->sent();
        QVERIFY(!replies.isEmpty());
        int answers = 0;
        for (const auto& r : replies)
            answers += r.sentence.startsWith(QLatin1String("VR1,")) ? 1 : 0;
        QCOMPARE(answers, 2);
        QVERIFY2(replies.last().sentence.startsWith(QLatin1String("VR1,")), qPrintable(replies.last().sentence));
        const qint64 silenceFrom = replies.last().atMs;
        const qint64 lost = log.find("Lost connection to BMS due to keep-alive expiry").atMs - silenceFrom;
        QList<qint64> queries; // the keep-alive queries; the new handshake after the loss follows
        for (const auto& r : unit->received()) {
            if (r.sentence == QLatin1String("VR1,?") && r.atMs > silenceFrom && r.atMs - silenceFrom < lost)
                queries << r.atMs - silenceFrom;
        }
        qInfo("keep-alive queries after %lld, %lld, %lld ms of silence; loss after %lld ms", queries.value(0),
              queries.value(1), queries.value(2), lost);
        QCOMPARE(queries.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(queries[i] > (i + 1) * t.keepAliveIntervalMs, qPrintable(QString::number(queries[i])));
        QVERIFY2(lost > t.keepAliveLossMs, qPrintable(QString::number(lost)));
    }

    void portDisappearsWhileConnected()
    {
        // A long pause after the loss keeps the worker off the vanished device node, which
        // the system may hand to another pseudo-terminal meanwhile.
        LinkTiming t = quick();
        t.reconnectPauseMs = 5000;
        TimingOverride timing(t);
        LogCapture log;
        auto unit = startUnit();
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
        const qint64 pulled = BmsSimulator::nowMs();
        unit->closePort();
        QTRY_VERIFY_WITH_TIMEOUT(!worker.comm->isConnected(), 1000);
        const LogLine loss = log.find("Lost connection to BMS due to error receiving data");
        QCOMPARE(loss.level, 0);
        qInfo("loss detected %lld ms after the port closed", loss.atMs - pulled);
        QVERIFY(loss.atMs - pulled < 500);
        QCOMPARE(log.count("Lost connection to BMS due to keep-alive expiry"), 0);
        QTRY_COMPARE(worker.statuses.mid(worker.statuses.indexOf(1), 2), (QList<int>{1, 0}));
        QCOMPARE(worker.statuses.count(1), 1);
        // The worker goes back to searching and can still be stopped promptly.
        QVERIFY(worker.stop(1500));
    }

    void unitFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<int>("queriesBeforeUp"); // least version queries until the link is up
        QTest::newRow("lines split over writes") << "split=8" << true << 2;
        QTest::newRow("CR LF line ends") << "crlf" << true << 2;
        QTest::newRow("slow answers") << "delay=30" << true << 2;
        QTest::newRow("first two replies lost") << "drop=2" << true << 4;
        QTest::newRow("every CRC corrupted") << "corrupt-crc" << false << 4;
        QTest::newRow("silent") << "silent" << false << 4;
    }

    void unitFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, connects);
        QFETCH(int, queriesBeforeUp);
        LinkTiming t = quick();
        t.handshakeReplyWaitMs = 100; // as in production: slow and split replies must fit
        TimingOverride timing(t);
        LogCapture log;
        auto unit = startUnit(QStringLiteral("2.0.19_RC9"), faults(fault));
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        if (connects) {
            QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
            // On the first pass over the port: a slow reply may cost one more query.
            QTRY_VERIFY(unit->receivedCount("VR1,?") >= queriesBeforeUp);
            QVERIFY2(unit->receivedCount("VR1,?") <= std::max(queriesBeforeUp, 3),
                     qPrintable(unit->receivedSentences().join(' ')));
            QCOMPARE(worker.comm->hardwareId.get(), QStringLiteral("BMS2"));
        } else {
            // One whole pass over the port, then the pause before the next.
            QTRY_VERIFY_WITH_TIMEOUT(worker.statuses.size() >= 3, 3000);
            QVERIFY(!worker.comm->isConnected());
            QVERIFY(unit->receivedCount("VR1,?") >= queriesBeforeUp);
            QVERIFY(worker.comm->portName.isEmpty());
        }
        QVERIFY(worker.stop(1000));
        // Line ends split over two reads never show up as empty malformed lines.
        QCOMPARE(log.count("x><x"), 0);
        const int malformed = log.texts().filter(QRegularExpression("^x>VR1,BMS2,1234ABCD,2.0.19_RC9,..<x$")).size();
        QCOMPARE(malformed > 0, fault == QLatin1String("corrupt-crc"));
    }

    // A stop ends the worker at once, not after the pause between two passes or the wait for
    // a handshake reply: both are made a minute long here, so waiting out either fails.
    void stopWhileSearching()
    {
        LinkTiming t = quick();
        t.reconnectPauseMs = 60000;
        t.handshakeReplyWaitMs = 60000;
        TimingOverride timing(t);
        auto unit = startUnit(QStringLiteral("2.0.19_RC9"), faults("silent"));
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(unit->receivedCount("VR1,?") >= 1, 2000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(worker.stop(10000));
        qInfo("worker ended %lld ms after the stop request while handshaking", clock.elapsed());
        QVERIFY(clock.elapsed() < 5000);

        // And again while it pauses between two passes.
        WorkerHarness second(new SimPortCommunicator({}));
        QTRY_VERIFY(!second.statuses.isEmpty());
        QTest::qWait(100); // no port to try: the worker is in its pause
        clock.restart();
        QVERIFY(second.stop(10000));
        qInfo("worker ended %lld ms after the stop request while pausing", clock.elapsed());
        QVERIFY(clock.elapsed() < 5000);
    }

    void portHeldByAnotherLinkIsSkipped()
    {
        TimingOverride timing(quick());
        LogCapture log;
        auto unit = startUnit();
        QVERIFY(unit);
        PortLock other;
        QVERIFY(other.tryLock(unit->slavePath()));
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(log.count("Trying to connect on port " + unit->slavePath()) >= 2, 3000);
        QCOMPARE(unit->received().size(), 0);
        QVERIFY(!worker.comm->isConnected());
        other.unlock();
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
    }

    // The dongle speaks BGAPI and never finds its step again after a "VR1,?": the
    // handshake leaves its port out, opens nothing there and leaves its line settings alone.
    // The dongle's port is claimed as the Bluetooth transport claims it, which keeps the
    // links of other programs off it; the handshake must leave it out before any claim
    // counts, so it never even tries it.
    void dongleIsLeftAlone()
    {
        TimingOverride timing(quick());
        LogCapture log;
        PortLock bluetooth(PortLock::Link::Bluetooth);
        const std::unique_ptr<BarePty> dongle = claimedPty(&bluetooth);
        QVERIFY(dongle);
        termios before{};
        QCOMPARE(tcgetattr(dongle->slave, &before), 0);
        auto unit = startUnit();
        QVERIFY(unit);
        auto* transport = new SimPortCommunicator({dongle->path, unit->slavePath()});
        qputenv("VOSK_EXTRA_PORTS",
                (dongle->path + "|Bluegiga Bluetooth Low Energy;" + unit->slavePath()).toLocal8Bit());
        WorkerHarness worker(transport);
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        QVERIFY(worker.stop());
        QCOMPARE(dongle->written(), QByteArray());
        QCOMPARE(log.count("Trying to connect on port " + dongle->path), 0);
        termios after{};
        QCOMPARE(tcgetattr(dongle->slave, &after), 0);
        QCOMPARE(after.c_iflag, before.c_iflag);
        QCOMPARE(after.c_cflag, before.c_cflag);
    }

    // The display unit's link probes the unit's port (its hello waits 500 ms for an answer)
    // just as the handshake comes to it: the handshake tries the next port first, comes back
    // at the end of the pass once the probe has ended and connects in that same pass.
    void probeOfAnotherLinkIsWaitedOut()
    {
        TimingOverride timing(quick());
        LogCapture log;
        auto unit = startUnit();
        auto silent = startUnit(QStringLiteral("2.0.19_RC9"), faults("silent"));
        QVERIFY(unit && silent);
        PortLock displayLink(PortLock::Link::DisplayUnit);
        QVERIFY(displayLink.tryLock(unit->slavePath(), true));
        QTimer::singleShot(300, [&] { displayLink.unlock(); });
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath(), silent->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        const QStringList tries = log.texts().filter("Trying to connect on port ");
        QCOMPARE(tries, (QStringList{"Trying to connect on port " + silent->slavePath(),
                                     "Trying to connect on port " + unit->slavePath()}));
    }

    void obsoleteFirmwareDeclinedEndsTheWorker()
    {
        TimingOverride timing(quick());
        auto unit = startUnit(QStringLiteral("1.9.7"));
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_COMPARE_WITH_TIMEOUT(worker.obsoleteQuestions, 1, 3000);
        QTest::qWait(100);
        QVERIFY(!worker.finished); // it waits for the user's answer
        worker.comm->obsoleteUpdateAccepted = false;
        worker.comm->obsoleteAnswered = true;
        QTRY_VERIFY_WITH_TIMEOUT(worker.finished, 2000);
        QVERIFY(worker.comm->stopRequested.load());
        QVERIFY(!worker.comm->isConnected());
        QVERIFY(worker.versions.isEmpty());
    }

    void obsoleteFirmwareAcceptedRestartsIntoTheBootloader()
    {
        TimingOverride timing(quick());
        auto unit = startUnit(QStringLiteral("1.9.7"));
        QVERIFY(unit);
        unit->setHandler("RS1", [](BmsUnit& self, const QStringList&) {
            BmsSimConfig config = self.config();
            config.firmware = QStringLiteral("boot");
            self.setConfig(config);
            return QStringList();
        });
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_COMPARE_WITH_TIMEOUT(worker.obsoleteQuestions, 1, 3000);
        worker.comm->obsoleteUpdateAccepted = true;
        worker.comm->obsoleteAnswered = true;
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 3000);
        QVERIFY(worker.comm->isInBootloader());
        QCOMPARE(worker.comm->statusText.get(), QStringLiteral("in bootloader mode"));
        const QStringList got = unit->receivedSentences();
        QCOMPARE(got.mid(0, 3), (QStringList{"VR1,?", "RS1,", "#"}));
        QVERIFY(!worker.finished);
    }

    // A slow unit: replies to earlier version queries keep arriving while the question is
    // open and after it is answered. The user is asked once and the unit restarted once.
    void obsoleteFirmwareIsAskedOncePerConnection()
    {
        TimingOverride timing(quick()); // 60 ms per handshake attempt, replies 150 ms late
        auto unit = startUnit(QStringLiteral("1.9.7"), faults("delay=150"));
        QVERIFY(unit);
        unit->setHandler("RS1", [](BmsUnit& self, const QStringList&) {
            BmsSimConfig config = self.config();
            config.firmware = QStringLiteral("boot");
            self.setConfig(config);
            return QStringList();
        });
        auto* comm = new SimPortCommunicator({unit->slavePath()});
        // The user says yes at once, before the replies to the later queries are in.
        connect(
            comm, &CommunicatorBase::sigObsoleteFirmwareVersion, comm,
            [comm] {
                comm->obsoleteUpdateAccepted = true;
                comm->obsoleteAnswered = true;
            },
            Qt::DirectConnection);
        WorkerHarness worker(comm);
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        QVERIFY(worker.comm->isInBootloader());
        QTest::qWait(300);
        QCOMPARE(worker.obsoleteQuestions, 1);
        QCOMPARE(unit->receivedCount("RS1,"), 1);
    }

    // Input wakes the worker between its passes: each reply is handed on long before a pass
    // of a minute would end, while the processing turns the CAN engines count as time stay
    // at one per pass length.
    void inputWakesTheWorker()
    {
        LinkTiming t = quick();
        t.connectedPassMs = 60000;
        t.keepAliveIntervalMs = 600000;
        t.keepAliveLossMs = 1200000;
        TimingOverride timing(t);
        auto unit = startUnit();
        QVERIFY(unit);
        WorkerHarness worker(new SimPortCommunicator({unit->slavePath()}));
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        int turns = 0;
        QStringList got;
        QObject context;
        connect(
            worker.comm, &CommunicatorBase::sigCanProcess, &context, [&turns] { ++turns; }, Qt::QueuedConnection);
        connect(
            worker.comm, &CommunicatorBase::sigReceivedSentence, &context,
            [&got, &worker] {
                QString s;
                while (worker.comm->takeSentence(s))
                    got << s;
            },
            Qt::QueuedConnection);
        QTest::qWait(200);
        got.clear();
        const int turnsBefore = turns;
        for (int i = 1; i <= 5; ++i) {
            worker.comm->sendSentence(QStringLiteral("CF2,0004,"), QStringLiteral("?"), 0);
            QTRY_COMPARE_WITH_TIMEOUT(got.filter(QStringLiteral("CF2,0004,")).size(), i, 10000);
        }
        QCOMPARE(turns, turnsBefore);
        QVERIFY(worker.stop()); // a stop ends the wait at once
    }
};

VOSK_TEST_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
