/*
 * Runs the transport's send and read steps directly in the test's thread, without a worker or a
 * real port. A scripted port hands out prepared chunks and keeps what is written. Each test then
 * compares the places where a sentence leaves its mark: the bytes written, the receive queue, the
 * log and the signals. Expected lines are mostly built with SentenceCodec, so these tests cover
 * what the transport does with a frame more than the checksum itself.
 */
#include "TestSupport.h"

#include "LinkTestHelpers.h"
#include "link/SentenceCodec.h"

// The serial transport's framing, read step and logging, with the port hooks replaced by
// a scripted port.
class ScriptedPortCommunicator : public Communicator
{
public:
    QList<QByteArray> reads; // what each read returns, in order
    bool readFails = false;
    QByteArray written;

    qint64 read(char* data, qint64 maxSize) override
    {
        // A failing port reports -1, while an exhausted script reports 0, which means no data and
        // not an error.
        if (readFails)
            return -1;
        if (reads.isEmpty())
            return 0;
        QByteArray chunk = reads.takeFirst();
        // A chunk larger than the caller's buffer is split, and its rest goes back to the front of
        // the list. Appending it instead would put later chunks ahead of it and mix up the stream.
        if (chunk.size() > maxSize) {
            reads.prepend(chunk.mid(static_cast<int>(maxSize)));
            chunk.truncate(static_cast<int>(maxSize));
        }
        memcpy(data, chunk.constData(), static_cast<size_t>(chunk.size()));
        return chunk.size();
    }
    qint64 write(const char* data, qint64 size) override
    {
        written.append(data, static_cast<int>(size));
        return size;
    }
    void flush() override {}
};

class TestCommunicator : public QObject
{
    Q_OBJECT

    static QByteArray line(const QString& sentence) { return SentenceCodec::frameText(sentence); }

private slots:
    void sentSentencesAndTheLog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("logged");
        // The names carry their comma, as sendSentence() and SentenceCodec::frame() expect name
        // and fields as separate parts.
        QTest::newRow("keep-alive query") << "VR1,"
                                          << "?" << true;
        QTest::newRow("restart") << "RS1,"
                                 << "" << true;
        QTest::newRow("configuration mode") << "CM1,"
                                            << "1" << false;
        QTest::newRow("statistics record SR1") << "SR1,"
                                               << "?" << false;
        QTest::newRow("statistics record SR2") << "SR2,"
                                               << "?" << false;
        QTest::newRow("statistics SS2") << "SS2,"
                                        << "?" << false;
        // The field holds a password, which must reach the wire but not the log.
        QTest::newRow("password level 1") << "PW1,"
                                          << "Secret1" << false;
        QTest::newRow("password level 2") << "PW2,"
                                          << "Secret2" << false;
    }

    void sentSentencesAndTheLog()
    {
        QFETCH(QString, name);
        QFETCH(QString, fields);
        QFETCH(bool, logged);
        LogCapture log;
        ScriptedPortCommunicator comm;
        comm.sendSentence(name, fields, 0);
        const QByteArray wire = SentenceCodec::frame(name, fields);
        QCOMPARE(comm.written, wire);
        // A sentence that is not logged must leave the log entirely empty, without even a
        // shortened line. The wire bytes are the same either way.
        QCOMPARE(log.texts(), logged ? QStringList{"<-" + QString::fromLatin1(wire)} : QStringList{});
        for (const QString& text : log.texts())
            QVERIFY(!text.contains(QLatin1String("Secret")));
    }

    void keepAliveIsLoggedAsSent()
    {
        LogCapture log;
        ScriptedPortCommunicator comm;
        comm.sendSentence("VR1,", "?", 0);
        QCOMPARE(log.lines().size(), 1);
        // Written out instead of built with the codec, so a change in the checksum or line end
        // shows up here. The carriage return is part of the logged text.
        QCOMPARE(log.lines().first().text, QStringLiteral("<-VR1,?,D7\r"));
        QCOMPARE(log.lines().first().level, 0);
    }

    void sendPausesTheCallingThread_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("canUpdate");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("below");
        // The lower bound is the delay itself; the upper one is wide, so a busy machine does not
        // fail the row.
        QTest::newRow("caller's delay") << 60 << false << 60 << 1000;
        // The bound of 250 ms lies below the requested 300 ms, so the row passes only if the
        // caller's delay is ignored during a CAN update. At least 10 ms of pause must remain.
        QTest::newRow("CAN update overrides the delay") << 300 << true << 10 << 250;
    }

    void sendPausesTheCallingThread()
    {
        QFETCH(int, delay);
        QFETCH(bool, canUpdate);
        QFETCH(int, atLeast);
        QFETCH(int, below);
        ScriptedPortCommunicator comm;
        // Setting the flag is enough, as sendSentence() is called here without a transfer.
        comm.canUpdateRunning = canUpdate;
        QElapsedTimer clock;
        clock.start();
        comm.sendSentence("VR1,", "?", delay);
        QVERIFY2(clock.elapsed() >= atLeast, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < below, qPrintable(QString::number(clock.elapsed())));
    }

    void readStep_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QByteArray>("answered");
        const QByteArray version = line("VR1,BMS2,1234ABCD,2.0.19_RC9");
        const QByteArray charging = line("CS1,01");
        // The first read ends after "VR1,BMS", in the middle of a field, so the transport has to
        // keep the start until the rest arrives.
        QTest::newRow("sentence split over two reads")
            << QList<QByteArray>{version.left(7), version.mid(7)} << QStringList{"VR1,BMS2,1234ABCD,2.0.19_RC9"}
            << QStringList{"VR1,BMS2,1234ABCD,2.0.19_RC9"} << QByteArray();
        // The frame ends with a carriage return, which already completes the sentence. The line
        // feed that opens the next read must not count as an empty sentence, neither in the queue
        // nor in the log.
        QTest::newRow("CR at the end of one read, LF at the start of the next")
            << QList<QByteArray>{version, "\n" + charging + "\n"}
            << QStringList{"VR1,BMS2,1234ABCD,2.0.19_RC9", "CS1,01"}
            << QStringList{"VR1,BMS2,1234ABCD,2.0.19_RC9", "CS1,01"} << QByteArray();
        // The prompt carries no checksum, so it is logged between the x> and <x marks like a
        // malformed line and is not queued. Unlike other malformed lines it gets an answer, a
        // single "#".
        QTest::newRow("bootloader prompt answered with #")
            << QList<QByteArray>{"#?\r"} << QStringList{} << QStringList{"x>#?<x"} << QByteArray("#");
        // The last field is read as the checksum, and 00 does not match "CS1,01". The line is
        // logged with the marks but neither queued nor answered.
        QTest::newRow("wrong CRC logged as malformed")
            << QList<QByteArray>{"CS1,01,00\r"} << QStringList{} << QStringList{"x>CS1,01,00<x"} << QByteArray();
        // The overlong text must vanish completely: anything left of it would stand in front of
        // the next sentence and spoil its checksum.
        QTest::newRow("1024 bytes without line end dropped silently")
            << QList<QByteArray>{QByteArray(1024, 'z'), charging} << QStringList{"CS1,01"} << QStringList{"CS1,01"}
            << QByteArray();
    }

    void readStep()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, queued);
        QFETCH(QStringList, logged);
        QFETCH(QByteArray, answered);
        LogCapture log;
        ScriptedPortCommunicator comm;
        comm.reads = reads;
        // Runs until the script is used up, because a chunk larger than the read buffer takes more
        // than one step.
        while (!comm.reads.isEmpty())
            QVERIFY(comm.readSentences());
        QStringList got;
        QString sentence;
        while (comm.takeSentence(sentence))
            got << sentence;
        QCOMPARE(got, queued);
        QCOMPARE(log.texts(), logged);
        QCOMPARE(comm.written, answered);
    }

    void splitSentenceIsQueuedAfterTheSecondRead()
    {
        ScriptedPortCommunicator comm;
        const QByteArray version = line("VR1,BMS2,1234ABCD,2.0.19_RC9");
        // Cuts after "VR1,BMS2,123". One step takes only one chunk, so after the first step the
        // queue has to be empty and the step still counts as a success.
        comm.reads = {version.left(12), version.mid(12)};
        QVERIFY(comm.readSentences());
        QString sentence;
        QVERIFY(!comm.takeSentence(sentence));
        QVERIFY(comm.readSentences());
        QVERIFY(comm.takeSentence(sentence));
        QCOMPARE(sentence, QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9"));
    }

    void signalsOnlyWhileConnected_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("searching") << false;
        QTest::newRow("connected") << true;
    }

    void signalsOnlyWhileConnected()
    {
        QFETCH(bool, connected);
        LogCapture log;
        ScriptedPortCommunicator comm;
        comm.connected = connected;
        QSignalSpy received(&comm, &CommunicatorBase::sigReceivedSentence);
        QSignalSpy version(&comm, &CommunicatorBase::sigReceivedVersionString);
        // Both sentences arrive in one read, so a single step has to find more than one line end.
        comm.reads = {line("VR1,BMS1,00000001,2.0.3") + line("CS1,00")};
        QVERIFY(comm.readSentences());
        // Queue and log are filled whether connected or not; only the signals depend on the flag.
        // While searching, sentences can thus be taken from the queue without any listener hearing
        // of them.
        QCOMPARE(comm.receiveQueue.size(), 2);
        QCOMPARE(log.count("CS1,00"), 1);
        QCOMPARE(received.count(), connected ? 2 : 0);
        // The version signal comes in addition to the general one: two sentences give two general
        // signals, and only the VR1 sentence gives a version signal. It carries the sentence
        // without its checksum.
        QCOMPARE(version.count(), connected ? 1 : 0);
        if (connected)
            QCOMPARE(version.first().first().toString(), QStringLiteral("VR1,BMS1,00000001,2.0.3"));
    }

    void validSentenceRestartsTheKeepAlive()
    {
        ScriptedPortCommunicator comm;
        comm.keepAliveThreshold = 3000;
        comm.reads = {line("CS1,00")};
        QVERIFY(comm.readSentences());
        // A valid sentence shows that the unit is alive, so the threshold returns to the
        // configured interval and the timer starts again. isValid() is checked first because
        // elapsed() means nothing for a timer that was never started.
        QCOMPARE(comm.keepAliveThreshold, LinkTiming::current().keepAliveIntervalMs);
        QVERIFY(comm.keepAliveTimer.isValid());
        QVERIFY(comm.keepAliveTimer.elapsed() < 100);
    }

    void readErrorFailsTheStep()
    {
        ScriptedPortCommunicator comm;
        // The port now returns -1, and readSentences() has to pass this on as false, which sets a
        // failed port apart from one that has no data.
        comm.readFails = true;
        QVERIFY(!comm.readSentences());
    }

    void queueKeepsOrder()
    {
        ScriptedPortCommunicator comm;
        comm.reads = {line("A1,1") + line("A1,2") + line("A1,3")};
        QVERIFY(comm.readSentences());
        QString first, second;
        // popSentence() and takeSentence() both remove from the front of the same queue, so mixing
        // them must not change the order. The third sentence stays behind.
        comm.popSentence(first);
        QVERIFY(comm.takeSentence(second));
        QCOMPARE(first + "|" + second, QStringLiteral("A1,1|A1,2"));
    }
};

VOSK_TEST_MAIN(TestCommunicator)
#include "tst_communicator.moc"
