/*
 * Sends framed sentences to a simulated battery unit and compares its replies, its record of
 * received sentences and the state of the pack behind it. Login, command and charging tests feed a
 * unit object directly and collect its output at once, so they need no port or waiting. The
 * restart test talks to a running simulator through a serial port, and the last tests start the
 * simulator program as a child process. Table rows are independent, as each one builds its own
 * unit, and steps within a row build on each other.
 */
#include "TestSupport.h"

#include "bms/BmsSimulator.h"
#include "bms/LiveUnitModel.h"
#include "link/SentenceCodec.h"
#include "link/SerialPort.h"

#include <QProcess>

// The simulated unit's login levels, passwords, one-shot commands and restart, as the
// configuration page meets them.
class TestBmsSimSessions : public QObject
{
    Q_OBJECT

    // Feeds one framed sentence (head with its comma, payload) and returns the replies.
    static QStringList send(BmsUnit& unit, const QString& head, const QString& payload)
    {
        // The replies are collected straight after receive(), without an event loop, so this works
        // only while the unit answers within that call.
        const QByteArray bytes = SentenceCodec::frame(head, payload);
        unit.receive(bytes.constData(), bytes.size());
        QStringList replies;
        for (const BmsUnit::Output& out : unit.takeOutputs()) {
            QString sentence;
            // A reply that fails the line check is left out, so a badly framed answer shows up in
            // the tables as a missing one.
            if (SentenceCodec::checkLine(out.bytes.trimmed(), &sentence))
                replies << sentence;
        }
        return replies;
    }

    // Runs "head|payload" steps; each reply list is joined with ";" ("-" for no reply).
    static QStringList run(BmsUnit& unit, const QStringList& steps)
    {
        QStringList got;
        for (const QString& step : steps) {
            // Only the first "|" splits a step, and the comma is added to the head here:
            // "PW1|2222" is sent as head "PW1," with payload "2222", and "PW1|" as the same head
            // with an empty payload.
            const QStringList replies =
                send(unit, step.section(QLatin1Char('|'), 0, 0) + QLatin1Char(','), step.section(QLatin1Char('|'), 1));
            // Every step adds exactly one entry, even without a reply, so steps and expected
            // replies stay paired by position.
            got << (replies.isEmpty() ? QStringLiteral("-") : replies.join(QLatin1Char(';')));
        }
        return got;
    }

private slots:
    void login_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("replies");
        // The number after "PW1," in a reply is the level now held. With the first firmware text
        // the password 2222 gives 0, with the second it gives 2.
        const QString one = QStringLiteral("2.0.20");
        const QString two = QStringLiteral("2.0.21.0");
        QTest::newRow("one level: first password")
            << one << "" << QStringList{"PW1|?", "PW1|1111", "PW1|?"} << QStringList{"PW1,0", "PW1,1", "PW1,1"};
        QTest::newRow("one level: second password is wrong")
            << one << "" << QStringList{"PW1|2222"} << QStringList{"PW1,0"};
        // An empty password logs out when no level has an empty password: after level 2, "PW1|"
        // answers 0 and the query confirms it.
        QTest::newRow("two levels") << two << "" << QStringList{"PW1|1111", "PW1|2222", "PW1|", "PW1|?"}
                                    << QStringList{"PW1,1", "PW1,2", "PW1,0", "PW1,0"};
        QTest::newRow("wrong password logs out")
            << two << "" << QStringList{"PW1|2222", "PW1|nope"} << QStringList{"PW1,2", "PW1,0"};
        QTest::newRow("only the first field counts") << two << "" << QStringList{"PW1|2222,x"} << QStringList{"PW1,2"};
        // The fault swallows the answer to the login but not the login itself: the query after it
        // reports level 2.
        QTest::newRow("no login reply") << two << "no-login-reply" << QStringList{"PW1|?", "PW1|2222", "PW1|?"}
                                        << QStringList{"PW1,0", "-", "PW1,2"};
        // New passwords: refused while logged out, set for the level logged in at, and an
        // empty one grants its level without login.
        QTest::newRow("set password logged out")
            << two << "" << QStringList{"PW2|abcd", "PW1|abcd", "PW1|1111"} << QStringList{"-", "PW1,0", "PW1,1"};
        // The logout before the two tries matters: without it a level still held could hide which
        // password was accepted. The old 2222 then gives 0 and "newpass" gives 2.
        QTest::newRow("set level 2 password")
            << two << "" << QStringList{"PW1|2222", "PW2|newpass", "PW1|", "PW1|2222", "PW1|newpass"}
            << QStringList{"PW1,2", "-", "PW1,0", "PW1,0", "PW1,2"};
        // The password is the first field only, so "ab,cd" stores "ab", and "ab" logs in
        // afterwards.
        QTest::newRow("new password cut at the comma")
            << two << "" << QStringList{"PW1|1111", "PW2|ab,cd", "PW1|", "PW1|ab"}
            << QStringList{"PW1,1", "-", "PW1,0", "PW1,1"};
        // Once level 1 has an empty password, "PW1|" no longer logs out: the unit answers 1, and
        // the query agrees.
        QTest::newRow("empty password removes the level")
            << one << "" << QStringList{"PW1|1111", "PW2|", "PW1|", "PW1|?"}
            << QStringList{"PW1,1", "-", "PW1,1", "PW1,1"};
        // An empty level 2 password does not open level 1. The logout still falls to 0, but 1111
        // then passes level 1 and goes straight on to 2.
        QTest::newRow("level 2 free once level 1 is in")
            << two << "" << QStringList{"PW1|2222", "PW2|", "PW1|", "PW1|1111"}
            << QStringList{"PW1,2", "-", "PW1,0", "PW1,2"};
        // Parameter writes need a login: logged out, the unit echoes the value it keeps; a
        // restart logs it out again.
        QTest::newRow("parameter writes need a login")
            << two << "" << QStringList{"CF2|0D03,0123", "CF2|0D03,?",    "PW1|1111",  "CF2|0D03,0123",
                                        "RS1|",          "CF2|0D03,0456", "CF2|0D03,?"}
            << QStringList{"CF2,0D03,0000",        "CF2,0D03,0000", "PW1,1",        "CF2,0D03,0123",
                           "DB1,Korvaliteron BMS", "CF2,0D03,0123", "CF2,0D03,0123"};
        // The "PW1|" step would normally end the login. Level 1 is held without a password here,
        // so the write after it is still stored.
        QTest::newRow("writes without a password")
            << one << "" << QStringList{"PW1|1111", "PW2|", "PW1|", "CF2|0D03,0123"}
            << QStringList{"PW1,1", "-", "PW1,1", "CF2,0D03,0123"};
    }

    void login()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, fault);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, replies);
        BmsSimConfig config;
        config.firmware = firmware;
        QString error;
        QVERIFY(BmsFault::parseList(fault, &config.faults, &error));
        // The faults belong to the configuration, so they have to be parsed before the unit is
        // built from it.
        BmsUnit unit(config);
        QCOMPARE(run(unit, steps), replies);
    }

    // The one-shot commands are recorded; the ones the unit cannot take count as malformed.
    void commands_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("wellFormed");
        // The payload is one hex byte holding the temperature plus 100: 0x01 is 1 - 100 = -99, and
        // 0xFE is 254 - 100 = 154.
        QTest::newRow("TC1 -99") << "TC1"
                                 << "01" << true;
        QTest::newRow("TC1 154") << "TC1"
                                 << "FE" << true;
        // 0xFF would be 155, one above the highest value accepted here.
        QTest::newRow("TC1 out of range") << "TC1"
                                          << "FF" << false;
        QTest::newRow("TC1 lower case") << "TC1"
                                        << "7a" << false;
        QTest::newRow("TC1 one digit") << "TC1"
                                       << "7" << false;
        // The charge is a percentage in hex: 0x64 is 100 and is taken, 0x65 is 101 and is refused.
        QTest::newRow("SC1 100") << "SC1"
                                 << "64" << true;
        QTest::newRow("SC1 101") << "SC1"
                                 << "65" << false;
        QTest::newRow("RC1") << "RC1"
                             << "" << true;
        QTest::newRow("RC1 with a field") << "RC1"
                                          << "00" << false;
        QTest::newRow("TD1") << "TD1"
                             << "2026,02,28,23,59,07" << true;
        // The shape is right, six fields of the right width, but February has no 30th day, so the
        // date itself must be checked too.
        QTest::newRow("TD1 no such day") << "TD1"
                                         << "2026,02,30,12,00,00" << false;
        QTest::newRow("TD1 short field") << "TD1"
                                         << "2026,2,28,23,59,07" << false;
        QTest::newRow("TD1 five fields") << "TD1"
                                         << "2026,02,28,23,59" << false;
        QTest::newRow("TC2") << "TC2"
                             << "0000,00,96,FF" << true;
        // The second field is 0x97, or 151, and is refused, although the row above has FF in its
        // last field: the limits differ between fields.
        QTest::newRow("TC2 beta too big") << "TC2"
                                          << "0001,97,00,00" << false;
        QTest::newRow("TC2 three fields") << "TC2"
                                          << "0001,00,00" << false;
    }

    void commands()
    {
        QFETCH(QString, head);
        QFETCH(QString, payload);
        QFETCH(bool, wellFormed);
        BmsUnit unit;
        LiveUnitModel pack;
        pack.setFrozen(true);
        // Half charge differs from the 100 that the good "SC1" row sets, so a command that wrongly
        // moves the charge, or fails to, is noticed.
        pack.setStateOfCharge(0.5);
        // The pack must be installed before the sentence is sent, or the command could not reach
        // its charge and clock.
        pack.install(unit);
        // None of these commands is answered, whether well formed or not, so the malformed count
        // is what tells the two apart.
        QCOMPARE(send(unit, head + QLatin1Char(','), payload), QStringList());
        // A malformed sentence is recorded too, with its payload unchanged.
        QCOMPARE(unit.receivedSentences(), QStringList{head + QLatin1Char(',') + payload});
        QCOMPARE(unit.malformedCount(), wellFormed ? 0 : 1);
        // Only a good "SC1" moves the pack's charge, only a good "TD1" the clock.
        const bool setsCharge = wellFormed && head == QLatin1String("SC1");
        // The payload is read as hex, so "64" expects 100. Rounding keeps a floating-point charge
        // from failing by a tiny fraction.
        QCOMPARE(qRound(pack.stateOfCharge() * 100), setsCharge ? payload.toInt(nullptr, 16) : 50);
        const bool setsClock = wellFormed && head == QLatin1String("TD1");
        // This is parsed for every row but used only for a good "TD1", as other payloads do not
        // give a valid time.
        const QDateTime wanted = QDateTime::fromString(payload, QStringLiteral("yyyy,MM,dd,HH,mm,ss"));
        // Two seconds of slack cover the time that passes between the command and the check.
        if (setsClock)
            QVERIFY(qAbs(pack.clock().secsTo(wanted)) <= 2);
        else
            QVERIFY(qAbs(pack.clock().secsTo(QDateTime::currentDateTime())) <= 2);
        // The clock query shows the set time.
        const QStringList td = send(unit, QStringLiteral("TD1,"), QStringLiteral("?"));
        QCOMPARE(td.size(), 1);
        // The prefix ends after the hour, so time passing during the test cannot break the
        // comparison.
        if (setsClock)
            QVERIFY2(td.first().startsWith(QStringLiteral("TD1,2026,02,28,23,")), qPrintable(td.first()));
    }

    void chargingIsReported()
    {
        BmsUnit unit;
        LiveUnitModel pack;
        pack.setFrozen(true);
        pack.install(unit);
        // value(0) gives an empty string when there is no reply, so a silent unit fails the
        // comparison instead of causing an out-of-range access.
        QCOMPARE(send(unit, "CS1,", "?").value(0).section(',', 1, 1), QStringLiteral("00"));
        pack.setChargingForced(true);
        QCOMPARE(send(unit, "CS1,", "?").value(0).section(',', 1, 2), QStringLiteral("01,01"));
    }

    // Without a charger the pack runs down and stands parked: over half a simulated day it
    // never reports charging, where the same pack with a charger does.
    void packWithoutChargerNeverCharges_data()
    {
        QTest::addColumn<bool>("absent");
        // This row is the control: it proves that the simulated time is long enough for charging
        // to show up, without which the other row would prove nothing.
        QTest::newRow("with a charger") << false;
        QTest::newRow("without a charger") << true;
    }

    void packWithoutChargerNeverCharges()
    {
        QFETCH(bool, absent);
        BmsUnit unit;
        LiveUnitModel pack;
        pack.setFrozen(true);
        pack.install(unit);
        pack.setChargerAbsent(absent);
        const double startCharge = pack.stateOfCharge();
        bool charged = false;
        // 720 steps of 60 seconds make 12 hours. The loop ends at the first sign of charging, and
        // advance() moves the pack although it is frozen.
        for (int minute = 0; minute < 12 * 60 && !charged; ++minute) {
            pack.advance(60.0);
            // Any one of three signs counts: the reported field, the stage or a positive current.
            // A missing reply is not "00" either, so it also counts and fails the row without a
            // charger.
            charged = send(unit, "CS1,", "?").value(0).section(',', 1, 1) != QLatin1String("00") ||
                      pack.stage() != LiveUnitModel::Disconnected || pack.packCurrent() > 0.0;
        }
        QCOMPARE(charged, !absent);
        if (absent) {
            // The pack must have been discharged on the way, and be drawing nothing by the end.
            QVERIFY(pack.stateOfCharge() < startCharge);
            QCOMPARE(pack.packCurrent(), 0.0);
        }
    }

    // A restarting unit hears nothing for the restart time, then sends its banner.
    void restartDropsInput()
    {
        BmsSimConfig config;
        config.restartMs = 300;
        BmsSimulator unit(config);
        QVERIFY(unit.start());
        SerialPort port;
        port.setPortName(unit.slavePath());
        QVERIFY(port.open(QIODevice::ReadWrite));
        // The timer starts before the write, so the measured time can only be longer than the
        // restart, never shorter.
        QElapsedTimer clock;
        clock.start();
        // The version query goes out in the same write, directly behind the restart command, so it
        // meets a unit that has just begun to restart.
        const QByteArray reset = SentenceCodec::frame("RS1,", "") + SentenceCodec::frame("VR1,", "?");
        port.write(reset.constData(), reset.size());
        // The second query arrives about 50 ms into the 300 ms restart, well inside the deaf time.
        QThread::msleep(50);
        const QByteArray during = SentenceCodec::frame("PW1,", "?");
        port.write(during.constData(), during.size());
        QByteArray got;
        // Reading stops at the first line end or after 3 seconds. A timeout leaves the text
        // incomplete, and the comparison below fails.
        while (!got.contains('\r') && clock.elapsed() < 3000) {
            char chunk[256];
            const qint64 n = port.read(chunk, sizeof chunk);
            if (n > 0)
                got.append(chunk, int(n));
            else
                QThread::msleep(5);
        }
        QVERIFY(clock.elapsed() >= 300);
        // The whole text is compared, so an answer to either dropped query ahead of the banner
        // would fail here.
        QCOMPARE(got, SentenceCodec::frameText("DB1,Korvaliteron BMS"));
        // The pause gives input that was merely delayed, not dropped, time to show up in the
        // record.
        QThread::msleep(100);
        QCOMPARE(unit.receivedSentences(), QStringList{"RS1,"});
        // Awake again.
        const QByteArray after = SentenceCodec::frame("PW1,", "?");
        port.write(after.constData(), after.size());
        // The unit takes the sentence in its own time, so the record is polled. The extra
        // parentheses keep the macro from splitting the list at its comma.
        QTRY_COMPARE(unit.receivedSentences(), (QStringList{"RS1,", "PW1,?"}));
    }

    // The command's options: a seeded parameter and the charging report.
    void commandOptions()
    {
        const QString program = QCoreApplication::applicationDirPath() + "/../sim/bms-sim";
        QProcess sim;
        // The two parameters are written differently on purpose, one with "0x" and one without,
        // and both forms must be accepted.
        sim.start(program, {"--no-broadcast", "--charging", "--param", "0x0800=0x8E", "--param", "0D03=1A2"});
        QVERIFY(sim.waitForStarted(3000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 3000);
        // The program prints the path of its port as its first output line, so nothing can be
        // opened before that line is there.
        const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
        {
            // The inner block closes the port before the program is told to end.
            SerialPort port;
            port.setPortName(path);
            QVERIFY(port.open(QIODevice::ReadWrite));
            // Sends one query and takes the first line that comes back as its answer, so an
            // unrequested sentence in between would be mistaken for it. It gives up after 2
            // seconds.
            auto ask = [&port](const QString& head, const QString& payload) {
                const QByteArray framed = SentenceCodec::frame(head, payload);
                port.write(framed.constData(), framed.size());
                QByteArray got;
                QElapsedTimer clock;
                clock.start();
                while (!got.contains('\r') && clock.elapsed() < 2000) {
                    char chunk[256];
                    const qint64 n = port.read(chunk, sizeof chunk);
                    if (n > 0)
                        got.append(chunk, int(n));
                    else
                        QThread::msleep(5);
                }
                QString sentence;
                SentenceCodec::checkLine(got.trimmed(), &sentence);
                return sentence;
            };
            QCOMPARE(ask("CF2,", "0800,?"), QStringLiteral("CF2,0800,8E"));
            // The value was given as 1A2 and comes back padded to four digits, while 0800 answers
            // with two.
            QCOMPARE(ask("CF2,", "0D03,?"), QStringLiteral("CF2,0D03,01A2"));
            QCOMPARE(ask("CS1,", "?").section(',', 1, 2), QStringLiteral("01,01"));
        }
        sim.terminate();
        QVERIFY(sim.waitForFinished(3000));
    }

    void commandRejectsBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("parameter without value") << QStringList{"--param", "0x0800"} << "bad parameter";
        QTest::newRow("parameter not hex") << QStringList{"--param", "0x0800=zz"} << "bad parameter";
        QTest::newRow("negative restart") << QStringList{"--restart-ms", "-1"} << "bad restart time";
    }

    void commandRejectsBadOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QProcess sim;
        sim.start(QCoreApplication::applicationDirPath() + "/../sim/bms-sim", arguments);
        // The program has to end by itself: if it ignored the bad option and kept running, this
        // wait would time out.
        QVERIFY(sim.waitForFinished(3000));
        QCOMPARE(sim.exitCode(), 2);
        // Only part of the error output is compared, so the program may add details around the
        // message.
        QVERIFY(sim.readAllStandardError().contains(message.toUtf8()));
    }
};

VOSK_TEST_MAIN(TestBmsSimSessions)
#include "tst_bmssimsessions.moc"
