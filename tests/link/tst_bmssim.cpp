#include "TestSupport.h"

#include "bms/BmsSimulator.h"
#include "link/SentenceCodec.h"
#include "link/SerialPort.h"

#include <QProcess>
#include <QRegularExpression>

// The simulated control unit itself: its fault list, its handler table and the command.
class TestBmsSim : public QObject
{
    Q_OBJECT

    // Sends one sentence through a real port and returns the first line that comes back.
    static QByteArray ask(SerialPort& port, const QString& sentence, int timeoutMs = 1000)
    {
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
        QTest::newRow("value missing") << "drop" << false << "";
        QTest::newRow("value not taken") << "crlf=2" << false << "";
        QTest::newRow("negative value") << "delay=-5" << false << "";
        QTest::newRow("unknown") << "explode" << false << "";
        QTest::newRow("a sentence name") << "no-answer=RS2" << true << "no-answer=RS2";
        QTest::newRow("sentence name missing") << "no-answer" << false << "";
        QTest::newRow("sentence name empty") << "no-answer=" << false << "";
        QTest::newRow("not a sentence name") << "no-answer=R S2" << false << "";
    }

    void faultParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, normalised);
        BmsFault fault;
        QString error;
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
        QTest::newRow("silent after one") << "silent-after=1" << QStringList{"ok", "none"} << "";
        QTest::newRow("drop one") << "drop=1" << QStringList{"none", "ok"} << "";
        QTest::newRow("corrupt one") << "corrupt-crc=1" << QStringList{"bad", "ok"} << "";
        QTest::newRow("corrupt all") << "corrupt-crc" << QStringList{"bad", "bad"} << "";
        QTest::newRow("split") << "split=4" << QStringList{"ok", "ok"} << "split 4";
        QTest::newRow("delay") << "delay=20" << QStringList{"ok", "ok"} << "delay 20";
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
            const QList<BmsUnit::Output> outputs = unit.takeOutputs();
            if (outputs.isEmpty()) {
                got << "none";
                continue;
            }
            QCOMPARE(outputs.size(), 1);
            const BmsUnit::Output& out = outputs.first();
            QString sentence;
            got << (SentenceCodec::checkLine(out.bytes.trimmed(), &sentence) ? "ok" : "bad");
            if (got.last() == QLatin1String("ok"))
                QCOMPARE(sentence, QStringLiteral("VR1,BMS2,1234ABCD,2.0.19_RC9"));
            if (i == 0) {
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
        QCOMPARE(unit.receivedCount("VR1,?"), replies.size());
    }

    // The per-cell sentences describe the pack the unit's configuration tells of: the panel
    // knows only the string count and the total of cells, split evenly over the strings, so
    // a string of another size puts every later cell in the wrong place on its graphs.
    void perCellSentencesMatchTheConfiguredPack()
    {
        BmsUnit unit{BmsSimConfig()};
        const int strings = int(unit.params().value(0x0013));
        const int cells = int(unit.params().value(0x0100));
        QVERIFY(strings > 0);
        const int perString = cells / strings;
        QCOMPARE(perString * strings, cells);
        for (const char* name : {"BV2,", "BT2,", "BB2,", "BT4,", "BB4,"}) {
            const QByteArray query = SentenceCodec::frame(QString::fromLatin1(name), QStringLiteral("?"));
            unit.receive(query.constData(), query.size());
            const QList<BmsUnit::Output> outputs = unit.takeOutputs();
            QCOMPARE(outputs.size(), strings);
            for (int s = 0; s < strings; ++s) {
                QString sentence;
                QVERIFY(SentenceCodec::checkLine(outputs.at(s).bytes.trimmed(), &sentence));
                const QStringList f = sentence.split(QLatin1Char(','));
                QCOMPARE(f.value(1).toInt(nullptr, 16), s);
                QCOMPARE(f.value(2).toInt(nullptr, 16), s * perString); // first cell, pack-wide
                QCOMPARE(f.value(4).size(), 2 * perString);
            }
        }
    }

    void handlerTableIsExtensible()
    {
        BmsSimulator unit;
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
        QCOMPARE(unit.receivedSentences(), (QStringList{"CS1,?", "VR1,?", "XX9,?"}));
    }

    void commandServesAPseudoTerminal()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QVERIFY(QFile::exists(program));
        QProcess sim;
        sim.start(program, {"--family", "BMS1", "--serial", "0000ABCD", "--firmware", "boot", "--fault", "crlf"});
        QVERIFY(sim.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(path.startsWith("/dev/"), qPrintable(path));
        {
            SerialPort port;
            port.setPortName(path);
            QVERIFY(port.open(QIODevice::ReadWrite));
            QByteArray reply = ask(port, "VR1,?");
            QTRY_VERIFY(reply.endsWith('\n') || (reply += port.readAll()).endsWith('\n'));
            QCOMPARE(reply, SentenceCodec::frameText("VR1,BMS1,0000ABCD,boot") + "\n");
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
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
        QTRY_VERIFY_WITH_TIMEOUT((log += port.readAll()).contains("LG1,0001"), 5000);

        QElapsedTimer clock;
        clock.start();
        sim.terminate();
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
        QTRY_VERIFY_WITH_TIMEOUT((printed += sim.readAllStandardError()).contains("-> VR1,?"), 3000);
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
        printed += sim.readAllStandardError();
        const QRegularExpression in(QStringLiteral("^ *\\d+ -> VR1,\\?$"), QRegularExpression::MultilineOption);
        const QRegularExpression out(QStringLiteral("^ *\\d+ <- VR1,BMS2,1234ABCD,"),
                                     QRegularExpression::MultilineOption);
        QVERIFY2(in.match(QString::fromLatin1(printed)).hasMatch(), printed.constData());
        QVERIFY2(out.match(QString::fromLatin1(printed)).hasMatch(), printed.constData());
    }

    void commandRejectsUnknownFaults()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        sim.start(program, {"--fault", "explode"});
        QVERIFY(sim.waitForFinished(3000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("unknown fault"));
    }
};

VOSK_TEST_MAIN(TestBmsSim)
#include "tst_bmssim.moc"
