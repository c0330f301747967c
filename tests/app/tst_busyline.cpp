#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/LivePack.h"
#include "config/ConfigPage.h"
#include "link/bind/RoundPacer.h"
#include "status/StatusTiming.h"

#include <QSet>
#include <QSettings>
#include <algorithm>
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
        StatusTiming::restoreDefaults();
        PacingTiming::restoreDefaults();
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

    // A unit that never answers "RS2" (behind a relay that drops those answers) and
    // broadcasts its status is still polled about every two seconds: a round is over once the
    // unit's answers to its queries have stopped for the pacing's silence. The poll timer is
    // shortened, so the rounds follow each other as fast as their queries go out and the unit
    // answers them.
    void pollWithoutRs2Answers()
    {
        StatusTiming quick;
        quick.pollPeriodMs = 300;
        StatusTiming::overrideForTests(quick);
        QSettings().setValue(QStringLiteral("ActivePolling"), true);
        pack = std::make_unique<LivePack>(LivePack::Options());
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.19_RC9");
        config.faults = {BmsFault(BmsFault::NoAnswer, 0, QStringLiteral("RS2"))};
        QVERIFY(shell.start(config, [&](BmsSimulator& sim) {
            pack->installPack(sim);
            pack->installPerCell(sim);
        }));
        pack->startBroadcast(*shell.unit);
        QTRY_VERIFY_WITH_TIMEOUT(shell.dialog->configPage->parametersLoaded, 20000);

        const int from = shell.unit->received().size();
        QTest::qWait(6000);
        const QList<BmsSimulator::Record> records = shell.unit->received();
        QList<qint64> rounds; // when each round's last query came in
        for (int i = from; i < records.size(); ++i) {
            if (records.at(i).sentence == QLatin1String("RS2,?"))
                rounds << records.at(i).atMs;
        }
        QList<qint64> intervals;
        for (int i = 1; i < rounds.size(); ++i)
            intervals << rounds.at(i) - rounds.at(i - 1);
        QVERIFY2(intervals.size() >= 2, qPrintable(QString::number(intervals.size())));
        std::sort(intervals.begin(), intervals.end());
        const qint64 median = intervals.at(intervals.size() / 2);
        // A round of its queries, 50 ms apart, takes about 1.1 s, and the silence after the
        // unit's last answer 0.7 s; the bound leaves room for a loaded machine. A round that
        // waited for a learned or a lost answer would take several seconds.
        QVERIFY2(median <= 2400, qPrintable(QString::number(median)));
    }
};

VOSK_TEST_MAIN(TestBusyLine)
#include "tst_busyline.moc"
