#include "ConfigTestHelpers.h"
#include "HangGuard.h"
#include "RuleFixture.h"
#include "TestSupport.h"

#include "widgets/FileDialog.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

// Configuration files against the simulated unit: a saved file loads back into a unit reset
// to factory defaults, a bad file sends nothing, and a load the unit stops answering stops
// with a message and no restart.
class TestConfigFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the unit received apart from queries and keep-alives.
    static QStringList commands(const BmsSimulator& sim)
    {
        QStringList got;
        for (const QString& s : sim.receivedSentences()) {
            if (!s.endsWith(QLatin1String(",?")))
                got << s;
        }
        return got;
    }

    // The unit's values of every identifier the page offers on this firmware.
    static QMap<int, uint32_t> unitValues(BmsSimulator& sim, const ConfigPage& page, const QString& firmware)
    {
        QMap<int, uint32_t> values;
        for (const ParamGroup* g : page.groups()) {
            if (ConfigPage::isGroupAvailable(g, firmware) && sim.unit().params().contains(g->identifier))
                values.insert(g->identifier, sim.unit().params().value(g->identifier));
        }
        return values;
    }

    static QString differences(const QMap<int, uint32_t>& got, const QMap<int, uint32_t>& wanted)
    {
        QStringList list;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            if (got.value(it.key()) != it.value())
                list << QString::asprintf("%04X: %X instead of %X", unsigned(it.key()), got.value(it.key()),
                                          it.value());
        }
        return list.join(QLatin1String(", "));
    }

    static BmsSimConfig unitConfig(int level = 2, const QString& firmware = QStringLiteral("2.0.21.0"))
    {
        BmsSimConfig config;
        config.firmware = firmware;
        config.loginLevel = level;
        return config;
    }

    // A unit whose values differ from its factory defaults in one value of each width, and
    // whose cell voltages are consistent: the rules that run after a load change nothing.
    static void changeValues(BmsSimulator& sim)
    {
        const std::pair<int, uint32_t> voltages[] = {{0x0005, 0x28}, {0x000B, 0x1E}, {0x001A, 0x14}, {0x000D, 0x0A}};
        for (const auto& v : voltages)
            sim.unit().params().setValue(v.first, v.second);
        sim.unit().params().setValue(0x0010, 0x21);
        sim.unit().params().setValue(0x0D03, 0x0123);
        sim.unit().params().setValue(0x1600, 0x40000000); // a flag no rule reads
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void cleanup()
    {
        InputDialog::clearAnswers();
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
    }

    void roundTrip()
    {
        LogCapture log;
        const QString firmware = QStringLiteral("2.0.21.0");
        LinkedPage linked(unitConfig(2, firmware), addRuleFixture, changeValues);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        const QMap<int, uint32_t> saved = unitValues(linked.sim, page, firmware);
        QCOMPARE(saved.value(0x0D03), 0x0123u);
        QCOMPARE(saved.value(0x1600), 0x40000000u);
        QTRY_COMPARE(page.loginLevel, 2);

        // Save with every extra: calibration, a state of charge of 55 %, the password.
        const QString path = dir.filePath(QStringLiteral("roundtrip.bcf"));
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        InputDialog::setNextInt(55);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        InputDialog::setNextText(QStringLiteral("pw1234"));
        InputDialog::setNextText(QStringLiteral("a long passphrase"));
        InputDialog::setNextText(QStringLiteral("a long passphrase"));
        page.slotSaveConfigPressed();
        QVERIFY(!InputDialog::hasPendingAnswer());
        QCOMPARE(FileDialog::lastFilter(), QStringLiteral("BMS Configuration File (*.bcf)"));

        const QByteArray text = readFile(path);
        QVERIFY(text.startsWith("BMSCFG\r\nVR1,BMS2,1234ABCD,2.0.21.0\r\n"));
        QCOMPARE(text.count("\n"), text.count("\r\n"));
        QVERIFY(text.endsWith("\r\n"));
        QVERIFY(!text.contains("pw1234"));
        for (const QString& line : log.texts())
            QVERIFY2(!line.contains(QLatin1String("pw1234")), qPrintable(line));
        QVERIFY(text.contains("\r\nSC1,37\r\n"));
        QVERIFY2(text.contains("\r\nPWE2 1 2 600000 "), text.right(200).constData());

        // Exactly the groups the unit offers, each at its width.
        QSet<int> inFile;
        const QRegularExpression parameter(QStringLiteral("^CF2,([0-9A-F]{4}),([0-9A-F]+)$"));
        for (const QByteArray& line : text.split('\n')) {
            const auto m = parameter.match(QString::fromLatin1(line).trimmed());
            if (!m.hasMatch())
                continue;
            const int id = m.captured(1).toInt(nullptr, 16);
            QCOMPARE(m.captured(2).size(), 2 * configparam::widthOf(id));
            inFile.insert(id);
        }
        QSet<int> offered;
        for (const ParamGroup* g : page.groups()) {
            if (ConfigPage::isGroupAvailable(g, firmware) && g->received)
                offered.insert(g->identifier);
        }
        QCOMPARE(inFile, offered);

        // Factory defaults, then the file loads everything back.
        const int connects = linked.connects;
        MessageBox::setNextAnswer(QMessageBox::Yes);
        page.slotRestoreDefaultsPressed();
        QTRY_VERIFY_WITH_TIMEOUT(linked.connects > connects, 30000);
        QVERIFY(linked.waitLoaded(30000));
        QVERIFY(unitValues(linked.sim, page, firmware) != saved);
        QTRY_COMPARE(page.loginLevel, 2);
        QCOMPARE(linked.sim.unit().params().value(0x0D03), 0u);

        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        InputDialog::setNextText(QStringLiteral("a long passphrase"));
        page.slotLoadConfigPressed();
        QCOMPARE(FileDialog::lastFilter(), QStringLiteral("BMS Configuratation File (*.bcf)"));
        QTRY_COMPARE(linked.received(QStringLiteral("RS1")), 1);
        QCOMPARE(differences(unitValues(linked.sim, page, firmware), saved), QString());
        QCOMPARE(linked.received(QStringLiteral("SC1,37")), 3);
        QCOMPARE(linked.received(QStringLiteral("PW2,pw1234")), 3);
        QCOMPARE(commands(linked.sim).last(), QStringLiteral("RS1"));
        QVERIFY(log.count(QStringLiteral("Starting configuration log")) == 1);
        for (const QString& line : log.texts())
            QVERIFY2(!line.contains(QLatin1String("pw1234")), qPrintable(line));

        // A wrong passphrase: the rest loads, the password does not go out.
        QVERIFY(linked.waitLoaded(30000));
        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        InputDialog::setNextText(QStringLiteral("a wrong passphrase"));
        MessageBox::setNextAnswer(QMessageBox::Ok);  // the passphrase is wrong
        MessageBox::setNextAnswer(QMessageBox::Yes); // load the rest
        page.slotLoadConfigPressed();
        QVERIFY(!MessageBox::hasPendingAnswer());
        QTRY_COMPARE(linked.received(QStringLiteral("RS1")), 1);
        QCOMPARE(linked.received(QStringLiteral("SC1,37")), 3);
        QVERIFY(!linked.sim.receivedSentences().join(QLatin1Char('\n')).contains(QLatin1String("PW2")));
    }

    // Each file holds one bad line: the message names it, and the unit hears nothing of the
    // file. The last row is a good file whose plain password line the user declines.
    void refusedFilesSendNothing()
    {
        LinkedPage linked(unitConfig(), addRuleFixture, changeValues);
        QVERIFY(linked.waitLoaded(30000));
        const QByteArray head = "BMSCFG\r\nVR1,BMS2,00000001,2.0.19\r\nCF2,0D03,0123\r\n";
        struct Row
        {
            const char* name;
            QByteArray bytes;
            QString shown; // part of the message; empty: the file loads
        };
        const Row rows[] = {
            {"factory defaults", head + "FD1,\r\n", "Line 4: \"FD1\" is no configuration line"},
            {"CAN frame", head + "CN1,00000100,0,0,2,1205\r\n", "Line 4: \"CN1\""},
            {"date and time", head + "TD1,2026,01,01,00,00,00\r\n", "Line 4: \"TD1\""},
            {"unknown sentence", head + "XY1,00\r\n", "Line 4: \"XY1\""},
            {"short value", head + "CF2,0100,FF\r\n", "Line 4: parameter 0100 takes exactly 4"},
            {"non-hex value", head + "CF2,0D03,01Z3\r\n", "Line 4: the parameter value is not"},
            {"identifier without a group", head + "CF2,7F7F,01\r\nSC1,32\r\n", "Line 4: parameter 7F7F is unknown"},
            {"state of charge 101 %", head + "SC1,65\r\n", "Line 4: the state of charge"},
            {"1100 characters", head + "CF2,0D03," + QByteArray(1091, '0') + "\r\n", "Line 4: the line is longer"},
            {"other family", "BMSCFG\r\nVR1,BMS1,00000001,2.0.19\r\nCF2,0D03,0123\r\n",
             "Line 2: the file was not saved from a BMS2 unit"},
            {"one line", "BMSCFG\r\n", "fewer than two lines"},
            {"plain password declined", head + "PW2,1234\r\n", QString()},
        };
        for (const Row& row : rows) {
            const QString path = writeFile(QStringLiteral("bad.bcf"), row.bytes);
            QVERIFY(!path.isEmpty());
            QVERIFY(linked.waitLoaded(30000));
            linked.sim.clearRecords();
            MessageBox::resetRecord();
            FileDialog::setNextFileName(path);
            if (row.shown.isEmpty())
                MessageBox::setNextAnswer(QMessageBox::No);
            else
                MessageBox::setNextAnswer(QMessageBox::Ok);
            linked.page->slotLoadConfigPressed();
            QTest::qWait(50);
            if (row.shown.isEmpty()) {
                QCOMPARE(MessageBox::lastText(),
                         QStringLiteral("This file sets the unit password.\nSend its password line?"));
                // The file's line, then what the rules write, then the restart.
                QTRY_VERIFY(commands(linked.sim).contains(QStringLiteral("RS1")));
                const QStringList got = commands(linked.sim);
                QCOMPARE(got.first(), QStringLiteral("CF2,0D03,0123"));
                QCOMPARE(got.last(), QStringLiteral("RS1"));
                QVERIFY(!got.join(QLatin1Char(' ')).contains(QLatin1String("PW2")));
                continue;
            }
            QVERIFY2(MessageBox::lastText().startsWith(QLatin1String("Bad configuration file format!")), row.name);
            QVERIFY2(MessageBox::lastText().contains(row.shown), qPrintable(MessageBox::lastText()));
            QVERIFY2(commands(linked.sim).isEmpty(), qPrintable(commands(linked.sim).join(QLatin1Char(' '))));
        }
    }

    // The unit stops answering at line 3: the load stops there with a message, no restart.
    // A unit that keeps its own value confirms the line, and the end notice names it.
    void unitFaults()
    {
        ConfigTimingOverride timing(100);
        LinkedPage linked(unitConfig(), addRuleFixture, changeValues);
        QVERIFY(linked.waitLoaded(30000));
        const QString path = writeFile(QStringLiteral("faults.bcf"), "BMSCFG\r\nVR1,BMS2,00000001,2.0.21.0\r\n"
                                                                     "CF2,0D03,0321\r\nCF2,0D00,0456\r\n");

        BmsSimConfig config = linked.sim.config();
        config.faults = {BmsFault{BmsFault::ParamSilent, 0x0D03}};
        linked.sim.setConfig(config);
        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        linked.page->slotLoadConfigPressed();
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Loading stopped at line 3: the unit did not confirm parameter 0x0D03. The lines "
                                "before it are in the unit; it was not restarted."));
        QCOMPARE(linked.received(QStringLiteral("CF2,0D03,0321")), 3);
        QCOMPARE(linked.received(QStringLiteral("CF2,0D00,0456")), 0);
        QVERIFY(!commands(linked.sim).contains(QStringLiteral("RS1")));

        config.faults = {BmsFault{BmsFault::KeepParam, 0x0D03}};
        linked.sim.setConfig(config);
        QVERIFY(linked.waitLoaded(30000));
        const uint32_t kept = linked.sim.unit().params().value(0x0D03);
        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        linked.page->slotLoadConfigPressed();
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("The unit confirmed these parameters with other values than the file holds:\n"
                                "Parameter 0x0D03: file 0321, unit %1")
                     .arg(QString::asprintf("%04X", unsigned(kept))));
        QTRY_COMPARE(linked.received(QStringLiteral("RS1")), 1);
        QVERIFY(linked.received(QStringLiteral("CF2,0D00,0456")) >= 1); // the load went on
    }

    // The unit restarts after a load and comes back logged out. A unit that keeps the link
    // is read again once, login state and parameters, when its start-up banner comes (after
    // the bootloader's prompt, as bms-sim restarts by default, or after a deaf second); one
    // that says nothing after "RS1" when the wait for the banner runs out. A unit that drops
    // the link is read by the reconnection alone.
    void restartAfterLoadIsRead_data()
    {
        QTest::addColumn<int>("bootPromptMs");
        QTest::addColumn<int>("restartMs");
        QTest::addColumn<QString>("faults");
        QTest::addColumn<bool>("dropsLink");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("prompt, then banner") << 1000 << 0 << QString() << false << 0;
        QTest::newRow("deaf, then banner") << 0 << 1000 << QString() << false << 0;
        QTest::newRow("no banner") << 0 << 0 << QStringLiteral("no-answer=RS1") << false << 2;
        QTest::newRow("link dropped") << 0 << 2500 << QString() << true << 0;
    }

    void restartAfterLoadIsRead()
    {
        QFETCH(int, bootPromptMs);
        QFETCH(int, restartMs);
        QFETCH(QString, faults);
        QFETCH(bool, dropsLink);
        QFETCH(int, levelAfter);
        ConfigTiming timing;
        timing.restartBannerLimitMs = 3000;
        ConfigTiming::overrideForTests(timing);
        const auto restore = qScopeGuard([] { ConfigTiming::restoreDefaults(); });
        LinkTiming link = LinkedPage::fastLink();
        if (dropsLink) {
            link.keepAliveIntervalMs = 200;
            link.keepAliveLossMs = 800;
        }
        BmsSimConfig config = unitConfig();
        config.bootPromptMs = bootPromptMs;
        config.restartMs = restartMs;
        QString error;
        QVERIFY2(BmsFault::parseList(faults, &config.faults, &error), qPrintable(error));
        LinkedPage linked(config, addRuleFixture, changeValues, link);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        QTRY_COMPARE(page.loginLevel, 2);
        const QString path = writeFile(QStringLiteral("restart.bcf"), "BMSCFG\r\nVR1,BMS2,00000001,2.0.21.0\r\n"
                                                                      "CF2,0D03,0321\r\n");
        const int connects = linked.connects;
        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        page.slotLoadConfigPressed();
        QTRY_COMPARE(linked.received(QStringLiteral("RS1")), 1);
        // What the unit heard after the restart.
        const auto afterRestart = [&linked](const QString& sentence) {
            const QStringList got = linked.sim.receivedSentences();
            return got.mid(got.indexOf(QStringLiteral("RS1")) + 1).count(sentence);
        };

        // The read asks the login state before and after the parameters.
        const QString loginQuery = QStringLiteral("PW1,?");
        QTRY_VERIFY_WITH_TIMEOUT(afterRestart(loginQuery) >= 2, 30000);
        QVERIFY(linked.waitLoaded(30000));
        QTRY_COMPARE(page.loginLevel, levelAfter);
        QCOMPARE(page.loadButton->isEnabled(), levelAfter > 0);
        QCOMPARE(page.group(0x0D03)->rawValue, 0x0321u);
        // Past the wait for the banner: no second read came.
        QTest::qWait(timing.restartBannerLimitMs + 500);
        QCOMPARE(afterRestart(QStringLiteral("CF2,0D03,?")), 1);
        QCOMPARE(afterRestart(loginQuery), 2);
        QCOMPARE(linked.connects - connects, dropsLink ? 1 : 0);
    }

    // From 2.0.21.0 a load below level 2 runs in configuration mode; at level 2 it does not.
    // A FIFO chosen as the file is not opened: opening it would hold the window until some
    // writer came.
    void fifoIsNotOpened()
    {
        const QString fifo = dir.filePath(QStringLiteral("config.bcf"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        CSntcMap map;
        ConfigPage page(&map, nullptr, nullptr);
        MessageBox::resetRecord();
        FileDialog::setNextFileName(fifo);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        {
            HangGuard guard("loading a configuration file", std::chrono::seconds(20));
            page.slotLoadConfigPressed();
        }
        QCOMPARE(MessageBox::callCount(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Could not open the file!"));
    }

    void configurationModeFrame_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("framed");
        QTest::newRow("level 1") << 1 << true;
        QTest::newRow("level 2") << 2 << false;
    }

    void configurationModeFrame()
    {
        QFETCH(int, level);
        QFETCH(bool, framed);
        LinkTiming fast = LinkedPage::fastLink();
        fast.configModeTries = 1;
        fast.configModeSettleMs = 10;
        fast.configModeEnterWaitMs = 50;
        fast.configModeLeaveWaitMs = 50;
        // The worker reads the timings from its start: they are set before it runs.
        LinkedPage linked(unitConfig(level), addRuleFixture, changeValues, fast);
        QVERIFY(linked.waitLoaded(30000));
        QTRY_COMPARE(linked.page->loginLevel, level);
        const QString path = writeFile(QStringLiteral("frame.bcf"), "BMSCFG\r\nVR1,BMS2,00000001,2.0.21.0\r\n"
                                                                    "CF2,0D03,0123\r\n");
        linked.sim.clearRecords();
        FileDialog::setNextFileName(path);
        linked.page->slotLoadConfigPressed();
        QTRY_VERIFY(commands(linked.sim).contains(QStringLiteral("RS1")));
        const QStringList got = commands(linked.sim);
        // The file's line and what the rules write after it, framed or not, then the restart.
        QVERIFY(got.size() >= 2);
        QCOMPARE(got.last(), QStringLiteral("RS1"));
        if (framed) {
            QCOMPARE(got.mid(0, 2), (QStringList{"CM1,1", "CF2,0D03,0123"}));
            QCOMPARE(got.at(got.size() - 2), QStringLiteral("CM1,0"));
            QCOMPARE(got.filter(QStringLiteral("CM1")).size(), 2);
        } else {
            QCOMPARE(got.first(), QStringLiteral("CF2,0D03,0123"));
            QVERIFY(got.filter(QStringLiteral("CM1")).isEmpty());
        }
    }
};

VOSK_TEST_MAIN(TestConfigFiles)
#include "tst_configfiles.moc"
