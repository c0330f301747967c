/*
 * Puts sentences into a BmsUnit that has a UnitStatistics installed and checks the replies, along
 * with the records read directly from the statistics object. ask() carries the traffic: it frames
 * the text, hands it to the unit and at once drains and unpacks the answer, with no event loop
 * between. The firmware text in the unit's configuration decides how many records exist, so the
 * tests pick the firmware first. Faults and the frozen state are set before install().
 */
#include "TestSupport.h"
#include "bms/BmsUnit.h"
#include "bms/UnitStatistics.h"
#include "link/SentenceCodec.h"

// The simulated unit's statistics, driven in-process sentence by sentence.
class TestUnitStatistics : public QObject
{
    Q_OBJECT

    // Sends one sentence ("SS1,?") and returns the unit's replies without their checksums.
    static QStringList ask(BmsUnit& unit, const QString& sentence)
    {
        // The unit has to queue its replies within receive(), because takeBytes() is called only
        // once, right after it.
        const QByteArray framed = SentenceCodec::frameText(sentence);
        unit.receive(framed.constData(), framed.size());
        QStringList replies;
        // A final '\r' leaves an empty last piece, which is skipped. A line that fails checkLine()
        // is dropped silently, so the reply counts in these tests cover well-framed lines only.
        for (const QByteArray& line : unit.takeBytes().split('\r')) {
            QString text;
            if (!line.isEmpty() && SentenceCodec::checkLine(line, &text))
                replies << text;
        }
        return replies;
    }

    static BmsSimConfig firmware(const QString& text)
    {
        BmsSimConfig config;
        config.firmware = text;
        return config;
    }

private slots:
    void recordsByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("ss1");
        QTest::addColumn<int>("ss2");
        // The counts are written in hex like the record numbers: 0x28 is 40 records, numbered 00
        // to 27.
        QTest::newRow("2.0.18") << "2.0.18" << 0x28 << 0;
        QTest::newRow("2.0.19_RC9") << "2.0.19_RC9" << 0x32 << 0;
        QTest::newRow("2.0.20_RC1") << "2.0.20_RC1" << 0x35 << 8;
        QTest::newRow("2.0.21.2") << "2.0.21.2" << 0x36 << 8;
    }

    void recordsByFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(int, ss1);
        QFETCH(int, ss2);
        // The fetched local variable hides the helper of the same name, hence this->.
        BmsUnit unit(this->firmware(firmware));
        // The argument is the number of log entries to start with, as clearing() shows with 0 and
        // 300.
        UnitStatistics statistics(5);
        statistics.install(unit);
        const QStringList records = ask(unit, QStringLiteral("SS1,?"));
        QCOMPARE(records.size(), ss1);
        QCOMPARE(records.first().left(7), QStringLiteral("SS1,00,"));
        // Record 32 (hex) is the 51st, so a firmware with 0x32 records ends at 31 and must not
        // send it, while those with 0x35 and 0x36 must.
        QVERIFY(records.contains(QStringLiteral("SS1,32,0000003F,FFFFFFFF,FFFFFFFF")) == (ss1 > 0x32));
        for (const QString& r : records)
            QVERIFY2(QRegularExpression("^SS1,[0-9A-F]{2}(,[0-9A-F]{8}){3}$").match(r).hasMatch(), qPrintable(r));
        QCOMPARE(ask(unit, QStringLiteral("SS2,?")).size(), ss2);
    }

    // Restores only in configuration mode, without a reply; totals stand still meanwhile.
    void restoresAndConfigurationMode()
    {
        BmsUnit unit(firmware(QStringLiteral("2.0.21.2")));
        UnitStatistics statistics(5);
        statistics.setFrozen(true);
        statistics.install(unit);
        const QString three = statistics.record(1, 3);

        // Outside configuration mode the restore is dropped without a word, so only the unchanged
        // record shows that it was refused.
        QCOMPARE(ask(unit, QStringLiteral("SR1,03,00000001,00000002,00000003")), QStringList());
        QCOMPARE(statistics.record(1, 3), three);

        QCOMPARE(ask(unit, QStringLiteral("CM1,1")), QStringList{"CM1,01"});
        QVERIFY(statistics.inConfigMode());
        const QString time = statistics.record(1, 4);
        statistics.advance(100);
        QCOMPARE(statistics.record(1, 4), time);
        QCOMPARE(ask(unit, QStringLiteral("SR1,03,00000001,00000002,00000003")), QStringList());
        QCOMPARE(statistics.record(1, 3), QStringLiteral("SS1,03,00000001,00000002,00000003"));
        // SR2 writes to the SS2 set in the same way; 07 is the last of its eight records.
        QCOMPARE(ask(unit, QStringLiteral("SR2,07,0000000A,0000000B,0000000C")), QStringList());
        QCOMPARE(statistics.record(2, 7), QStringLiteral("SS2,07,0000000A,0000000B,0000000C"));
        // A "c" in place of the three values clears the record. For record 14 the middle value
        // becomes zero and the outer two all F.
        QCOMPARE(ask(unit, QStringLiteral("SR1,14,c")), QStringList());
        QCOMPARE(statistics.record(1, 0x14), QStringLiteral("SS1,14,FFFFFFFF,00000000,FFFFFFFF"));

        QCOMPARE(ask(unit, QStringLiteral("CM1,0")), QStringList{"CM1,00"});
        // Time moves record 4 again once configuration mode ends, even though setFrozen(true) was
        // called. Only a difference is checked, not its size.
        statistics.advance(100);
        QVERIFY(statistics.record(1, 4) != time);
    }

    void clearing()
    {
        BmsUnit unit(firmware(QStringLiteral("2.0.21.2")));
        UnitStatistics statistics(0);
        statistics.install(unit);
        // An empty log still answers, with one bare "LG1,".
        QCOMPARE(ask(unit, QStringLiteral("LG1,?")), QStringList{"LG1,"});

        UnitStatistics kept(300);
        kept.setFrozen(true);
        // The later install takes over the unit's replies: the log that was empty above now has
        // 300 entries.
        kept.install(unit);
        const QStringList log = ask(unit, QStringLiteral("LG1,?"));
        QCOMPARE(log.size(), 300);
        QSet<QString> codes;
        bool kWh = false;
        bool wh = false;
        for (const QString& entry : log) {
            const QStringList f = entry.split(',');
            codes << f.at(2);
            if (f.at(2) == "17" || f.at(2) == "16") {
                // Bit 23 of the data sorts these entries: 80000A would set kWh and 00000A would
                // set wh. The log has to contain both kinds.
                const uint data = f.at(3).toUInt(nullptr, 16);
                (data & 0x800000u ? kWh : wh) = true;
            }
        }
        QCOMPARE(codes.size(), 49);
        QVERIFY(kWh && wh);

        const QStringList before = ask(unit, QStringLiteral("SS1,?"));
        QCOMPARE(ask(unit, QStringLiteral("SS1,c")), QStringList());
        const QStringList after = ask(unit, QStringLiteral("SS1,?"));
        // Clearing spares records 00 to 07 and 32. The list position equals the record number
        // here, because the records come in order without gaps.
        QCOMPARE(after.mid(0, 8), before.mid(0, 8));
        QCOMPARE(after.at(0x32), before.at(0x32));
        QCOMPARE(after.at(0x10), QStringLiteral("SS1,10,FFFFFFFF,FFFFFFFF,FFFFFFFF"));
        QCOMPARE(ask(unit, QStringLiteral("LG1,c")), QStringList());
        QCOMPARE(ask(unit, QStringLiteral("LG1,?")), QStringList{"LG1,"});
    }

    void faultsAsData_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("check");
        // This firmware has 0x36 records without a fault, so skipping one leaves 0x35, doubling
        // one gives 0x37 and a malformed one keeps 0x36.
        QTest::newRow("stop after 10") << "stats-stop-after=10" << 10 << "";
        QTest::newRow("skip 0x0A") << "stats-skip=0x0A" << 0x35 << "SS1,0A,";
        QTest::newRow("double 7") << "stats-double=7" << 0x37 << "SS1,07,";
        QTest::newRow("malformed 9") << "stats-malformed=9" << 0x36 << "SS1,09,";
    }

    void faultsAsData()
    {
        QFETCH(QString, fault);
        QFETCH(int, records);
        QFETCH(QString, check);
        BmsUnit unit(firmware(QStringLiteral("2.0.21.2")));
        UnitStatistics statistics(5);
        QList<StatisticsFault> list;
        QString error;
        QVERIFY2(StatisticsFault::parseList(fault, &list, &error), qPrintable(error));
        statistics.setFaults(list);
        statistics.install(unit);
        const QStringList replies = ask(unit, QStringLiteral("SS1,?"));
        // The malformed record still has a valid checksum, otherwise ask() would drop it and the
        // count would be one short.
        QCOMPARE(replies.size(), records);
        if (check.isEmpty())
            return;
        QStringList matching;
        for (const QString& r : replies) {
            if (r.startsWith(check))
                matching << r;
        }
        // A skipped record is absent, a doubled one comes twice with different contents, and a
        // malformed one lacks a value: a full record has four commas, this one three.
        if (fault.startsWith("stats-skip"))
            QVERIFY(matching.isEmpty());
        else if (fault.startsWith("stats-double"))
            QVERIFY(matching.size() == 2 && matching.at(0) != matching.at(1));
        else
            QCOMPARE(matching.at(0).count(','), 3);
    }

    void faultNames()
    {
        StatisticsFault fault;
        QString error;
        // The first two fail over their number: stats-skip needs one and ignore-restores takes
        // none. log-far-row is complete without a number.
        QVERIFY(!StatisticsFault::parse(QStringLiteral("stats-skip"), &fault, &error));
        QVERIFY(!StatisticsFault::parse(QStringLiteral("ignore-restores=3"), &fault, &error));
        QVERIFY(!StatisticsFault::parse(QStringLiteral("no-such-fault"), &fault, &error));
        QVERIFY(StatisticsFault::parse(QStringLiteral("log-far-row"), &fault, &error));
        QCOMPARE(fault.kind, StatisticsFault::FarLogRow);
    }
};

VOSK_TEST_MAIN(TestUnitStatistics)
#include "tst_unitstatistics.moc"
