/*
 * Runs the main dialog against a simulated unit and checks which statistics end up in the settings
 * stores and which restore commands reach the unit. An export reads the unit's records and saves
 * each as a settings key; an import compares such a set with the unit and sends only the
 * differences. Automatic runs use the application's default QSettings, manual ones a store of
 * their own. A test calls connectUnit first, since dialog, unit and statistics are empty until
 * then, and counts commands from a position noted just before the action. Message box answers are
 * queued before the call that will ask.
 */
#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/UnitStatistics.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "statistics/StatisticsPage.h"
#include "statistics/StatisticsStore.h"
#include "statistics/StatisticsTiming.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <memory>

Q_DECLARE_METATYPE(QList<StatisticsFault>)

namespace {

// The caller owns the returned object. Tests wrap it in a unique_ptr, often just for one
// expression, so that no second instance stays open on the store.
QSettings* manualStore()
{
    return new QSettings(QStringLiteral("Korvaliteron"),
                         QStringLiteral("Vosk BMS Control Panel\\Manually Exported Statistics"));
}

// Picks the record keys out of a store that also holds the marker, the serial and unrelated
// settings. The prefix "SS" covers both record sets and does not match "Statistics", as the
// comparison is case-sensitive. Sorting lets the lists of two stores be compared directly.
QStringList recordKeys(const QSettings& store, const char* prefix)
{
    QStringList keys;
    for (const QString& key : store.allKeys()) {
        if (key.startsWith(QLatin1String(prefix)))
            keys << key;
    }
    keys.sort();
    return keys;
}

// A misspelt fault aborts the run, because a test that silently ran without its fault would check
// nothing.
QList<StatisticsFault> faults(const QString& text)
{
    QList<StatisticsFault> list;
    QString error;
    if (!StatisticsFault::parseList(text, &list, &error))
        qFatal("bad fault list %s: %s", qPrintable(text), qPrintable(error));
    return list;
}

} // namespace

// The export and import of statistics between the panel and the simulated unit, end to end:
// the main dialog's capture, the reads, the settings stores and what reaches the unit.
class TestStatisticsExport : public QObject
{
    Q_OBJECT

    testsupport::ShellWithUnit shell;
    std::unique_ptr<UnitStatistics> statistics;
    // These two refer to the pointers inside shell, so they follow each start and stop. They must
    // stay declared after it, as members are initialised in declaration order.
    std::unique_ptr<Torvane>& dialog = shell.dialog;
    std::unique_ptr<BmsSimulator>& unit = shell.unit;

    StatisticsPage* page() const { return dialog->statisticsPage; }

    // Starts dialog and simulator with a fresh set of statistics. The faults are set before the
    // start, so they already apply to the first read; a test that needs a good export first sets
    // them later through statistics.
    void connectUnit(const QString& firmware, const QString& faultList = QString(),
                     const QString& serial = QStringLiteral("1234ABCD"))
    {
        BmsSimConfig config;
        config.firmware = firmware;
        config.serial = serial;
        statistics = std::make_unique<UnitStatistics>(20);
        statistics->setFrozen(true);
        statistics->setFaults(faults(faultList));
        QVERIFY(shell.start(config, [this](BmsSimulator& sim) { statistics->install(sim.unit()); }));
    }

    // Takes the number of commands received before the action, so traffic from connecting or from
    // an earlier export is not counted.
    QStringList sentSince(int from, const char* prefix) const { return shell.receivedSince(from, prefix); }

    // A manual export of the connected unit, checked to have worked.
    void exportManually() { QVERIFY(page()->exportStatistics(false)); }

    // Does what the caller of an automatic import has to do: enter config mode before it and leave
    // it afterwards. The result is kept in a variable so that the mode is also left after a failed
    // import. Tests of the manual import call the dialog's slot without this bracket.
    bool importAutomatically()
    {
        Communicator* link = dialog->communicator;
        if (!link->enterConfigMode())
            return false;
        const bool ok = page()->importStatistics(true);
        link->leaveConfigMode();
        return ok;
    }

private slots:
    void initTestCase()
    {
        testsupport::useProgramNames();
        // Shortened waits keep the failure cases quick: three unanswered reads take 3 x 400 ms =
        // 1.2 s. The overrides are global and last until cleanupTestCase.
        LinkTiming fast = testsupport::fastShellLink(1600);
        fast.configModeSettleMs = 50;
        fast.configModeEnterWaitMs = 500;
        fast.configModeLeaveWaitMs = 100;
        LinkTiming::overrideForTests(fast);
        StatisticsTiming quick;
        quick.readWaitMs = 400;
        quick.sendPauseMs = 2;
        quick.queryIntervalMs = 100;
        StatisticsTiming::overrideForTests(quick);
    }

    void cleanupTestCase()
    {
        LinkTiming::restoreDefaults();
        StatisticsTiming::restoreDefaults();
    }

    // Runs before every data row. Settings outlive a test and even the process, so both stores are
    // emptied here and not only after a test that ended well.
    void init()
    {
        QSettings().clear();
        std::unique_ptr<QSettings>(manualStore())->clear();
        MessageBox::clearAnswers();
        MessageBox::resetRecord();
    }

    // The result of stop is checked last because a failing QVERIFY returns at once and would skip
    // the rest. The statistics go after the shell, since the simulated unit was set up from them.
    void cleanup()
    {
        const bool ended = shell.stop();
        MessageBox::clearAnswers();
        statistics.reset();
        QVERIFY(ended);
    }

    void exports_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("faultList");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("ss1Keys");
        QTest::addColumn<int>("ss2Keys");
        QTest::newRow("manual, 2.0.21.2") << "2.0.21.2" << false << "" << true << 54 << 8;
        QTest::newRow("automatic leaves out 0x12 and 0x1E") << "2.0.21.2" << true << "" << true << 52 << 8;
        QTest::newRow("manual, 2.0.20_RC1") << "2.0.20_RC1" << false << "" << true << 53 << 8;
        QTest::newRow("no SS2 before 2.0.20_RC1") << "2.0.19_RC9" << false << "" << true << 50 << 0;
        QTest::newRow("a doubled index is one key") << "2.0.21.2" << false << "stats-double=7" << true << 54 << 8;
        // In the failing rows the two key counts are placeholders: exports() returns before it
        // reads them.
        QTest::newRow("silent unit") << "2.0.21.2" << false << "stats-stop-after=0" << false << 0 << 0;
        QTest::newRow("unit stops half way") << "2.0.21.2" << true << "stats-stop-after=30" << false << 0 << 0;
        QTest::newRow("one index never sent") << "2.0.21.2" << false << "stats-skip=5" << false << 0 << 0;
        QTest::newRow("a malformed record") << "2.0.21.2" << false << "stats-malformed=9" << false << 0 << 0;
    }

    void exports()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, automatic);
        QFETCH(QString, faultList);
        QFETCH(bool, ok);
        QFETCH(int, ss1Keys);
        QFETCH(int, ss2Keys);
        // An earlier export in the store: a failed export must leave it as it was.
        std::unique_ptr<QSettings> store(automatic ? new QSettings : manualStore());
        store->setValue("Statistics", 0);
        // An outdated value for index 0. If a successful export left it in place, the store would
        // hold 55 SS1 keys instead of 54.
        store->setValue("SS1,00,00000001,FFFFFFFF,FFFFFFFF", 0);
        // A setting unrelated to statistics, which must survive the export. In the automatic case
        // it shares the store with the records.
        store->setValue("language", "de");
        store->sync();
        const QStringList before = store->allKeys();

        connectUnit(firmware, faultList);
        const int from = unit->received().size();
        const qint64 start = BmsSimulator::nowMs();
        // Queued for the automatic case too, where it must remain unused.
        if (!ok)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        QCOMPARE(page()->exportStatistics(automatic), ok);
        // The flags must be back at zero after a failure as well as after a success.
        QCOMPARE(page()->exportFlags, uint8_t(0));
        // Brings this object up to date with what the page saved through its own settings object.
        store->sync();
        if (!ok) {
            QCOMPARE(store->allKeys(), before);
            // Three queries, each given its full wait.
            QCOMPARE(sentSince(from, "SS1,?").size(), 3);
            // With a wait of 400 ms the run must last at least 3 x 400 - 30 = 1170 ms; the 30 ms
            // allow for timers that fire slightly early.
            QVERIFY(BmsSimulator::nowMs() - start >= 3 * StatisticsTiming::current().readWaitMs - 30);
            if (automatic) {
                QVERIFY(MessageBox::hasPendingAnswer()); // the update that asked says it itself
            } else {
                // The older export is still offered for import: the failure must be said.
                QCOMPARE(MessageBox::lastKind(), MessageBox::Kind::Critical);
                QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Critical!"));
                QCOMPARE(MessageBox::lastText(),
                         QStringLiteral("The statistic values could not be saved in\n%1.").arg(store->fileName()));
            }
            return;
        }
        const QStringList ss1 = recordKeys(*store, "SS1");
        QCOMPARE(ss1.size(), ss1Keys);
        QCOMPARE(recordKeys(*store, "SS2").size(), ss2Keys);
        QCOMPARE(store->value("language").toString(), QStringLiteral("de"));
        QVERIFY(store->contains("Statistics"));
        QCOMPARE(store->value("Exported Statistics Serial").toString(), QStringLiteral("1234ABCD"));
        // Every record as the unit keeps it, one key per index.
        for (const QString& record : statistics->records(1, firmware)) {
            const bool leftOut = automatic && (record.startsWith("SS1,12,") || record.startsWith("SS1,1E,"));
            // With a fault active the unit's answers may differ from its kept records, so only the
            // counts and the index check apply then.
            if (faultList.isEmpty())
                QCOMPARE(ss1.contains(record), !leftOut);
        }
        QStringList indices;
        for (const QString& key : ss1)
            indices << key.left(6);
        indices.removeDuplicates();
        QCOMPARE(indices.size(), ss1.size());
    }

    // Without a connected unit the export is refused and the manual store stays empty. The fixture
    // is not started, so the test creates a dialog of its own.
    void refusedWithoutAUsableUnit()
    {
        QVERIFY(!dialog);
        // Hides the fixture member of the same name for the rest of this function.
        Torvane shell; // no unit on any port
        QVERIFY(!shell.statisticsPage->exportStatistics(false));
        QVERIFY(std::unique_ptr<QSettings>(manualStore())->allKeys().isEmpty());
        CommunicatorSelector::instance().selectCommunicator(CommunicatorSelector::Dummy);
        // The dialog is destroyed at the end of the function, so the switch to the dummy
        // communicator is given time to finish first.
        QTRY_VERIFY_WITH_TIMEOUT(CommunicatorSelector::instance().selectionAllowed.load(), 5000);
    }

    void importOfEqualSetsSendsNothing()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        exportManually();
        const int from = unit->received().size();
        dialog->slotImportStatistics();
        QVERIFY(!dialog->importStatisticsAction->isEnabled());
        QCOMPARE(sentSince(from, "SR"), QStringList());
        // One query is enough: the unit's set is read once, found equal, and no second read
        // follows as there is nothing to verify.
        QCOMPARE(sentSince(from, "SS1,?").size(), 1);
        std::unique_ptr<QSettings> store(manualStore());
        // The import counts as done even with nothing to send, so the saved set is used up and the
        // menu entry disabled.
        QVERIFY(store->allKeys().isEmpty());
        QCOMPARE(MessageBox::callCount(), 0);
    }

    void importRestoresWhatDiffersMaskFirst()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        exportManually();
        // Taken before the changes below, these are the values in the saved set and hence the ones
        // the import must bring back.
        const QString mask = statistics->record(1, 0x32);
        const QString three = statistics->record(1, 3);
        const QString ss2 = statistics->record(2, 5);
        statistics->setRecord(1, 3, 1, 2, 3);
        statistics->setRecord(1, 0x32, 0, 0xFFFFFFFF, 0xFFFFFFFF);
        statistics->setRecord(2, 5, 7, 7, 7);
        const int from = unit->received().size();
        dialog->slotImportStatistics();
        // A restore command is the record with SR in place of SS: mid(3) cuts "SS1" off
        // "SS1,03,..." and "SR1" goes in front. Record 0x32 comes first despite its higher index,
        // then the rest of SS1, then SS2.
        QCOMPARE(sentSince(from, "SR"), (QStringList{"SR1" + mask.mid(3), "SR1" + three.mid(3), "SR2" + ss2.mid(3)}));
        QCOMPARE(statistics->record(1, 3), three);
        QCOMPARE(statistics->record(1, 0x32), mask);
        QCOMPARE(statistics->record(2, 5), ss2);
        // The saved set is removed only after a successful import; the next test shows that a
        // failed one keeps it.
        QVERIFY(std::unique_ptr<QSettings>(manualStore())->allKeys().isEmpty());
    }

    // A unit that ignores the restores: one resend, then the failure path; the saved set
    // stays where it was.
    void importIntoAUnitThatIgnoresIt()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        exportManually();
        std::unique_ptr<QSettings> store(manualStore());
        const QStringList saved = store->allKeys();
        statistics->setRecord(1, 3, 1, 2, 3);
        // Set only after the export, which needs a unit that works normally.
        statistics->setFaults(faults("ignore-restores"));
        const int from = unit->received().size();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->slotImportStatistics();
        // The first attempt and one resend. A further retry would make it three.
        QCOMPARE(sentSince(from, "SR1,03,").size(), 2);
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Critical!"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Importing saved statistic values failed.\nPlease try again."));
        store->sync();
        QCOMPARE(store->allKeys(), saved);
    }

    void automaticImportClearsOnlyWhatTheSavedSetLacks()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        // A set exported from this unit while it ran 2.0.19_RC9: records 0 to 0x31, without
        // 0x12 and 0x1E; record 4 has changed since.
        QSettings own;
        for (const QString& record : statistics->records(1, QStringLiteral("2.0.19_RC9"))) {
            if (!record.startsWith("SS1,12,") && !record.startsWith("SS1,1E,"))
                own.setValue(record, 0);
        }
        const QString four = statistics->record(1, 4);
        own.setValue("Statistics", 0);
        // Written in lower case while the unit reports 1234ABCD: the serial comparison must ignore
        // case.
        own.setValue("Exported Statistics Serial", "1234abcd");
        own.sync();
        statistics->setRecord(1, 4, 9, 9, 9);
        const int from = unit->received().size();
        QVERIFY(importAutomatically());
        // Record 4 is restored because it differs, and 0x32 to 0x35, absent from the old
        // firmware's set, are cleared with "c". Records 0x12 and 0x1E are absent too but must not
        // be cleared, since an automatic export leaves them out on purpose. No SR2 command appears
        // either, although the set has no SS2 records.
        QCOMPARE(sentSince(from, "SR"),
                 (QStringList{"SR1" + four.mid(3), "SR1,32,c", "SR1,33,c", "SR1,34,c", "SR1,35,c"}));
        own.sync();
        QVERIFY(recordKeys(own, "SS").isEmpty());
        QVERIFY(!own.contains("Statistics"));
    }

    void automaticImportOfAnotherUnitsExport()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        QSettings own;
        own.setValue("Statistics", 0);
        // Differs from the serial 1234ABCD of the connected unit.
        own.setValue("Exported Statistics Serial", "DEADBEEF");
        own.setValue("SS1,03,00000001,00000002,00000003", 0);
        own.sync();
        const int from = unit->received().size();
        // A foreign set is no failure: the import reports success without even reading the unit's
        // records, and the set stays in the store for the unit it belongs to.
        QVERIFY(importAutomatically());
        QCOMPARE(sentSince(from, "SR"), QStringList());
        QCOMPARE(sentSince(from, "SS1,?"), QStringList());
        own.sync();
        QVERIFY(own.contains("Statistics"));
        QVERIFY(own.contains("SS1,03,00000001,00000002,00000003"));
    }

    // A failed automatic import hands its set to the manual store and points to the menu.
    void automaticImportFromASilentUnit()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        QVERIFY(page()->exportStatistics(true));
        QSettings own;
        const QStringList saved = recordKeys(own, "SS");
        statistics->setFaults(faults("stats-stop-after=0"));
        // Disabled first, so that finding it enabled below can only be the work of the failed
        // import.
        dialog->importStatisticsAction->setEnabled(false);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!importAutomatically());
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Importing saved statistic values failed.\nPlease try again "
                                                        "manually from the\n\"Options\" menu."));
        QVERIFY(dialog->importStatisticsAction->isEnabled());
        std::unique_ptr<QSettings> manual(manualStore());
        // The set has moved, not been copied: the manual store holds the same records and the
        // automatic store has neither records nor marker left.
        QCOMPARE(recordKeys(*manual, "SS"), saved);
        QVERIFY(manual->contains("Statistics"));
        own.sync();
        QVERIFY(recordKeys(own, "SS").isEmpty());
        QVERIFY(!own.contains("Statistics"));
    }

    void damagedStoresSendNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The contents are raw INI text, in which QSettings writes a comma inside a key as %2C;
        // SS1%2C03%2C1%2C2%2C3 reads as SS1,03,1,2,3. The unclosed section header is what makes
        // the file unparsable.
        QTest::newRow("format error") << QByteArray("[General]\nStatistics=0\nSS1%2C03%2C1%2C2%2C3=0\n[broken\n");
        QTest::newRow("format error before the marker")
            << QByteArray("[broken\n[General]\nStatistics=0\nSS1%2C03%2C1%2C2%2C3=0\n");
        // Only two values follow the index where a record has three.
        QTest::newRow("bad key") << QByteArray("[General]\nStatistics=0\nSS1%2C03%2C1%2C2=0\n");
        // Index 03 appears with two different last values, so it cannot be told which one to
        // restore.
        QTest::newRow("index twice") << QByteArray(
            "[General]\nStatistics=0\nSS1%2C03%2C1%2C2%2C3=0\nSS1%2C03%2C1%2C2%2C4=0\n");
        QTest::newRow("marker without records") << QByteArray("[General]\nStatistics=0\n");
    }

    void damagedStoresSendNothing()
    {
        QFETCH(QByteArray, content);
        connectUnit(QStringLiteral("2.0.21.2"));
        // The temporary settings object is gone before the file is written, so it cannot write its
        // own state over the test content.
        const QString path = std::unique_ptr<QSettings>(manualStore())->fileName();
        {
            // The inner scope closes the file, which flushes it to disk before the import reads
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const int from = unit->received().size();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->slotImportStatistics();
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Critical!"));
        QVERIFY2(MessageBox::lastText().contains(path), qPrintable(MessageBox::lastText()));
        QCOMPARE(sentSince(from, "SR"), QStringList());
        QCOMPARE(sentSince(from, "SS1,?"), QStringList());
        QCOMPARE(sentSince(from, "CM1"), QStringList()); // the unit never left normal operation
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, since even a rewrite by QSettings with the same meaning would
        // change the damaged file.
        QCOMPARE(file.readAll(), content);
    }

    // A manual-export store that cannot be parsed is not written over: the user is told
    // which file it is, and it stays as it was.
    void manualExportIntoADamagedStore()
    {
        connectUnit(QStringLiteral("2.0.21.2"));
        const QString path = std::unique_ptr<QSettings>(manualStore())->fileName();
        const QByteArray content("[General]\nStatistics=0\nSS1%2C03%2C1%2C2%2C3=0\n[broken\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Disabled first, to show that a failed export does not offer anything for import.
        dialog->importStatisticsAction->setEnabled(false);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->slotExportStatistics();
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Critical!"));
        QVERIFY2(MessageBox::lastText().contains(path), qPrintable(MessageBox::lastText()));
        QVERIFY(!dialog->importStatisticsAction->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // While a read waits for the unit, a second one is refused.
    void oneReadAtATime()
    {
        connectUnit(QStringLiteral("2.0.21.2"), QStringLiteral("stats-stop-after=0"));
        // Starts as true so that the test fails if the timer never fires during the read.
        bool second = true;
        int refusals = 0;
        // At 50 ms the first export is still within the 400 ms wait of its first query, and its
        // waiting lets the timer run.
        QTimer::singleShot(50, page(), [&] {
            // The import is tried only if the export returned false, so second stays false only
            // when both were refused.
            second = page()->exportStatistics(true) || page()->importStatistics(false);
            // Also shows that the refused calls did not end the read already in progress.
            refusals = page()->isReadRunning() ? 1 : 0;
        });
        // The unit sends no record, so the manual export fails and says so.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!page()->exportStatistics(false));
        QVERIFY(!MessageBox::hasPendingAnswer());
        QCOMPARE(MessageBox::lastTitle(), QStringLiteral("Critical!"));
        QVERIFY(!second);
        QCOMPARE(refusals, 1);
        // A failed read must release the lock too, or no later export or import could start.
        QVERIFY(!page()->isReadRunning());
    }
};

VOSK_TEST_MAIN(TestStatisticsExport)
#include "tst_statisticsexport.moc"
