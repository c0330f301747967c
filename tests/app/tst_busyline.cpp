#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/LivePack.h"
#include "config/ConfigPage.h"

#include <QSet>
#include <QSettings>
#include <memory>

// The whole panel, with the production timings, against a unit behind a line no faster than
// a real one and with a long event log, answering every status query as bms-sim does. The
// status answers, and with "Active Polling" the status page's poll every second, share the
// line with the configuration read; the read must still finish on the first connection
// without giving up a single query.
class TestBusyLine : public QObject
{
    Q_OBJECT

    testsupport::ShellWithUnit shell;
    std::unique_ptr<LivePack> pack;

private slots:
    void initTestCase() { testsupport::useProgramNames(); }

    void cleanup()
    {
        if (pack)
            pack->stop(); // its broadcast talks to the unit, which goes next
        const bool ended = shell.stop();
        pack.reset();
        QSettings().remove(QStringLiteral("ActivePolling"));
        QVERIFY(ended);
    }

    void readCompletesOnTheFirstConnection_data()
    {
        QTest::addColumn<int>("bytesPerSecond");
        QTest::addColumn<bool>("activePolling");
        QTest::newRow("57600 baud, Active Polling") << 5760 << true;
        QTest::newRow("3000 bytes/s") << 3000 << false;
        QTest::newRow("3000 bytes/s, Active Polling") << 3000 << true;
    }

    void readCompletesOnTheFirstConnection()
    {
        QFETCH(int, bytesPerSecond);
        QFETCH(bool, activePolling);
        QSettings().setValue(QStringLiteral("ActivePolling"), activePolling);
        LivePack::Options options;
        options.events = 1000;
        pack = std::make_unique<LivePack>(options);
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        QVERIFY(shell.start(config, [&](BmsSimulator& sim) {
            sim.setLineRate(bytesPerSecond);
            pack->installPack(sim);
            pack->installPerCell(sim);
        }));
        pack->startBroadcast(*shell.unit);
        ConfigPage* page = shell.dialog->configPage;
        QTRY_VERIFY_WITH_TIMEOUT(page->parametersLoaded, 60000);

        const QStringList queries = shell.receivedSince(0, "CF2,");
        QVERIFY(!queries.isEmpty());
        QCOMPARE(QSet<QString>(queries.cbegin(), queries.cend()).size(), queries.size()); // none asked twice
        QTRY_COMPARE(shell.unit->receivedCount(QStringLiteral("PW1,?")), 2); // one read: before and after it
        QVERIFY(shell.dialog->communicator->isConnected());
        // Nobody has the Events tab on screen, so nobody asks for the event log.
        QCOMPARE(shell.unit->receivedCount(QStringLiteral("LG1,?")), 0);
    }
};

VOSK_TEST_MAIN(TestBusyLine)
#include "tst_busyline.moc"
