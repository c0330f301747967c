#include "ConfigTestHelpers.h"
#include "RuleFixture.h"
#include "TestSupport.h"

#include "config/ConfigFileCheck.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// The parameter backup before a firmware update and the restore after it, against the
// simulated unit, with the settings store of the test's own temporary home.
class TestConfigBackup : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    static QStringList parameterKeys()
    {
        QSettings store;
        return store.allKeys().filter(QRegularExpression(QStringLiteral("^CF2")));
    }

    static QMap<int, uint32_t> unitValues(BmsSimulator& sim, const ConfigPage& page)
    {
        QMap<int, uint32_t> values;
        for (const ParamGroup* g : page.groups()) {
            if (ConfigPage::isGroupAvailable(g, QStringLiteral("2.0.21.0")))
                values.insert(g->identifier, sim.unit().params().value(g->identifier));
        }
        return values;
    }

    static void changeValues(BmsSimulator& sim)
    {
        sim.unit().params().setValue(0x0D03, 0x0123);
        sim.unit().params().setValue(0x0010, 0x21);
    }

    static BmsSimConfig unitConfig()
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.0");
        config.serial = QStringLiteral("F234ABCD"); // negative as a signed 32-bit number
        config.loginLevel = 2;
        return config;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The program's names key its settings store.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
    }

    void init() { QSettings().clear(); }

    void cleanup()
    {
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
    }

    void backupAndRestore_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("earlierFailures");
        QTest::addColumn<int>("last");      // the last stage-2 progress
        QTest::addColumn<bool>("keysKept"); // the "CF2" keys
        QTest::addColumn<bool>("serialKept");
        QTest::addColumn<int>("failures"); // "Restore Failures" afterwards
        QTest::addColumn<QString>("notice");
        QTest::newRow("success") << "" << 0 << 100 << false << false << 0 << "";
        QTest::newRow("unit keeps a value")
            << "keep-param=0D03" << 0 << 100 << false << false << 0
            << "The configuration was loaded back into the unit. It confirmed these parameters with other values "
               "than were stored:\nParameter 0x0D03: stored 0123, the unit reported 0000";
        QTest::newRow("unit silent") << "param-silent=0D03" << 0 << -1 << true << true << 1
                                     << "Parameter 0x0D03: stored 0123, the unit did not answer";
        QTest::newRow("third failure") << "param-silent=0D03" << 2 << -2 << true << false << 0
                                       << "This was attempt 3; the unit will not be reset for it again.";
    }

    void backupAndRestore()
    {
        QFETCH(QString, fault);
        QFETCH(int, earlierFailures);
        QFETCH(int, last);
        QFETCH(bool, keysKept);
        QFETCH(bool, serialKept);
        QFETCH(int, failures);
        QFETCH(QString, notice);
        ConfigTimingOverride timing(100);
        LinkedPage linked(unitConfig(), addRuleFixture, changeValues);
        QVERIFY(linked.waitLoaded(30000));
        ConfigPage& page = *linked.page;
        const QMap<int, uint32_t> before = unitValues(linked.sim, page);
        QSettings().setValue(QStringLiteral("CF2,7777"), 1); // left from an earlier backup

        QSignalSpy progress(&page, &ConfigPage::sigFirmwareUpdateProgress);
        bool stored = false;
        page.slotBackupConfiguration(&stored);
        QVERIFY(stored);
        QCOMPARE(progress.size(), page.groups().size());
        QCOMPARE(progress.last(), (QVariantList{100, 0}));
        QSettings store;
        QCOMPARE(store.value(QStringLiteral("Serial Number")).toInt(), qint32(0xF234ABCDu));
        QStringList expected;
        for (int id : before.keys())
            expected << QString::asprintf("CF2,%04X", unsigned(id));
        QStringList keys = parameterKeys();
        keys.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(store.value(QStringLiteral("CF2,0D03")).toUInt(), 0x0123u);
        QVERIFY(page.postUpdateRulesDue);
        if (earlierFailures)
            store.setValue(QStringLiteral("Restore Failures"), earlierFailures);
        store.sync();

        // The update: factory defaults. The handshake of this unit is not under test here, so
        // the unit answers with another serial number and the restore is started by hand.
        BmsSimConfig config = linked.sim.config();
        config.serial = QStringLiteral("00000001");
        QList<BmsFault> faults;
        QString error;
        QVERIFY(fault.isEmpty() || BmsFault::parseList(fault, &faults, &error));
        config.faults = faults;
        linked.sim.setConfig(config);
        linked.sim.unit().params().resetToDefaults();
        linked.sim.clearRecords();
        progress.clear();
        MessageBox::resetRecord();
        if (last == -2) {
            MessageBox::setNextAnswer(QMessageBox::Yes); // keep the values as a file
            FileDialog::setNextFileName(dir.filePath(QStringLiteral("kept.bcf")));
        } else if (!notice.isEmpty()) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
        }
        page.slotLoadConfigurationFromHardDrive();

        QCOMPARE(progress.first(), (QVariantList{0, 2}));
        QCOMPARE(progress.last(), (QVariantList{last, 2}));
        if (notice.isEmpty())
            QCOMPARE(MessageBox::callCount(), 0);
        else
            QVERIFY2(MessageBox::lastText().contains(notice), qPrintable(MessageBox::lastText()));
        store.sync();
        QCOMPARE(!parameterKeys().isEmpty(), keysKept);
        QCOMPARE(store.contains(QStringLiteral("Serial Number")), serialKept);
        QCOMPARE(store.value(QStringLiteral("Restore Failures"), 0).toInt(), failures);
        if (last == 100) {
            QTRY_COMPARE(linked.received(QStringLiteral("RS1,")), 1);
            QMap<int, uint32_t> wanted = before;
            if (fault.startsWith(QLatin1String("keep-param")))
                wanted[0x0D03] = 0;
            QCOMPARE(unitValues(linked.sim, page), wanted);
        } else {
            QTest::qWait(50);
            QCOMPARE(linked.received(QStringLiteral("RS1,")), 0);
        }
        if (last == -2) {
            QFile kept(dir.filePath(QStringLiteral("kept.bcf")));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            const QByteArray text = kept.readAll();
            QVERIFY(text.startsWith("BMSCFG\r\nVR1,BMS2,F234ABCD,2.0.21.0\r\n"));
            QVERIFY(text.contains("\r\nCF2,0D03,0123\r\n"));
        }
    }

    // The settings are a file anyone may edit. A key the backup does not write names no
    // parameter: the restore leaves it out, and its text never reaches the unit (a line end
    // in it would start a sentence of its own there).
    void damagedKeysAreLeftOut()
    {
        ConfigTimingOverride timing(100);
        LinkedPage linked(unitConfig(), addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        QSettings store;
        store.setValue(QStringLiteral("CF2,0D03"), 0x0123);
        for (const char* key : {"CF2x,0D03", "CF2,0d03", "CF2,+D03", "CF2\rRS1,0D03", "CF2,0D03 "})
            store.setValue(QLatin1String(key), 0x0321);
        store.setValue(QStringLiteral("Serial Number"), qint32(0xF234ABCDu));
        store.sync();
        QTest::qWait(100); // what the read sent last has reached the unit
        linked.sim.clearRecords();

        QSignalSpy progress(linked.page.get(), &ConfigPage::sigFirmwareUpdateProgress);
        linked.page->slotLoadConfigurationFromHardDrive();
        QCOMPARE(progress.last(), (QVariantList{100, 2}));
        QTRY_COMPARE(linked.received(QStringLiteral("RS1,")), 1);
        QStringList sent;
        for (const QString& s : linked.sim.receivedSentences()) {
            if (!s.startsWith(QLatin1String("VR1,")) && !s.startsWith(QLatin1String("PW1,")))
                sent << s;
        }
        QCOMPARE(sent, (QStringList{QStringLiteral("CF2,0D03,0123"), QStringLiteral("RS1,")}));
        QCOMPARE(linked.sim.unit().params().value(0x0D03), 0x0123u);
    }

    // The values kept after the last failed restore, saved as a file, load back by hand: a key
    // of a parameter this program has no group for (left by another version of it) stays out
    // of the file, which the load would refuse as a whole.
    void keptValuesLoadBack()
    {
        ConfigTimingOverride timing(100);
        LinkedPage linked(unitConfig(), addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        BmsSimConfig config = linked.sim.config();
        QString error;
        QVERIFY(BmsFault::parseList(QStringLiteral("param-silent=0D03"), &config.faults, &error));
        linked.sim.setConfig(config);
        QSettings store;
        store.setValue(QStringLiteral("CF2,0010"), 0x21);
        store.setValue(QStringLiteral("CF2,0D03"), 0x0123);
        store.setValue(QStringLiteral("CF2,0200"), 1);
        store.setValue(QStringLiteral("Serial Number"), qint32(0xF234ABCDu));
        store.setValue(QStringLiteral("Restore Failures"), 2);
        store.sync();

        const QString kept = dir.filePath(QStringLiteral("kept-by-hand.bcf"));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        FileDialog::setNextFileName(kept);
        linked.page->slotLoadConfigurationFromHardDrive();

        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        configfile::Catalogue catalogue;
        for (const ParamGroup* g : linked.page->groups())
            catalogue.insert(g->identifier, ConfigPage::isGroupAvailable(g, QStringLiteral("2.0.21.0")));
        const configfile::CheckResult check = configfile::checkFile(file.readAll(), catalogue, QStringLiteral("BMS2"));
        QVERIFY2(check.ok(), qPrintable(check.problems.value(0).reason));
        QList<int> identifiers;
        for (const configfile::Line& line : check.lines)
            identifiers << line.identifier;
        QCOMPARE(identifiers, (QList<int>{0x0010, 0x0D03}));
    }

    // Nothing is stored from a page that has not read the unit, nor over another unit's
    // backup the user keeps; the earlier keys stay as they were.
    void backupRefused()
    {
        QSettings store;
        store.setValue(QStringLiteral("Serial Number"), 0x11111111);
        store.setValue(QStringLiteral("CF2,0010"), 5);
        store.sync();

        {
            CSntcMap map;
            ConfigPage unread(&map, nullptr);
            MessageBox::setNextAnswer(QMessageBox::Ok);
            bool stored = true;
            unread.slotBackupConfiguration(&stored);
            QVERIFY(!stored);
            QCOMPARE(MessageBox::lastText(),
                     QStringLiteral("The parameters have not been read from the unit completely."));
        }

        LinkedPage linked(unitConfig(), addRuleFixture);
        QVERIFY(linked.waitLoaded(30000));
        MessageBox::setNextAnswer(QMessageBox::No);
        QVERIFY(!linked.page->backupConfigToSettings());
        QVERIFY(MessageBox::lastText().contains(QLatin1String("unit 11111111")));
        store.sync();
        QCOMPARE(store.value(QStringLiteral("Serial Number")).toInt(), 0x11111111);
        QCOMPARE(parameterKeys(), QStringList{QStringLiteral("CF2,0010")});
        QVERIFY(!linked.page->postUpdateRulesDue);

        // Answered yes, this unit's backup replaces it.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QVERIFY(linked.page->backupConfigToSettings());
        QCOMPARE(uint32_t(store.value(QStringLiteral("Serial Number")).toInt()), 0xF234ABCDu);

        // An update that does not take place drops the backup and the rules mark.
        linked.page->slotDiscardConfigurationBackup();
        store.sync();
        QVERIFY(parameterKeys().isEmpty());
        QVERIFY(!store.contains(QStringLiteral("Serial Number")));
        QVERIFY(!linked.page->postUpdateRulesDue);
    }
};

VOSK_TEST_MAIN(TestConfigBackup)
#include "tst_configbackup.moc"
