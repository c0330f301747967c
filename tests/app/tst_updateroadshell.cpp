#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/Startup.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/UnitStatistics.h"
#include "config/ConfigPage.h"
#include "config/ConfigTiming.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "statistics/StatisticsTiming.h"
#include "update/UpdatePage.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

// One record of a control-unit firmware file: 2-byte big-endian length, then the data.
QByteArray record(const QByteArray& data)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(data.size() >> 8));
    bytes.append(static_cast<char>(data.size() & 0xFF));
    return bytes + data;
}

QStringList backupKeys()
{
    QSettings store;
    QStringList keys;
    for (const QString& key : store.allKeys()) {
        if (key.startsWith(QLatin1String("CF2")) || key == QLatin1String("Serial Number"))
            keys << key;
    }
    return keys;
}

// Parameters the test sets away from the unit's factory defaults; the update must bring them
// back after the factory reset.
const QList<QPair<int, uint32_t>> kChangedParams{{0x0010, 0x21}, {0x0D03, 0x0123}};
constexpr int kLostRecord = 0x05;

} // namespace

// The road of a control-unit firmware update through the main dialog as the user starts it:
// the statistics export and the parameter backup into the settings, the unit restarted into
// its bootloader and sent the records, the new firmware connecting, the factory reset, and
// the parameters and statistics written back.
class TestUpdateRoadShell : public QObject
{
    Q_OBJECT

    testsupport::ShellWithUnit shell;
    std::unique_ptr<UnitStatistics> statistics;
    QTemporaryDir dir;

    // A unit of the BMS2 family whose serial number is negative as a signed 32-bit number,
    // logged in at level 1 without a password, that restarts into its bootloader on the
    // panel's answer and runs 2.0.20 after the records.
    bool connectUnit(bool withStatistics)
    {
        BmsSimConfig config;
        config.serial = QStringLiteral("F234ABCD");
        config.firmware = QStringLiteral("2.0.19_RC13");
        config.passwords = QStringList{QString()};
        config.bootPromptMs = 200;
        config.firmwareAfter = QStringLiteral("2.0.20");
        statistics = std::make_unique<UnitStatistics>(20);
        statistics->setFrozen(true);
        const bool started = shell.start(config, [this, withStatistics](BmsSimulator& sim) {
            if (withStatistics)
                statistics->install(sim.unit());
            for (const auto& changed : kChangedParams)
                sim.unit().params().setValue(changed.first, changed.second);
        });
        return started &&
               shell.waitWhileUnitMoves([this] { return page()->isLoggedIn() && configPage()->parametersLoaded; });
    }

    UpdatePage* page() const { return shell.dialog->updatePage; }
    ConfigPage* configPage() const { return shell.dialog->configPage; }

    // A firmware file of version 2.0.20 for the unit; *image receives the records it carries.
    QString firmwareFile(QByteArray* image)
    {
        QByteArray head = record("BMS2") + record("2.0.20") + record(QByteArray::fromHex("F234ABCD"));
        image->clear();
        for (int r = 0; r < 6; ++r) {
            QByteArray data;
            for (int i = 0; i < 40 + r; ++i)
                data.append(static_cast<char>((r * 29 + i * 5) & 0xFF));
            *image += record(data);
        }
        const QString path = dir.filePath(QStringLiteral("fw.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write((head + *image).toHex());
        return path;
    }

    void startUpdate(QByteArray* image)
    {
        shell.dialog->pageList->setCurrentRow(3);
        FileDialog::setNextFileName(firmwareFile(image));
        QTest::mouseClick(page()->openFirmwareButton, Qt::LeftButton);
        QCOMPARE(page()->versionLabel->text(), QStringLiteral("2.0.20"));
        QVERIFY(page()->startUpdateButton->isEnabled());
        QTest::mouseClick(page()->startUpdateButton, Qt::LeftButton);
    }

    // The restarts, factory resets and prompt answers the unit received from index from on.
    QStringList resetsSince(int from) const
    {
        QStringList list;
        for (const QString& s : shell.receivedSince(from, "")) {
            if (s.startsWith(QLatin1String("RS1")) || s.startsWith(QLatin1String("FD1")) || s == QLatin1String("#"))
                list << s;
        }
        return list;
    }

    void saveShot(const char* name)
    {
        const QByteArray dirName = qgetenv("VOSK_SHOT_DIR");
        if (!dirName.isEmpty())
            shell.dialog->grab().save(QString::fromLocal8Bit(dirName) + QLatin1Char('/') + QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        testsupport::useProgramNames();
        // VOSK_SHOT_DIR=<folder> saves pictures of the dialog along the road, styled as the
        // program starts it.
        if (!qEnvironmentVariableIsEmpty("VOSK_SHOT_DIR")) {
            startup::applyFont();
            startup::applyStyleSheet(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        }
        LinkTiming fast = testsupport::fastShellLink(1600);
        fast.connectedPassMs = 2;
        fast.bootQueryWaitMs = 60;
        fast.bootRestartWaitMs = 100;
        fast.bootPromptWaitMs = 50;
        fast.bootAckBudgetMs = 500;
        fast.configModeSettleMs = 50;
        fast.configModeEnterWaitMs = 300;
        fast.configModeLeaveWaitMs = 100;
        fast.loginQueryWaitMs = 50;
        fast.loginPollMs = 10;
        fast.restartPollMs = 150;
        fast.restartSettleMs = 50;
        LinkTiming::overrideForTests(fast);
        StatisticsTiming quick;
        quick.readWaitMs = 300;
        quick.sendPauseMs = 2;
        quick.queryIntervalMs = 100;
        StatisticsTiming::overrideForTests(quick);
        ConfigTiming configTiming;
        configTiming.replySilenceMs = 300;
        configTiming.writePauseMs = 2;
        ConfigTiming::overrideForTests(configTiming);
    }

    void cleanupTestCase()
    {
        LinkTiming::restoreDefaults();
        StatisticsTiming::restoreDefaults();
        ConfigTiming::restoreDefaults();
    }

    void init()
    {
        QSettings().clear();
        MessageBox::clearAnswers();
        MessageBox::resetRecord();
    }

    void cleanup()
    {
        QVERIFY2(!MessageBox::hasPendingAnswer(), "an armed message box answer was not used");
        QVERIFY2(!FileDialog::hasPendingAnswer(), "an armed file name was not used");
        const bool ended = shell.stop();
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
        statistics.reset();
        QVERIFY(ended);
    }

    void updateCarriesConfigurationAndStatistics()
    {
        QVERIFY(connectUnit(true));
        BmsSimulator& unit = *shell.unit;
        const int from = unit.received().size();

        // What the backup stores: every key in place before the unit is sent anywhere. The
        // update costs the unit one of its statistics records.
        const QString savedRecord = statistics->record(1, kLostRecord);
        QStringList storedBeforeRequest;
        connect(configPage(), &ConfigPage::sigFirmwareUpdateProgress, this, [&](int progress, int stage) {
            if (stage == 0 && progress == 100) {
                storedBeforeRequest = QSettings().allKeys();
                statistics->setRecord(1, kLostRecord, 0, 0, 0);
            }
        });
        QByteArray image;
        startUpdate(&image);
        QVERIFY(page()->updateRunning);
        QVERIFY(statistics->record(1, kLostRecord) != savedRecord);
        QVERIFY(storedBeforeRequest.contains(QStringLiteral("CF2,0D03")));
        QCOMPARE(QSettings().value(QStringLiteral("CF2,0D03")).toUInt(), 0x0123u);
        QCOMPARE(QSettings().value(QStringLiteral("Serial Number")).toInt(), qint32(0xF234ABCDu));
        // The export came first and read the unit's statistics into the settings.
        QVERIFY(!storedBeforeRequest.filter(QRegularExpression(QStringLiteral("^SS1"))).isEmpty());
        saveShot("update-control-unit-running.png");

        QVERIFY(shell.waitWhileUnitMoves([this] { return !page()->updateRunning; }));
        QCOMPARE(page()->statusLabel->text(), QStringLiteral("Loading configuration complete."));
        QCOMPARE(unit.unit().lastImage(), image);
        QVERIFY(shell.waitWhileUnitMoves([this] {
            return shell.dialog->communicator->isConnected() &&
                   shell.dialog->communicator->versionSentence.endsWith(QLatin1String(",2.0.20"));
        }));
        // Restarts and resets in order: into the bootloader (the prompt answered), the one
        // factory reset and its restart, and the restart after the restore.
        const QStringList expected{"RS1,", "#", "FD1,", "RS1,", "RS1,"};
        QTRY_COMPARE_WITH_TIMEOUT(resetsSince(from), expected, 5000);
        for (const auto& changed : kChangedParams)
            QCOMPARE(unit.unit().params().value(changed.first), changed.second);
        // The statistics went back into the unit and left the settings with the backup.
        QCOMPARE(statistics->record(1, kLostRecord), savedRecord);
        QVERIFY2(QSettings().allKeys().filter(QRegularExpression(QStringLiteral("^(CF2|Serial Number|SS1)"))).isEmpty(),
                 qPrintable(QSettings().allKeys().join(QLatin1Char(' '))));
        // No second restore at a later connection.
        QVERIFY(shell.waitWhileUnitMoves([this] { return configPage()->parametersLoaded; }));
        QCOMPARE(resetsSince(from), expected);
        QCOMPARE(MessageBox::callCount(), 0);
        saveShot("update-control-unit-done.png");
    }

    // The unit keeps no statistics the export could read: the update stops before anything
    // is stored or sent to the unit.
    void failedExportStopsBeforeAnythingIsSent()
    {
        QVERIFY(connectUnit(false));
        BmsSimulator& unit = *shell.unit;
        const int from = unit.received().size();
        QByteArray image;
        startUpdate(&image);

        QCOMPARE(page()->statusLabel->text(), QStringLiteral("Update failed! Could not save configuration."));
        QVERIFY(page()->statusLabel->isVisible());
        QCOMPARE(page()->progressBar->value(), 0);
        QVERIFY(!page()->updateRunning);
        QVERIFY(page()->startUpdateButton->isEnabled());
        QVERIFY(backupKeys().isEmpty());
        QVERIFY(!configPage()->postUpdateRulesDue);
        saveShot("update-control-unit-export-failed.png");

        // Nothing reaches the unit but the export's own queries and the link's routine.
        QTest::qWait(500);
        QStringList sent;
        for (const QString& s : shell.receivedSince(from, "")) {
            if (!s.startsWith(QLatin1String("VR1,?")) && !s.startsWith(QLatin1String("SS1,?")) &&
                !s.endsWith(QLatin1String(",?")))
                sent << s;
        }
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QLatin1Char(' '))));
        QCOMPARE(unit.unit().bootloader().recordsAccepted(), 0);
        QVERIFY(shell.dialog->communicator->isConnected());
        QVERIFY(!shell.dialog->communicator->isInBootloader());
    }
};

VOSK_TEST_MAIN(TestUpdateRoadShell)
#include "tst_updateroadshell.moc"
