/*
 * Tests the simulated unit at three levels: a BmsUnit fed bytes in memory, a BmsSimulator that
 * serves a unit on a pseudo-terminal, and the bms-sim command run as a separate process. In memory
 * the cycle is receive(), perhaps tick(), then takeOutputs(), which hands over the pending outputs
 * with their delivery settings. At the other two levels a SerialPort opens the path the simulator
 * gives out, which exists only after start() or once the command has printed it. Faults are parsed
 * from text into the configuration before a unit is built, and most tests then check both what
 * came back and what the unit recorded as received.
 */
#include "TestSupport.h"

#include "bms/BmsSimulator.h"
#include "link/SentenceCodec.h"
#include "link/SerialPort.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

// The simulated control unit itself: its fault list, its handler table and the command.
class TestBmsSim : public QObject
{
    Q_OBJECT

    // Sends one sentence through a real port and returns the first line that comes back.
    static QByteArray ask(SerialPort& port, const QString& sentence, int timeoutMs = 1000)
    {
        // Polls the port until a carriage return arrives or the time is up, sleeping 5 ms whenever
        // nothing is there. On a timeout it returns what has come so far, which is empty if the
        // unit stayed silent. Since it reads in chunks, bytes that follow the carriage return may
        // or may not be included.
        const QByteArray framed = SentenceCodec::frameText(sentence);
        port.write(framed.constData(), framed.size());
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (!got.contains('\r') && clock.elapsed() < timeoutMs) {
            char chunk[256];
            const qint64 n = port.read(chunk, sizeof chunk);
            if (n > 0)
                got.append(chunk, int(n));
            else
                QThread::msleep(5);
        }
        return got;
    }

private slots:
    void faultParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("plain") << "silent" << true << "silent";
        QTest::newRow("with value") << "delay=50" << true << "delay=50";
        QTest::newRow("optional value left out") << "split" << true << "split";
        QTest::newRow("optional value given") << "corrupt-crc=2" << true << "corrupt-crc=2";
        // The third column stays empty in rows that must fail, because faultParsing() compares it
        // only after a successful parse.
        QTest::newRow("value missing") << "drop" << false << "";
        QTest::newRow("value not taken") << "crlf=2" << false << "";
        QTest::newRow("negative value") << "delay=-5" << false << "";
        QTest::newRow("unknown") << "explode" << false << "";
        QTest::newRow("a sentence name") << "no-answer=RS2" << true << "no-answer=RS2";
        QTest::newRow("sentence name missing") << "no-answer" << false << "";
        QTest::newRow("sentence name empty") << "no-answer=" << false << "";
        QTest::newRow("not a sentence name") << "no-answer=R S2" << false << "";
        QTest::newRow("several sentence names") << "no-answer=RS2+ST1+IN1" << true << "no-answer=RS2+ST1+IN1";
        QTest::newRow("a name left empty") << "no-answer=RS2++IN1" << false << "";
        // Identifiers are normalised to upper-case hexadecimal without a prefix, so 0x0c07 comes
        // back as 0C07.
        QTest::newRow("echo of a write") << "param-drop-echo=0x0c07" << true << "param-drop-echo=0C07";
        // The number after the colon says which answer to that name is lost, counted from 1, which
        // is why 0 is refused below.
        QTest::newRow("the third answer") << "lose=RS2:3" << true << "lose=RS2:3";
        QTest::newRow("no count") << "lose=RS2" << false << "";
        QTest::newRow("answer 0") << "lose=RS2:0" << false << "";
        QTest::newRow("count without name") << "lose=:3" << false << "";
        // The names are joined by plus signs, and the period in milliseconds follows the @. The
        // period is required and must not be 0.
        QTest::newRow("names unasked") << "broadcast=ST1+IN1@400" << true << "broadcast=ST1+IN1@400";
        QTest::newRow("unasked without period") << "broadcast=ST1" << false << "";
        QTest::newRow("unasked at period 0") << "broadcast=ST1@0" << false << "";
        QTest::newRow("only some names") << "answer-only=VR1" << true << "answer-only=VR1";
        // The form is length@start, with an optional /period, all in milliseconds: here 500 ms of
        // noise that begins 20 s after the unit's start.
        QTest::newRow("noise once") << "noise=500@20000" << true << "noise=500@20000";
        QTest::newRow("noise again and again") << "noise=500@0/10000" << true << "noise=500@0/10000";
        QTest::newRow("noise without start") << "noise=500" << false << "";
        // The period must be longer than the noise. With 500 ms of noise every 500 ms, the next
        // window would open at the moment the last one closed.
        QTest::newRow("noise that never ends") << "noise=500@0/500" << false << "";
        QTest::newRow("noise of no length") << "noise=0@100" << false << "";
    }

    void faultParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, normalised);
        BmsFault fault;
        QString error;
        // A refused text must also give a reason, since the else branch below requires an error
        // message.
        QCOMPARE(BmsFault::parse(text, &fault, &error), ok);
        if (ok)
            QCOMPARE(fault.toString(), normalised);
        else
            QVERIFY(!error.isEmpty());
    }

    // The unit without a port: each query's reply under one fault, as the port gets it.
    void unitReplies_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("replies"); // per query: ok, bad (CRC), none
        QTest::addColumn<QString>("delivery");    // how the first reply is to be written
        QTest::newRow("none") << "" << QStringList{"ok", "ok"} << "";
        QTest::newRow("silent") << "silent" << QStringList{"none", "none"} << "";
        // The number counts answers given before the unit falls silent, so the first query is
        // answered and the second is not.
        QTest::newRow("silent after one") << "silent-after=1" << QStringList{"ok", "none"} << "";
        QTest::newRow("drop one") << "drop=1" << QStringList{"none", "ok"} << "";
        // With a number only that many replies get a bad checksum; without one, as in the next
        // row, all of them do.
        QTest::newRow("corrupt one") << "corrupt-crc=1" << QStringList{"bad", "ok"} << "";
        QTest::newRow("corrupt all") << "corrupt-crc" << QStringList{"bad", "bad"} << "";
        QTest::newRow("split") << "split=4" << QStringList{"ok", "ok"} << "split 4";
        QTest::newRow("delay") << "delay=20" << QStringList{"ok", "ok"} << "delay 20";
        // Without a port nothing is really closed. The unit only marks the output after which the
        // port is to close, so the second query is still answered here.
        QTest::newRow("close after one") << "close-after=1" << QStringList{"ok", "ok"} << "close";
        QTest::newRow("CR LF") << "crlf" << QStringList{"ok", "ok"} << "crlf";
        QTest::newRow("no answer to the name") << "no-answer=VR1" << QStringList{"none", "none"} << "";
        QTest::newRow("no answer to another name") << "no-answer=RS2" << QStringList{"ok", "ok"} << "";
    }

    void unitReplies()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, replies);
        QFETCH(QString, delivery);
        BmsSimConfig config;
        QString error;
        QVERIFY(BmsFault::parseList(fault, &config.faults, &error));
        BmsUnit unit(config);
        const QByteArray query = SentenceCodec::frame("VR1,", "?");
        QStringList got;
        QString firstDelivery;
        for (int i = 0; i < replies.size(); ++i) {
            // In two pieces, the way a port may deliver it.
            unit.receive(query.constData(), 3);
            unit.receive(query.constData() + 3, query.size() - 3);
            // Taking the outputs after each query empties the queue, so the count checked below
            // belongs to this query alone.
            const QList<BmsUnit::Output> outputs = unit.takeOutputs();
            if (outputs.isEmpty()) {
                got << "none";
                continue;
            }
            QCOMPARE(outputs.size(), 1);
            const BmsUnit::Output& out = outputs.first();
            QString sentence;
            // The line end is trimmed off before the checksum is tested, which lets the same check
            // serve replies ending in CR and in CR LF.
            got << (SentenceCodec::checkLine(out.bytes.trimmed(), &sentence) ? "ok" : "bad");
            if (got.last() == QLatin1String("ok"))
                QCOMPARE(sentence, QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9"));
            if (i == 0) {
                // Each row sets at most one kind of delivery, so the first match names it. Split,
                // delay and close are fields of the output, while CR LF shows only in the bytes
                // themselves.
                if (out.splitBytes)
                    firstDelivery = QStringLiteral("split %1").arg(out.splitBytes);
                else if (out.delayMs)
                    firstDelivery = QStringLiteral("delay %1").arg(out.delayMs);
                else if (out.closePort)
                    firstDelivery = QStringLiteral("close");
                else if (out.bytes.endsWith("\r\n"))
                    firstDelivery = QStringLiteral("crlf");
            }
        }
        QCOMPARE(got, replies);
        QCOMPARE(firstDelivery, delivery);
        // Queries count as received even when the fault suppresses or spoils the answer.
        QCOMPARE(unit.receivedCount("VR1,?"), replies.size());
    }

    // Which queries the unit answers by their name: the names a fault leaves unanswered, the
    // names a unit that knows only some sentences answers (it still takes the handshake and
    // the sentences that configure it), and one answer lost on the way.
    void answersByName_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<QStringList>("answered"); // the names of the answers, "-" for none
        QTest::addColumn<int>("lost");             // answers the unit records as lost
        const QStringList poll{"VR1,?", "RS2,?", "ST1,?", "IN1,?"};
        QTest::newRow("every name") << "" << poll << QStringList{"VR1", "RS2", "ST1", "IN1"} << 0;
        QTest::newRow("two names never answered")
            << "no-answer=RS2+IN1" << poll << QStringList{"VR1", "-", "ST1", "-"} << 0;
        QTest::newRow("no-answer given twice")
            << "no-answer=RS2,no-answer=ST1" << poll << QStringList{"VR1", "-", "-", "IN1"} << 0;
        QTest::newRow("only the version") << "answer-only=VR1" << poll + QStringList{"CF2,0010,?", "PW1,?", "SS1,?"}
                                          << QStringList{"VR1", "-", "-", "-", "CF2", "PW1", "-"} << 0;
        // VR1 is answered although the fault names only ST1, because the handshake stays
        // available.
        QTest::newRow("only one status name") << "answer-only=ST1" << poll << QStringList{"VR1", "-", "ST1", "-"} << 0;
        // Answers are counted for each name separately: the ST1 query in between does not advance
        // the RS2 count, so the second RS2 answer is lost and the third arrives.
        QTest::newRow("second answer of a name lost") << "lose=RS2:2" << QStringList{"RS2,?", "ST1,?", "RS2,?", "RS2,?"}
                                                      << QStringList{"RS2", "ST1", "-", "RS2"} << 1;
        // Two faults of the same kind work side by side, each with its own name and count, so the
        // first answer to both names is lost and the second round comes through.
        QTest::newRow("lost answers of two names")
            << "lose=RS2:1,lose=ST1:1" << QStringList{"RS2,?", "ST1,?", "RS2,?", "ST1,?"}
            << QStringList{"-", "-", "RS2", "ST1"} << 2;
    }

    void answersByName()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, queries);
        BmsSimConfig config;
        QString error;
        QVERIFY2(BmsFault::parseList(fault, &config.faults, &error), qPrintable(error));
        BmsUnit unit(config);
        // These names get handlers with a fixed answer such as "RS2,01", so a missing answer can
        // only come from the fault. VR1, CF2 and PW1 keep the unit's own handlers. The lambda may
        // keep the bare pointer because it points to a string literal.
        for (const char* name : {"RS2", "ST1", "IN1", "SS1"}) {
            unit.setHandler(name, [name](BmsUnit&, const QStringList&) {
                return QStringList{QStringLiteral("%1,01").arg(QLatin1String(name))};
            });
        }
        QStringList answered;
        for (const QString& query : queries) {
            const QByteArray framed = SentenceCodec::frameText(query);
            unit.receive(framed.constData(), framed.size());
            const QList<BmsUnit::Output> outputs = unit.takeOutputs();
            // Only the name before the first comma matters here; a dash keeps the position of an
            // unanswered query, so the list lines up with the queries.
            answered << (outputs.isEmpty() ? QStringLiteral("-") : outputs.first().sentence.section(',', 0, 0));
        }
        QTEST(answered, "answered");
        // Only answers removed by the lose fault are recorded as lost. A name that is never
        // answered adds nothing, as the rows with no-answer expect 0.
        QTEST(int(unit.lost().size()), "lost");
        QCOMPARE(unit.received().size(), queries.size());
    }

    // The broadcast fault sends the named sentences unasked once a panel talks to the unit,
    // then again at its period; a unit nobody talks to sends nothing.
    void broadcastSendsNamesUnasked()
    {
        BmsSimConfig config;
        QString error;
        // The period is a full minute so that the last tick of this test cannot fall due again.
        // ST1 is also barred from answering, to show that the broadcast sends a name which a query
        // does not get.
        QVERIFY(BmsFault::parseList("broadcast=ST1+VR1@60000,no-answer=ST1", &config.faults, &error));
        BmsUnit unit(config);
        unit.setHandler("ST1", [](BmsUnit&, const QStringList& fields) {
            // The handler answers only a question mark. That ST1,05 is sent below shows that the
            // broadcast gets its sentence by asking the handler as a panel would.
            return fields.value(0) == QLatin1String("?") ? QStringList{"ST1,05"} : QStringList();
        });
        unit.tick();
        QVERIFY(unit.takeOutputs().isEmpty()); // nobody there yet

        const QByteArray query = SentenceCodec::frameText("ST1,?");
        // This query gets no answer but still counts as a panel talking to the unit, which is what
        // lets the next tick send the broadcast.
        unit.receive(query.constData(), query.size());
        QVERIFY(unit.takeOutputs().isEmpty()); // the name is never answered when asked
        unit.tick();
        QStringList sent;
        for (const BmsUnit::Output& out : unit.takeOutputs()) {
            QCOMPARE(out.bytes, SentenceCodec::frameText(out.sentence));
            sent << out.sentence;
        }
        // The sentences go out in the order in which the fault names them, and all in the same
        // tick.
        QCOMPARE(sent, (QStringList{"ST1,05", "VR1,BMS2,1234ABCD,2.0.19_RC9"}));
        unit.tick();
        QVERIFY(unit.takeOutputs().isEmpty()); // not due again for a minute
    }

    void noiseWindows_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<int>>("at"); // ms after the unit's start
        QTest::addColumn<QList<bool>>("lost");
        // The window includes its start and excludes its end: 1000 and 1499 are lost, 1500 is not.
        // The sample at 11200 would be lost if the noise repeated every 10 s, so it shows that it
        // does not.
        QTest::newRow("once") << "noise=500@1000" << QList<int>{0, 999, 1000, 1499, 1500, 11200}
                              << QList<bool>{false, false, true, true, false, false};
        // Each window opens a whole number of periods after the first: 1000, 11000 and 21000. The
        // sample at 21499 is the last lost millisecond of the third.
        QTest::newRow("every 10 s") << "noise=500@1000/10000" << QList<int>{999, 1000, 1500, 10999, 11000, 21499}
                                    << QList<bool>{false, true, false, false, true, true};
        QTest::newRow("from the start") << "noise=200@0" << QList<int>{0, 199, 200} << QList<bool>{true, true, false};
    }

    void noiseWindows()
    {
        QFETCH(QString, fault);
        QFETCH(QList<int>, at);
        QFETCH(QList<bool>, lost);
        BmsFault noise;
        QString error;
        QVERIFY2(BmsFault::parse(fault, &noise, &error), qPrintable(error));
        // The time is passed in as a number, so the borders can be tested to the millisecond
        // without waiting.
        for (int i = 0; i < at.size(); ++i)
            QVERIFY2(noise.noiseAt(at.at(i)) == lost.at(i), qPrintable(QString::number(at.at(i))));
        BmsFault other;
        QVERIFY(BmsFault::parse("delay=500", &other, &error));
        QVERIFY(!other.noiseAt(600)); // only noise loses by time
    }

    // The noise fault loses what the unit writes on its port while the window is open.
    void noiseLosesAnswersOnThePort_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("answered");
        // Ten minutes of noise from the start outlast the test by far, so the result does not
        // depend on how quickly the port is opened.
        QTest::newRow("window open") << "noise=600000@0" << false;
        QTest::newRow("window later") << "noise=500@600000" << true;
    }

    void noiseLosesAnswersOnThePort()
    {
        QFETCH(QString, fault);
        QFETCH(bool, answered);
        BmsSimConfig config;
        QString error;
        QVERIFY(BmsFault::parseList(fault, &config.faults, &error));
        BmsSimulator unit(config);
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        // Where no answer is expected the whole timeout has to pass, so it is kept at 300 ms. The
        // 3000 ms of the other case is only an upper limit, since ask() returns as soon as the
        // line is complete.
        QCOMPARE(!ask(port, "VR1,?", answered ? 3000 : 300).isEmpty(), answered);
        // The query arrives in both cases: the noise affects what the unit writes, not what it
        // reads.
        QCOMPARE(unit.receivedCount("VR1,?"), 1);
    }

    // The per-cell sentences describe the pack the unit's configuration tells of: the panel
    // knows only the string count and the total of cells, split evenly over the strings, so
    // a string of another size puts every later cell in the wrong place on its graphs.
    void perCellSentencesMatchTheConfiguredPack()
    {
        // The braces matter: with round brackets this line would declare a function instead of a
        // unit.
        BmsUnit unit{BmsSimConfig()};
        const int strings = int(unit.params().value(0x0013));
        const int cells = int(unit.params().value(0x0100));
        QVERIFY(strings > 0);
        const int perString = cells / strings;
        // The integer division above drops a remainder, and this catches it: 50 cells in 4 strings
        // would give 12 for each, and 12 * 4 is 48, not 50.
        QCOMPARE(perString * strings, cells);
        for (const char* name : {"BV2,", "BT2,", "BB2,", "BT4,", "BB4,"}) {
            const QByteArray query = SentenceCodec::frame(QString::fromLatin1(name), QStringLiteral("?"));
            unit.receive(query.constData(), query.size());
            const QList<BmsUnit::Output> outputs = unit.takeOutputs();
            // One query brings one sentence for each string, in the order of the strings.
            QCOMPARE(outputs.size(), strings);
            for (int s = 0; s < strings; ++s) {
                QString sentence;
                QVERIFY(SentenceCodec::checkLine(outputs.at(s).bytes.trimmed(), &sentence));
                const QStringList f = sentence.split(QLatin1Char(','));
                QCOMPARE(f.value(1).toInt(nullptr, 16), s);
                // The number is hexadecimal and counts over the whole pack. With 16 cells in a
                // string, for example, string 2 would start at cell 32, sent as 20.
                QCOMPARE(f.value(2).toInt(nullptr, 16), s * perString); // first cell, pack-wide
                // Each cell takes two hexadecimal digits, so the length of this field gives the
                // number of cells it describes.
                QCOMPARE(f.value(4).size(), 2 * perString);
            }
        }
    }

    void handlerTableIsExtensible()
    {
        BmsSimulator unit;
        // The handler is added before start(), and it receives the fields after the name, so the
        // question mark is field 0. The unit's own handlers stay in place, as the VR1 answer below
        // shows.
        unit.setHandler("CS1", [](BmsUnit&, const QStringList& fields) {
            return QStringList{fields.value(0) == QLatin1String("?") ? "CS1,01" : "CS1,00"};
        });
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        QCOMPARE(ask(port, "CS1,?"), SentenceCodec::frameText("CS1,01"));
        QCOMPARE(ask(port, "VR1,?"), SentenceCodec::frameText("VR1,BMS2,1234ABCD,2.0.19_RC9"));
        QCOMPARE(ask(port, "XX9,?", 200), QByteArray()); // no handler: no answer
        // A sentence without a handler is recorded like the others, in the order of arrival.
        QCOMPARE(unit.receivedSentences(), (QStringList{"CS1,?", "VR1,?", "XX9,?"}));
    }

    void commandServesAPseudoTerminal()
    {
        // The command is found relative to the test program, so the test depends on the layout of
        // the build directory and not on the working directory.
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QVERIFY(QFile::exists(program));
        QProcess sim;
        sim.start(program, {"--family", "BMS1", "--serial", "0000ABCD", "--firmware", "boot", "--fault", "crlf"});
        QVERIFY(sim.waitForStarted(3000));
        // The command prints the path of its pseudo-terminal as its first line. Waiting for a
        // complete line keeps a path that is only half written from being read.
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(path.startsWith("/dev/"), qPrintable(path));
        {
            SerialPort port;
            port.setPortName(path);
            QVERIFY(port.open(QIODevice::ReadWrite));
            QByteArray reply = ask(port, "VR1,?");
            // ask() stops at the carriage return, so the line feed may still be on its way. Each
            // try appends what has arrived since, and the first half of the condition skips that
            // read once the reply is complete.
            QTRY_VERIFY(reply.endsWith('\n') || (reply += port.readAll()).endsWith('\n'));
            QCOMPARE(reply, SentenceCodec::frameText("VR1,BMS1,0000ABCD,boot") + "\n");
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
        // terminate() sends SIGTERM. A process killed by the signal would be reported as a crash,
        // so a normal exit with code 0 proves that the command handles it and shuts down by
        // itself.
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
    }

    // At a slow line rate one answer (the event log) keeps the line busy for half a minute;
    // SIGTERM ends the command at once all the same, also while its broadcast waits for the
    // line.
    void commandStopsPromptlyAtALineRate()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        sim.start(program, {"--line-rate", "1000", "--events", "1000"});
        QVERIFY(sim.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        SerialPort port;
        port.setPortName(path);
        QVERIFY(port.open(QIODevice::ReadWrite));
        QVERIFY(!ask(port, "VR1,?", 3000).isEmpty()); // a panel listens: the broadcast runs
        const QByteArray query = SentenceCodec::frame("LG1,", "?");
        port.write(query.constData(), query.size());
        QByteArray log;
        // Waits until the first log entry is there, so that SIGTERM comes while the long answer is
        // still being sent. The bytes are collected over the tries because an entry may arrive in
        // pieces.
        QTRY_VERIFY_WITH_TIMEOUT((log += port.readAll()).contains("LG1,0001"), 5000);

        QElapsedTimer clock;
        clock.start();
        sim.terminate();
        // This limit is the real check of promptness: five seconds are far less than the log would
        // need to finish. The time printed below is for information only.
        QVERIFY(sim.waitForFinished(5000));
        qInfo("ended %lld ms after SIGTERM", clock.elapsed());
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
    }

    // With -v every sentence in and out is printed after the milliseconds since the start.
    void commandPrintsTimedSentences()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        // The broadcast is switched off so that only the exchange made here appears in the output.
        sim.start(program, {"-v", "--no-broadcast"});
        QVERIFY(sim.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        {
            SerialPort port;
            port.setPortName(path);
            QVERIFY(port.open(QIODevice::ReadWrite));
            QVERIFY(!ask(port, "VR1,?").isEmpty());
        }
        QByteArray printed;
        // Reading standard error also empties it, so each try must append to what was read before.
        // The rest is fetched after the process has ended.
        QTRY_VERIFY_WITH_TIMEOUT((printed += sim.readAllStandardError()).contains("-> VR1,?"), 3000);
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
        printed += sim.readAllStandardError();
        // The multiline option lets ^ and $ match at every printed line; without it they would
        // only fit the start and end of the whole output.
        const QRegularExpression in(QStringLiteral("^ *\\d+ -> VR1,\\?$"), QRegularExpression::MultilineOption);
        const QRegularExpression out(QStringLiteral("^ *\\d+ <- VR1,BMS2,1234ABCD,"),
                                     QRegularExpression::MultilineOption);
        QVERIFY2(in.match(QString::fromLatin1(printed)).hasMatch(), printed.constData());
        QVERIFY2(out.match(QString::fromLatin1(printed)).hasMatch(), printed.constData());
    }

    // A unit that takes a second per answer: the query that comes while it is busy with the
    // one before is printed when it came, not when the unit got round to it, and each reply
    // after its query.
    void commandPrintsQueriesWhenTheyCameUnderADelay()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        sim.start(program, {"-v", "--no-broadcast", "--fault", "delay=1000"});
        QVERIFY(sim.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QByteArray printed;
        {
            SerialPort port;
            port.setPortName(path);
            QVERIFY(port.open(QIODevice::ReadWrite));
            const QByteArray query = SentenceCodec::frame("VR1,", "?");
            port.write(query.constData(), query.size());
            // The first query must be seen by the unit before the second is sent. The short pause
            // that follows then puts the second well inside the one-second delay.
            QTRY_VERIFY_WITH_TIMEOUT((printed += sim.readAllStandardError()).contains("-> VR1,?"), 3000);
            QThread::msleep(100);
            port.write(query.constData(), query.size());
            // Both replies have to be printed before the command is stopped, or the second would
            // be missing from the record. It takes about two seconds, as the delays follow one
            // another.
            QTRY_VERIFY_WITH_TIMEOUT((printed += sim.readAllStandardError()).count("<- VR1,") == 2, 10000);
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
        printed += sim.readAllStandardError();
        QStringList order;
        QList<qint64> times;
        const QRegularExpression line(QStringLiteral("^ *(\\d+) (->|<-) VR1,"), QRegularExpression::MultilineOption);
        for (auto it = line.globalMatch(QString::fromLatin1(printed)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            times << m.captured(1).toLongLong();
            order << m.captured(2);
        }
        // With queries at about 0 and 100 ms, the answers leave no earlier than 1000 and 2000 ms.
        // This comparison also ensures that there are four times to index below.
        QCOMPARE(order, (QStringList{"->", "->", "<-", "<-"}));
        QVERIFY2(std::is_sorted(times.cbegin(), times.cend()), printed.constData());
        QVERIFY2(times.at(1) < times.at(2), printed.constData()); // came before the first answer left
        QVERIFY2(times.at(2) - times.at(0) >= 1000, printed.constData());
        QVERIFY2(times.at(3) - times.at(2) >= 1000, printed.constData()); // one answer at a time
    }

    // The unit's own record of a busy unit: when each sentence came and when the unit took
    // it, and which query each sentence it wrote answers, so a measurement can tell the
    // rounds of queries that came before the round before was answered.
    void recordsTellArrivalAndAnswerUnderADelay()
    {
        BmsSimConfig config;
        QString error;
        QVERIFY(BmsFault::parseList("delay=500", &config.faults, &error));
        BmsSimulator unit(config);
        // The observer shares ownership of the list and the mutex because the unit was declared
        // before them and is destroyed after them. It could otherwise touch them after they are
        // gone. The mutex is there since deliveries are added while the test is reading.
        auto delivered = std::make_shared<QList<BmsSimulator::Delivery>>();
        auto guard = std::make_shared<QMutex>();
        unit.setDeliveryObserver([delivered, guard](const BmsSimulator::Delivery& d) {
            QMutexLocker lock(guard.get());
            delivered->append(d);
        });
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        auto send = [&port](const char* sentence) {
            const QByteArray framed = SentenceCodec::frameText(sentence);
            port.write(framed.constData(), framed.size());
        };
        auto deliveries = [delivered, guard] {
            QMutexLocker lock(guard.get());
            return delivered->size();
        };
        send("VR1,?");
        // Sending the second query only after the first has been received makes sure that it
        // arrives during the first one's delay of 500 ms.
        QTRY_COMPARE_WITH_TIMEOUT(unit.received().size(), 1, 3000);
        send("PW1,?");
        QTRY_COMPARE_WITH_TIMEOUT(deliveries(), 2, 10000);
        const QList<BmsUnit::Record> in = unit.received();
        QCOMPARE(in.size(), 2);
        // The lock is taken only now because deliveries() takes the same mutex, which is not
        // recursive: holding it during the wait above would block for good. It is released before
        // the unit is destroyed, having been declared later.
        QMutexLocker lock(guard.get());
        // The query number ties a delivery to the record of the sentence it answers, which text
        // alone could not do if the same query came twice.
        QCOMPARE(delivered->at(0).query, in.at(0).query);
        QCOMPARE(delivered->at(1).query, in.at(1).query);
        QVERIFY(delivered->at(1).sentence.startsWith("PW1,"));
        QVERIFY(!delivered->at(0).lost);
        QVERIFY(in.at(1).atMs < delivered->at(0).atMs);       // came while the unit was busy
        QVERIFY(in.at(1).handledMs >= delivered->at(0).atMs); // taken once the answer before was out
        // The delay counts from when the unit takes the query, not from its arrival. If the second
        // came at 50 ms and was taken at 500, its answer would leave at 1000 or later.
        QVERIFY(delivered->at(1).atMs - in.at(1).handledMs >= 500);
    }

    void commandRejectsUnknownFaults()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        // No path is awaited here: the command must refuse the fault and end by itself, with exit
        // code 2 and a message on standard error.
        sim.start(program, {"--fault", "explode"});
        QVERIFY(sim.waitForFinished(3000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("unknown fault"));
    }
};

// The include below brings in the moc output for TestBmsSim, which is needed because the class is
// defined in this source file.
VOSK_TEST_MAIN(TestBmsSim)
#include "tst_bmssim.moc"
