#include "QueuedSignalSpy.h"
#include "TestSupport.h"

#include "LinkTestHelpers.h"
#include "link/DummyCommunicator.h"
#include "link/SentenceCodec.h"

#include <QSignalSpy>
#include <memory>

namespace {

// A port in memory that can hold the output back (as a unit holding XOFF does), take only a
// few bytes per write, or refuse the next write.
class HoldingPortCommunicator : public Communicator
{
public:
    bool held = false;
    bool failNext = false;
    int bytesPerWrite = 0; // 0: everything at once
    QByteArray written;
    QList<qint64> writeTimes; // when each complete sentence reached the port
    QElapsedTimer clock;

    HoldingPortCommunicator()
    {
        clock.start();
        connected = true;
    }
    qint64 read(char*, qint64) override { return 0; }
    qint64 write(const char* data, qint64 size) override
    {
        if (failNext) {
            failNext = false;
            return -1;
        }
        if (held)
            return 0;
        const qint64 n = bytesPerWrite > 0 ? std::min<qint64>(size, bytesPerWrite) : size;
        written.append(data, static_cast<int>(n));
        if (written.endsWith('\r'))
            writeTimes << clock.elapsed();
        return n;
    }
    void flush() override {}
};

QByteArray wire(const char* name, const char* fields)
{
    return SentenceCodec::frame(QLatin1String(name), QLatin1String(fields));
}

// Gives the transport a worker thread of its own (never started: the test writes the
// queue itself), so that the test's thread sends as a page in the GUI thread does.
struct OwnWorkerThread
{
    QThread thread;
    explicit OwnWorkerThread(Communicator& comm) { comm.moveToThread(&thread); }
};

QStringList sentLines(const LogCapture& log)
{
    return log.texts().filter(QRegularExpression(QStringLiteral("^<-")));
}

} // namespace

// Outgoing sentences go through a bounded queue that only the worker writes: a port that
// holds the output back never makes a sender wait, and a sentence counts as sent only when
// the port took it.
class TestOutputQueue : public QObject
{
    Q_OBJECT

private slots:
    void heldOutputWaitsInTheQueueAndIsReported()
    {
        LinkTiming t;
        t.outputHeldLimitMs = 50;
        TimingOverride timing(t);
        LogCapture log;
        HoldingPortCommunicator comm;
        QSignalSpy heldSpy(&comm, &CommunicatorBase::sigOutputHeld);
        comm.held = true;
        comm.sendSentence("VR1,", "?", 0);
        comm.sendSentence("CS1,", "?", 0);
        QCOMPARE(comm.pendingSentenceCount(), 2);
        QVERIFY(comm.written.isEmpty());
        QVERIFY(sentLines(log).isEmpty()); // nothing reached the unit, so nothing is logged as sent
        QVERIFY(heldSpy.isEmpty());

        QTest::qWait(t.outputHeldLimitMs + 20);
        comm.writePendingSentences(false);
        QCOMPARE(heldSpy.size(), 1);
        QCOMPARE(heldSpy.at(0).at(0).toBool(), true);
        QVERIFY(comm.isOutputHeld());
        QCOMPARE(log.texts().filter("held back by the unit (XOFF)").size(), 1);
        comm.writePendingSentences(false);
        QCOMPARE(heldSpy.size(), 1); // reported once per hold

        comm.held = false;
        comm.writePendingSentences(false);
        QCOMPARE(comm.written, wire("VR1,", "?") + wire("CS1,", "?"));
        QCOMPARE(sentLines(log), (QStringList{"<-" + QString::fromLatin1(wire("VR1,", "?")),
                                              "<-" + QString::fromLatin1(wire("CS1,", "?"))}));
        QCOMPARE(heldSpy.size(), 2);
        QCOMPARE(heldSpy.at(1).at(0).toBool(), false);
        QVERIFY(!comm.isOutputHeld());
        QCOMPARE(comm.pendingSentenceCount(), 0);
    }

    void sentenceTakenInPiecesIsLoggedOnceWhole()
    {
        LogCapture log;
        HoldingPortCommunicator comm;
        comm.bytesPerWrite = 4;
        comm.sendSentence("VR1,", "?", 0);
        comm.sendSentence("RS1,", "", 0);
        for (int pass = 0; pass < 10 && comm.pendingSentenceCount() > 0; ++pass)
            comm.writePendingSentences(false);
        QCOMPARE(comm.written, wire("VR1,", "?") + wire("RS1,", ""));
        QCOMPARE(sentLines(log).size(), 2);
    }

    void queueIsBoundedAndOverflowReportedOnce()
    {
        LinkTiming t;
        t.outgoingQueueLimit = 8;
        TimingOverride timing(t);
        LogCapture log;
        HoldingPortCommunicator comm;
        comm.held = true;
        for (int i = 0; i < 12; ++i)
            comm.sendSentence("BV1,", "?", 0);
        comm.sendSentence("PW1,", "Secret1", 0);
        QCOMPARE(comm.pendingSentenceCount(), 8);
        const QStringList lost = log.texts().filter("the queue to the BMS is full");
        QCOMPARE(lost.size(), 1);
        for (const QString& line : log.texts())
            QVERIFY(!line.contains("Secret"));
    }

    void refusedWriteIsReportedAndTheNextSentenceGoes()
    {
        LogCapture log;
        HoldingPortCommunicator comm;
        comm.failNext = true;
        comm.sendSentence("VR1,", "?", 0);
        comm.sendSentence("CS1,", "?", 0);
        QCOMPARE(comm.written, wire("CS1,", "?"));
        QCOMPARE(log.texts().filter("Not sent, the port refused it: VR1,?,D7").size(), 1);
        QCOMPARE(sentLines(log), QStringList{"<-" + QString::fromLatin1(wire("CS1,", "?"))});
    }

    // A page's sentence while the link is down would go to whatever unit the next handshake
    // finds.
    void otherThreadSendWhileDownIsDropped()
    {
        LogCapture log;
        HoldingPortCommunicator comm;
        OwnWorkerThread worker(comm);
        comm.connected = false;
        comm.sendSentence("BV1,", "?", 0);
        QCOMPARE(comm.pendingSentenceCount(), 0);
        comm.writePendingSentences(false);
        QVERIFY(comm.written.isEmpty());
        QCOMPARE(log.texts().filter("Not sent, no link to the BMS").size(), 1);
    }

    // Sentences queued from another thread keep their pause before them on the wire; the
    // sender does not wait for it.
    void queuedSentencesKeepTheirPacing()
    {
        HoldingPortCommunicator comm;
        OwnWorkerThread worker(comm);
        QElapsedTimer sending;
        sending.start();
        for (int i = 0; i < 3; ++i)
            comm.sendSentence("BV2,", "?", 40);
        const qint64 queuedIn = sending.elapsed();
        QCOMPARE(comm.pendingSentenceCount(), 3);
        comm.writePendingSentences(true);
        QCOMPARE(comm.writeTimes.size(), 3);
        QVERIFY2(comm.writeTimes[1] - comm.writeTimes[0] >= 40, qPrintable(QString::number(comm.writeTimes[1])));
        QVERIFY2(comm.writeTimes[2] - comm.writeTimes[1] >= 40, qPrintable(QString::number(comm.writeTimes[2])));
        qInfo("three sentences queued in %lld ms, written over %lld ms", queuedIn,
              comm.writeTimes[2] - comm.writeTimes[0]);
    }

    // The idle transport stands in during a transport switch and lives in the GUI thread:
    // a page's sentence to it goes nowhere, so it is dropped at once instead of being paced
    // (a sleep in the GUI thread) and then refused by the closed port.
    void idleTransportDropsWithoutWaiting()
    {
        LogCapture log;
        DummyCommunicator idle;
        QElapsedTimer sending;
        sending.start();
        idle.sendSentence("BV2,", "?", 300);
        QVERIFY2(sending.elapsed() < 150, qPrintable(QString::number(sending.elapsed())));
        QCOMPARE(idle.pendingSentenceCount(), 0);
        QCOMPARE(log.texts().filter("Not sent, no link to the BMS").size(), 1);
        QCOMPARE(log.texts().filter("refused").size(), 0);
    }

    // End to end: the unit holds XOFF while the panel polls. Sending from the GUI thread
    // returns at once, the reader keeps reading, and the sentences go out when the unit
    // sends XON.
    void unitHoldingXoffWhileThePanelPolls()
    {
        LinkTiming t;
        t.reconnectPauseMs = 100;
        t.handshakeReplyWaitMs = 60;
        t.outputHeldLimitMs = 300;
        TimingOverride timing(t);
        LogCapture log;
        BmsSimulator unit;
        QVERIFY(unit.start());
        WorkerHarness worker(new SimPortCommunicator({unit.slavePath()}));
        QueuedSignalSpy heldSpy(worker.comm, &CommunicatorBase::sigOutputHeld);
        QTRY_VERIFY_WITH_TIMEOUT(worker.comm->isConnected(), 5000);
        QTest::qWait(100);

        unit.sendRaw("\x13"); // XOFF
        QTest::qWait(50);
        unit.clearRecords();
        QElapsedTimer clock;
        clock.start();
        qint64 longestSend = 0;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer one;
            one.start();
            worker.comm->sendSentence(QStringLiteral("BV1,"), QStringLiteral("?"), 50);
            longestSend = std::max(longestSend, one.elapsed());
        }
        qInfo("20 sends against a held port took %lld ms, the longest %lld ms", clock.elapsed(), longestSend);
        QVERIFY2(longestSend < 50, qPrintable(QString::number(longestSend)));

        // The reader keeps reading while the output is held.
        unit.sendSentence(QStringLiteral("CS1,00"));
        QStringList got;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QString s;
                while (worker.comm->takeSentence(s))
                    got << s;
                return got.contains(QLatin1String("CS1,00"));
            }(),
            2000);
        QTRY_COMPARE_WITH_TIMEOUT(heldSpy.size(), 1, 3000);
        QCOMPARE(unit.receivedCount("BV1,?"), 0);
        QVERIFY(worker.comm->isConnected());

        unit.sendRaw("\x11"); // XON
        QTRY_COMPARE_WITH_TIMEOUT(unit.receivedCount("BV1,?"), 20, 5000);
        QTRY_COMPARE(heldSpy.size(), 2);
        QCOMPARE(heldSpy.at(1).at(0).toBool(), false);
        QVERIFY(worker.comm->isConnected());
        QVERIFY(worker.stop());
    }
};

VOSK_TEST_MAIN(TestOutputQueue)
#include "tst_outputqueue.moc"
