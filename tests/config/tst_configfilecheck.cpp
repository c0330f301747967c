/*
 * Builds configuration files in memory, passes them to configfile::checkFile and compares the
 * lines it hands on, or the problems it reports, with expected ones. Every check uses the same
 * small catalogue and expects family BMS1. The refused files are table rows run one by one through
 * a single test body. The password test seals a line, sends it through the check and opens the
 * parsed result, so sealing, checking and opening must agree on one format. The tests share no
 * state and can run in any order.
 */
#include "TestSupport.h"

#include "config/ConfigFileCheck.h"
#include "config/ConfigFileCrypto.h"

// The check of a configuration file before anything is sent, and the protected password
// line: what a file may send, what refuses it, and that the password line only opens with
// its passphrase and unchanged fields.
class TestConfigFileCheck : public QObject
{
    Q_OBJECT

    // The page knows 0x0010 (1 byte), 0x0100 (2 bytes), 0x1600 (4 bytes), and 0x0C02, which
    // the connected firmware lacks.
    static configfile::Catalogue catalogue()
    {
        // Each entry pairs an identifier with whether the connected firmware has it. No width is
        // given here, so the width rows below rest on what checkFile itself knows.
        return {{0x0010, true}, {0x0100, true}, {0x1600, true}, {0x0C02, false}};
    }

    static QByteArray file(const QByteArray& body, const QByteArray& family = "BMS1")
    {
        return "BMSCFG\r\nVR1," + family + ",0000ABCD,2.0.21.0\r\n" + body;
    }

private slots:
    void goodFile()
    {
        const QByteArray bytes = file("CF2,0010,0A\r\n"
                                      "ignored line\r\n"
                                      "CF2,0100,0022\r\n"
                                      "CF2,0C02,03\r\n"     // known, not on this firmware
                                      "CF2,1600,8000000F\n" // a bare LF ends a line too
                                      "SC1,64\r\n"
                                      "PW1,1111\r\n"
                                      "PW2,\r\n"
                                      "AB\r\n");
        const configfile::CheckResult r = configfile::checkFile(bytes, catalogue(), QStringLiteral("BMS1"));
        // value(0) yields an empty problem when the list is empty, so building the message is
        // harmless when the check passes.
        QVERIFY2(r.ok(), qPrintable(r.problems.value(0).reason));
        QCOMPARE(r.lineCount, 11);
        QStringList got;
        for (const configfile::Line& l : r.lines)
            got << QStringLiteral("%1:%2%3%4").arg(l.number).arg(l.head, l.payload, l.skipped ? "-" : "");
        QCOMPARE(got, (QStringList{"3:CF2,0010,0A", "5:CF2,0100,0022", "6:CF2,0C02,03-", "7:CF2,1600,8000000F",
                                   "8:SC1,64", "9:PW1,1111", "10:PW2,"}));
        // The top bit is set, so the value must come through as unsigned 32 bits.
        QCOMPARE(r.lines.at(3).value, 0x8000000Fu);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray head = "BMSCFG\r\nVR1,BMS1,0000ABCD,2.0.21.0\r\n";
        QTest::newRow("factory defaults") << file("CF2,0010,0A\r\nFD1,\r\n") << 4 << "\"FD1\" is no configuration line";
        QTest::newRow("restart") << file("RS1,\r\n") << 3 << "\"RS1\" is no";
        QTest::newRow("CAN frame") << file("CN1,00000100,0,0,2,1205\r\n") << 3 << "\"CN1\" is no";
        QTest::newRow("date and time") << file("TD1,2026,01,01,00,00,00\r\n") << 3 << "\"TD1\" is no";
        QTest::newRow("configuration mode") << file("CM1,0\r\n") << 3 << "\"CM1\" is no";
        QTest::newRow("unknown sentence") << file("XY1,00\r\n") << 3 << "\"XY1\" is no";
        QTest::newRow("identifier not hex") << file("CF2,01G0,00\r\n") << 3 << "not four hexadecimal";
        QTest::newRow("identifier without a group")
            << file("CF2,0010,0A\r\nCF2,7f7f,01\r\n") << 4 << "parameter 7F7F is unknown";
        QTest::newRow("short value for width 1") << file("CF2,0010,A\r\n") << 3 << "exactly 2 hexadecimal";
        QTest::newRow("too short for width 2") << file("CF2,0100,FF\r\n") << 3 << "exactly 4 hexadecimal";
        // Nine digits break the general limit of eight, so the message differs from the
        // exact-width one in the rows above.
        QTest::newRow("too long for width 4") << file("CF2,1600,000000001\r\n") << 3 << "up to eight";
        QTest::newRow("non-hex value") << file("CF2,0100,00G1\r\n") << 3 << "not a hexadecimal";
        QTest::newRow("extra field") << file("CF2,0100,0001,00\r\n") << 3 << "not a hexadecimal";
        // The value is hexadecimal: 65 is 101 %, one above the limit of 64, which is 100 %.
        QTest::newRow("state of charge over 100 %") << file("SC1,65\r\n") << 3 << "up to 64";
        QTest::newRow("long line") << file("CF2,0010,0A\r\n" + QByteArray(1100, 'A') + "\r\n") << 4
                                   << "longer than 1023";
        QTest::newRow("other family") << file("CF2,0010,0A\r\n", "BMS2") << 2 << "not saved from a BMS1";
        QTest::newRow("no header") << QByteArray("VR1,BMS1,1,2\r\nBMSCFG\r\n") << 1 << "does not begin";
        QTest::newRow("one line") << QByteArray("BMSCFG\r\n") << 0 << "fewer than two lines";
        QTest::newRow("empty") << QByteArray() << 0 << "fewer than two lines";
        // The body alone is as long as the limit, so the header lines push the file over it.
        QTest::newRow("over 1 MiB") << file(QByteArray(configfile::kMaxFileBytes, '\n')) << 0 << "larger than 1 MiB";
        QTest::newRow("short new password") << file("PW2,abc\r\n") << 3 << "4 to 8";
        // Five characters are within the allowed length, so it is the comma that refuses this one.
        QTest::newRow("new password with comma") << file("PW2,ab,cd\r\n") << 3 << "4 to 8";
        // An empty PW1 is refused, while the empty PW2 in goodFile passes.
        QTest::newRow("empty login") << file("PW1,\r\n") << 3 << "no password";
        QTest::newRow("control character") << file("PW1,ab\tc\r\n") << 3 << "printable ASCII";
        QTest::newRow("two protected lines")
            << file("PWE2 1 2 600000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n"
                    "PWE2 1 2 600000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n")
            << 4 << "second protected";
        // The count is refused during the check, before any key is derived, so a file cannot make
        // the user wait for such a derivation.
        QTest::newRow("protected, endless derivation")
            << file("PWE2 1 2 2000000000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n") << 3
            << "unsupported key derivation";
        QTest::newRow("protected, short salt")
            << file("PWE2 1 2 600000 AAAAAAAA AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n") << 3 << "damaged";
        QTest::newRow("protected, level 3")
            << file("PWE2 1 3 600000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n") << 3
            << "level 1 or 2";
        QTest::newRow("protected, later version")
            << file("PWE2 2 2 600000 AAAAAAAAAAAAAAAAAAAAAA== AAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAA\r\n") << 3
            << "unknown form";
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const configfile::CheckResult r = configfile::checkFile(bytes, catalogue(), QStringLiteral("BMS1"));
        QVERIFY(!r.ok());
        QVERIFY(r.lines.isEmpty()); // a refused file hands nothing on, not even its good lines
        QVERIFY(!r.hasProtected);
        QCOMPARE(r.problems.first().line, line);
        QVERIFY2(r.problems.first().reason.contains(reason), qPrintable(r.problems.first().reason));
    }

    void everyBadLineIsNamed()
    {
        const configfile::CheckResult r =
            configfile::checkFile(file("FD1,\r\nCF2,0010,0A\r\nSC1,FF\r\n"), catalogue(), QStringLiteral("BMS1"));
        QCOMPARE(r.problems.size(), 2);
        QCOMPARE(r.problems.at(0).line, 3);
        QCOMPARE(r.problems.at(1).line, 5);
    }

    void protectedLineRoundTrip()
    {
        const QByteArray salt = configcrypto::randomBytes(configfile::kSaltBytes);
        const QByteArray nonce = configcrypto::randomBytes(configfile::kNonceBytes);
        QCOMPARE(salt.size(), 16);
        // Two random draws of 16 bytes practically never match, so equality would mean the
        // generator repeats itself.
        QVERIFY(salt != configcrypto::randomBytes(configfile::kSaltBytes));
        const int iterations = configfile::kMinIterations; // the derivation's cost is not under test
        const QByteArray key = configcrypto::deriveKey(QStringLiteral("correct horse"), salt, iterations);
        const QByteArray line = configcrypto::sealLine(QStringLiteral("s3cr3t!"), 2, key, salt, iterations, nonce);
        QVERIFY(line.startsWith("PWE2 1 2 1000 "));
        QVERIFY(!line.contains("s3cr3t"));
        QCOMPARE(line.at(3), '2'); // no comma: older readers skip the line

        const configfile::CheckResult r =
            configfile::checkFile(file(line + "\r\n"), catalogue(), QStringLiteral("BMS1"));
        QVERIFY(r.ok());
        QVERIFY(r.hasProtected);
        // The protected line is handed over in its own field, not among the lines to send.
        QVERIFY(r.lines.isEmpty());
        QCOMPARE(r.protectedLine.level, 2);
        QString password;
        QCOMPARE(configcrypto::openLine(r.protectedLine, key, &password), configcrypto::OpenResult::Ok);
        QCOMPARE(password, QStringLiteral("s3cr3t!"));

        // A wrong passphrase, and a line whose level was changed, do not open.
        const QByteArray wrongKey = configcrypto::deriveKey(QStringLiteral("correct horsf"), salt, iterations);
        QCOMPARE(configcrypto::openLine(r.protectedLine, wrongKey, &password),
                 configcrypto::OpenResult::WrongPassphrase);
        QByteArray changed = line;
        // In "PWE2 1 2 ..." index 7 is the level, after the version at index 5.
        changed[7] = '1';
        const configfile::CheckResult c =
            configfile::checkFile(file(changed + "\r\n"), catalogue(), QStringLiteral("BMS1"));
        // Level 1 is valid, so the check alone cannot notice the change. Only opening does, even
        // with the right key, and it gives the same result as a wrong passphrase.
        QVERIFY(c.ok());
        QCOMPARE(configcrypto::openLine(c.protectedLine, key, &password), configcrypto::OpenResult::WrongPassphrase);
    }
};

VOSK_TEST_MAIN(TestConfigFileCheck)
#include "tst_configfilecheck.moc"
