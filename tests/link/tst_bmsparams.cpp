/*
 * Runs the parameter side of a BmsUnit in memory, with no port and no checksums: ask() hands a CF2
 * sentence straight to the unit's handler, and the tests compare the replies that come back. def()
 * builds parameters of a chosen range or firmware span, which go into a ParamStore alone or into
 * the store of a unit. Faults and login level are set in a BmsSimConfig before the unit is built
 * from it. The data functions supply the rows for the test of the same name, and each row gets a
 * fresh store or unit, so no write or used-up fault carries over.
 */
#include "TestSupport.h"
#include "bms/BmsUnit.h"
#include "bms/ParamStore.h"

#include <QtTest>

// The simulated unit's parameter store: widths, writes, defaults, which identifiers a
// firmware offers, and the parameter faults.
class TestBmsParams : public QObject
{
    Q_OBJECT

    static QStringList ask(BmsUnit& unit, const QString& sentence)
    {
        // Splitting at the commas and dropping the first piece leaves what the handler expects:
        // "CF2,0010,?" becomes the fields "0010" and "?". An empty list means the unit gave no
        // answer.
        return unit.handler(QStringLiteral("CF2"))(unit, sentence.split(QLatin1Char(',')).mid(1));
    }

    static ParamStore::Definition def(int id, double min, double max, int offset, double step, const char* from,
                                      const char* to = "")
    {
        ParamStore::Definition d;
        d.identifier = id;
        d.minimum = min;
        d.maximum = max;
        d.offset = offset;
        d.step = step;
        d.minFirmware = QString::fromLatin1(from);
        d.maxFirmware = QString::fromLatin1(to);
        return d;
    }

private slots:
    void queriesAndWrites_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QStringList>("replies");
        QTest::newRow("one byte") << QStringList{"CF2,0010,?"} << QStringList{"CF2,0010,0A"};
        QTest::newRow("two bytes") << QStringList{"CF2,0111,?"} << QStringList{"CF2,0111,0032"};
        QTest::newRow("four bytes") << QStringList{"CF2,1E00,?"} << QStringList{"CF2,1E00,19B4FFFF"};
        // A one-byte parameter keeps the low eight bits, so 1FF is stored as FF. The query after
        // the write shows that the echo reports the stored value and not the one sent.
        QTest::newRow("a write is cut to the width and echoed")
            << QStringList{"CF2,0010,1FF", "CF2,0010,?"} << QStringList{"CF2,0010,FF", "CF2,0010,FF"};
        QTest::newRow("unknown identifier") << QStringList{"CF2,7777,?"} << QStringList{};
        // One sentence has a bad value and the other a bad identifier; neither may produce a
        // reply.
        QTest::newRow("not hex") << QStringList{"CF2,0010,XY", "CF2,00G0,?"} << QStringList{};
    }

    void queriesAndWrites()
    {
        QFETCH(QStringList, sentences);
        BmsSimConfig config;
        config.loginLevel = 1; // the unit takes writes only while logged in
        BmsUnit unit(config);
        QStringList replies;
        for (const QString& s : sentences)
            replies += ask(unit, s);
        // The replies of all sentences are joined into one list, so a sentence without an answer
        // leaves no gap, only a shorter list.
        QTEST(replies, "replies");
    }

    // The default is the raw value of the shown value nearest 0 inside the range.
    void defaultsLieInRange_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("step");
        QTest::addColumn<uint>("raw");
        // The raw value is the shown value divided by the step, less the offset. Here 2.0 is
        // nearest 0, and 2.0 / 0.01 - 200 gives 0. The suffix u is needed because QTest checks
        // each value against the column's type, uint.
        QTest::newRow("cell voltage") << 2.0 << 4.55 << 200 << 0.01 << 0u;
        QTest::newRow("display period") << 0.1 << 25.5 << 0 << 0.1 << 1u;
        // This range contains 0 itself, so 0 is the default, and 0 / 1 - (-100) gives a raw value
        // of 100.
        QTest::newRow("temperature") << -40.0 << 100.0 << -100 << 1.0 << 100u;
        QTest::newRow("positive range") << 10.0 << 20.0 << 0 << 1.0 << 10u;
    }

    void defaultsLieInRange()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, offset);
        QFETCH(double, step);
        ParamStore store;
        store.define(def(0x0042, min, max, offset, step, "2.0.0"));
        QTEST(store.value(0x0042), "raw");
    }

    // Which identifiers a firmware offers follows the program's availability test alone.
    void strictParamsFollowTheFirmware_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("answered");
        QTest::newRow("inside") << "2.0.0"
                                << ""
                                << "2.0.19_RC9" << true;
        QTest::newRow("too old") << "2.1.0"
                                 << ""
                                 << "2.0.19_RC9" << false;
        QTest::newRow("gone") << "2.0.0"
                              << "2.0.18_RC1"
                              << "2.0.19_RC9" << false;
        // A plain comparison of version numbers would not do here: 2.1.1 is higher than
        // 2.0.19_RC3, yet it lacks the parameter, while 2.1.2_RC3 in the next row has it.
        QTest::newRow("2.0 gate on the 2.1 line") << "2.0.19_RC3"
                                                  << ""
                                                  << "2.1.1" << false;
        QTest::newRow("2.0 gate on a later 2.1") << "2.0.19_RC3"
                                                 << ""
                                                 << "2.1.2_RC3" << true;
        QTest::newRow("customer build") << "2.0.0_SpecialCase10"
                                        << ""
                                        << "2.1.3_RC5_Talvmoor" << false;
    }

    void strictParamsFollowTheFirmware()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, firmware);
        BmsSimConfig config;
        config.firmware = firmware;
        QString error;
        QVERIFY(BmsFault::parseList("strict-params", &config.faults, &error));
        BmsUnit unit(config);
        // The byte arrays made by toLatin1() live until this statement ends, and def() copies
        // their text into QStrings, so no pointer outlasts its data.
        unit.params().define(def(0x0122, 0, 100, 0, 1, from.toLatin1().constData(), to.toLatin1().constData()));
        QTEST(!ask(unit, "CF2,0122,?").isEmpty(), "answered");
        // The store's list of offered identifiers and the unit's actual answers must agree,
        // whichever way the row goes.
        QCOMPARE(unit.params().offeredIdentifiers(firmware).contains(0x0122), !ask(unit, "CF2,0122,?").isEmpty());
        // Without the fault every identifier answers.
        unit.setFaults({});
        QCOMPARE(ask(unit, "CF2,0122,?"), QStringList{"CF2,0122,0000"});
    }

    void parameterFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("replies"); // to three queries of 0x0111, one of 0x0010
        QTest::newRow("silent") << "param-silent=0111" << QStringList{"CF2,0010,0A"};
        // Only one reply is lost, so three queries of 0111 bring two replies. 0010 is not named by
        // the fault and answers as usual.
        QTest::newRow("first reply lost")
            << "param-drop=0x0111" << QStringList{"CF2,0111,0032", "CF2,0111,0032", "CF2,0010,0A"};
        QTest::newRow("fourth field") << "param-extra-field=0111"
                                      << QStringList{"CF2,0111,0032,00", "CF2,0111,0032,00", "CF2,0111,0032,00",
                                                     "CF2,0010,0A"};
    }

    void parameterFaults()
    {
        QFETCH(QString, fault);
        BmsSimConfig config;
        QString error;
        QVERIFY2(BmsFault::parseList(fault, &config.faults, &error), qPrintable(error));
        // The value is read as hexadecimal with or without the 0x prefix, and toString() writes it
        // back without one.
        QCOMPARE(config.faults.at(0).value, 0x0111);
        QCOMPARE(config.faults.at(0).toString(), fault.replace("0x", ""));
        BmsUnit unit(config);
        QStringList replies;
        for (int i = 0; i < 3; ++i)
            replies += ask(unit, "CF2,0111,?");
        replies += ask(unit, "CF2,0010,?");
        QTEST(replies, "replies");
    }

    // A write's echo lost on the way (param-drop-echo) against the read's reply lost
    // (param-drop): the write is stored either way, only the first of its kind is lost.
    void writeEchoLost_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("replies"); // to: read, write 0040, read, write 0041
        // Read gives 0032, the echo of write 0040 is lost, the next read shows 0040 was stored,
        // and write 0041 is echoed again: three replies to four sentences.
        QTest::newRow("echo of the first write lost")
            << "param-drop-echo=0111" << QStringList{"CF2,0111,0032", "CF2,0111,0040", "CF2,0111,0041"};
        QTest::newRow("reply to the first read lost")
            << "param-drop=0111" << QStringList{"CF2,0111,0040", "CF2,0111,0040", "CF2,0111,0041"};
        QTest::newRow("another identifier's echo lost")
            << "param-drop-echo=0010"
            << QStringList{"CF2,0111,0032", "CF2,0111,0040", "CF2,0111,0040", "CF2,0111,0041"};
    }

    void writeEchoLost()
    {
        QFETCH(QString, fault);
        BmsSimConfig config;
        QString error;
        QVERIFY2(BmsFault::parseList(fault, &config.faults, &error), qPrintable(error));
        QCOMPARE(config.faults.at(0).toString(), fault);
        config.loginLevel = 1; // the unit takes writes only while logged in
        BmsUnit unit(config);
        QStringList replies;
        for (const char* sentence : {"CF2,0111,?", "CF2,0111,0040", "CF2,0111,?", "CF2,0111,0041"})
            replies += ask(unit, sentence);
        QTEST(replies, "replies");
    }

    // A missing value, a value that is not hexadecimal and a value given to a fault that takes
    // none must each make the whole list fail.
    void badFaultValuesAreRefused()
    {
        QList<BmsFault> faults;
        QString error;
        QVERIFY(!BmsFault::parseList("param-silent", &faults, &error));
        QVERIFY(!BmsFault::parseList("param-drop=XYZ", &faults, &error));
        QVERIFY(!BmsFault::parseList("param-drop-echo", &faults, &error));
        QVERIFY(!BmsFault::parseList("strict-params=3", &faults, &error));
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
VOSK_TEST_MAIN(TestBmsParams)
#include "tst_bmsparams.moc"
