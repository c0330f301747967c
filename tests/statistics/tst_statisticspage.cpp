#include "ShellWithUnit.h"
#include "TestSupport.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "bms/UnitStatistics.h"
#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "link/bind/CSntcMap.h"
#include "link/bind/RoundPacer.h"
#include "statistics/MyEventsView.h"
#include "statistics/StatisticsPage.h"
#include "statistics/StatisticsTiming.h"
#include "statistics/StatisticsView.h"
#include "status/StatusPage.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <mutex>

class TestStatisticsPage : public QObject
{
    Q_OBJECT

    testsupport::ShellWithUnit shell;
    std::unique_ptr<UnitStatistics> statistics;
    std::unique_ptr<Torvane>& dialog = shell.dialog;
    std::unique_ptr<BmsSimulator>& unit = shell.unit;

    StatisticsPage* page() const { return dialog->statisticsPage; }

    void connectUnit(const QString& faults = QString(), int logEntries = 30,
                     const std::function<void(BmsSimulator&)>& prepare = {})
    {
        BmsSimConfig config;
        config.firmware = QStringLiteral("2.0.21.2");
        // Logged in at full access: the login answers at the end of the read keep it.
        config.loginLevel = 2;
        statistics = std::make_unique<UnitStatistics>(logEntries);
        QList<StatisticsFault> list;
        QString error;
        QVERIFY2(StatisticsFault::parseList(faults, &list, &error), qPrintable(error));
        statistics->setFaults(list);
        QVERIFY(shell.start(config, [&](BmsSimulator& sim) {
            statistics->install(sim.unit());
            if (prepare)
                prepare(sim);
        }));
        QVERIFY(page()->linkUp);
        // The page's queries wait for the configuration page's read at connection.
        QVERIFY(shell.waitWhileUnitMoves([this] { return dialog->configPage->parametersLoaded; }));
    }

    int count(const QString& sentence) const { return unit->receivedCount(sentence); }

    // Queries of one name keep coming (true) or none come (false) over a few intervals (a
    // round lasts at least the quiet time after its answer). Two more may take longer on a
    // loaded machine or in a sanitizer build; a stopped flow never brings them.
    bool flowing(const QString& sentence)
    {
        const int before = count(sentence);
        return QTest::qWaitFor([&] { return count(sentence) >= before + 2; },
                               50 * std::max(StatisticsTiming::current().queryIntervalMs,
                                             PacingTiming::current().streamQuietMs));
    }
    bool quiet(const QString& sentence)
    {
        QTest::qWait(StatisticsTiming::current().queryIntervalMs); // one already on its way
        const int before = count(sentence);
        QTest::qWait(4 * StatisticsTiming::current().queryIntervalMs);
        return count(sentence) == before;
    }

    void showPage(int index) { dialog->pageList->setCurrentRow(index); }

    // Drags the tab at barIndex off into a window of its own.
    void detachTab(int barIndex)
    {
        page()->tabWidget->setCurrentIndex(barIndex);
        testsupport::detachTab(page()->tabWidget->tabBar(), barIndex);
    }

private slots:
    void initTestCase()
    {
        testsupport::useProgramNames();
        LinkTiming::overrideForTests(testsupport::fastShellLink());
        StatisticsTiming quick;
        quick.queryIntervalMs = 100;
        StatisticsTiming::overrideForTests(quick);
        PacingTiming pacing;
        pacing.streamQuietMs = 150;
        PacingTiming::overrideForTests(pacing);
    }

    void cleanupTestCase()
    {
        LinkTiming::restoreDefaults();
        StatisticsTiming::restoreDefaults();
        PacingTiming::restoreDefaults();
    }

    void cleanup()
    {
        const bool ended = shell.stop();
        MessageBox::clearAnswers();
        statistics.reset();
        QVERIFY(ended);
    }

    // The queries on the wire follow what is on screen: the page and its current tab, or a
    // tab detached into its own window.
    void queriesFollowTheScreen()
    {
        connectUnit();
        QVERIFY(quiet("SS1,?"));
        QVERIFY(quiet("LG1,?"));

        showPage(1);
        QVERIFY(flowing("SS1,?"));
        QVERIFY(quiet("LG1,?"));
        // The unit's totals move while it runs; record 0x32 scales them to kAh.
        QTRY_VERIFY(page()->statisticsView->itemModel()->item(0, 1)->text().startsWith(QLatin1String("152.")));
        QTRY_VERIFY(page()->statisticsView->itemModel()->item(0, 1)->text().endsWith(QLatin1String(" kAh")));

        page()->tabWidget->setCurrentIndex(1);
        QVERIFY(quiet("SS1,?"));
        QVERIFY(flowing("LG1,?"));
        QTRY_COMPARE(page()->eventsView->itemModel()->rowCount(), 30);

        // Events detached, another page shown: its queries go on.
        detachTab(1);
        QVERIFY(!page()->tabWidget->isTabDocked(1));
        showPage(0);
        QVERIFY(flowing("LG1,?"));
        QVERIFY(quiet("SS1,?"));

        // Docked back while another page is shown: nothing on screen, nothing queried.
        page()->tabWidget->closePage(1);
        QTRY_VERIFY(page()->tabWidget->isTabDocked(1));
        QVERIFY(quiet("LG1,?"));
        QVERIFY(quiet("SS1,?"));

        // Statistics detached: the Events tab is current at index 0 of the bar.
        showPage(1);
        detachTab(0);
        QVERIFY(!page()->tabWidget->isTabDocked(0));
        QCOMPARE(page()->tabWidget->currentIndex(), 0);
        QVERIFY(flowing("SS1,?"));
        QVERIFY(flowing("LG1,?"));
        page()->tabWidget->closePage(0);
        QTRY_VERIFY(page()->tabWidget->isTabDocked(0));
    }

    void linkLossAndReturn()
    {
        connectUnit();
        dialog->setAccessLevel(2);
        showPage(1);
        QVERIFY(flowing("SS1,?"));
        QTRY_VERIFY(!page()->statisticsView->copyLines().at(0).isEmpty());
        QVERIFY(page()->clearStatisticsButton->isEnabled());

        unit->setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!page()->linkUp, 10000);
        QVERIFY(!page()->statisticsTimer->isActive());
        QVERIFY(!page()->eventsTimer->isActive());
        QVERIFY(!page()->statisticsView->isEnabled());
        QVERIFY(!page()->eventsView->isEnabled());
        QVERIFY(!page()->clearStatisticsButton->isEnabled());
        QVERIFY(page()->statisticsView->copyLines().at(0).isEmpty());
        QVERIFY(page()->statisticsView->itemModel()->item(0, 1)->text().isEmpty());

        // Back with the tab on screen: its queries resume without a page or tab change, once
        // the configuration page has read the unit.
        unit->setFaults({});
        QVERIFY(shell.waitWhileUnitMoves([this] { return page()->linkUp; }));
        QVERIFY(shell.waitWhileUnitMoves([this] { return dialog->configPage->parametersLoaded; }));
        QVERIFY(flowing("SS1,?"));
        QVERIFY(page()->statisticsView->isEnabled());

        // The same for the Events tab: no other part of the panel asks for the event log.
        page()->tabWidget->setCurrentIndex(1);
        QVERIFY(flowing("LG1,?"));
        unit->setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!page()->linkUp, 10000);
        QVERIFY(!page()->eventsTimer->isActive());
        unit->setFaults({});
        QVERIFY(shell.waitWhileUnitMoves([this] { return page()->linkUp; }));
        QVERIFY(shell.waitWhileUnitMoves([this] { return dialog->configPage->parametersLoaded; }));
        QVERIFY(flowing("LG1,?"));
    }

    // On a line at 57600 baud an event log of 200 entries takes about 1.3 s, a dozen query
    // intervals: the page asks again only once the log has come. So when the user leaves the
    // Events tab the log stops within one log's time, and the Statistics tab is answered.
    void eventLogDoesNotPileUp()
    {
        // When the unit wrote the last sentence of the log and of the records; shared with
        // the unit's thread, which may outlive this function when a check fails.
        struct Written
        {
            std::mutex mutex;
            qint64 log = -1;
            qint64 records = -1;
        };
        auto written = std::make_shared<Written>();
        connectUnit(QString(), 200, [written](BmsSimulator& sim) {
            sim.setLineRate(5760);
            sim.setWrittenObserver([written](qint64 atMs, const QString& sentence) {
                std::lock_guard<std::mutex> lock(written->mutex);
                if (sentence.startsWith(QLatin1String("LG1,")))
                    written->log = atMs;
                else if (sentence.startsWith(QLatin1String("SS1,")))
                    written->records = atMs;
            });
        });
        showPage(1);
        page()->tabWidget->setCurrentIndex(1);
        QTest::qWait(4000);
        QTRY_COMPARE(page()->eventsView->itemModel()->rowCount(), 200);

        page()->tabWidget->setCurrentIndex(0);
        const qint64 left = BmsSimulator::nowMs();
        auto since = [&](const qint64 Written::*when) {
            std::lock_guard<std::mutex> lock(written->mutex);
            return (*written).*when - left;
        };
        QTRY_VERIFY_WITH_TIMEOUT(since(&Written::records) > 0, 4000);
        QTest::qWait(1000);
        QVERIFY2(since(&Written::log) < 2500, qPrintable(QString::number(since(&Written::log))));
    }

    // The unit comes back with the Events tab on screen: the configuration page reads the
    // unit first, and the event log is asked for only once that read has ended.
    void eventLogWaitsForTheRead()
    {
        connectUnit();
        showPage(1);
        page()->tabWidget->setCurrentIndex(1);
        QVERIFY(flowing("LG1,?"));

        unit->setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!page()->linkUp, 10000);
        int reads = 0;
        int queriedDuringRead = -1;
        const int before = count("LG1,?");
        QObject context;
        connect(dialog->configPage, &ConfigPage::sigParamRepliesAwaited, &context, [&](bool awaited) {
            if (awaited)
                ++reads;
            else
                queriedDuringRead = count("LG1,?") - before;
        });
        unit->setFaults({});
        QVERIFY(shell.waitWhileUnitMoves([this] { return dialog->configPage->parametersLoaded; }));
        QCOMPARE(reads, 1);
        QCOMPARE(queriedDuringRead, 0);
        QVERIFY(flowing("LG1,?"));
        QTRY_COMPARE(page()->eventsView->itemModel()->rowCount(), 30);
    }

    // The same for the status poll under "Active Polling": while the configuration page reads
    // the unit, only the poll at link-up goes out (once per connection report, and the link
    // may report twice); the poll goes on once the read has ended. The unit needs a while per
    // answer, so that a read takes many poll periods.
    void statusPollWaitsForTheRead()
    {
        connectUnit();
        dialog->statusPage->setActivePolling(true);
        showPage(0);
        QVERIFY(flowing("RS2,?"));

        unit->setFaults({BmsFault{BmsFault::Silent, 0}});
        QTRY_VERIFY_WITH_TIMEOUT(!page()->linkUp, 10000);
        int reads = 0;
        int atStart = -1;
        int duringRead = -1;
        QObject context;
        connect(dialog->configPage, &ConfigPage::sigParamRepliesAwaited, &context, [&](bool awaited) {
            if (awaited) {
                ++reads;
                atStart = count("RS2,?");
            } else {
                duringRead = count("RS2,?") - atStart;
            }
        });
        unit->setFaults({BmsFault{BmsFault::Delay, 40}});
        QTRY_VERIFY_WITH_TIMEOUT(dialog->configPage->parametersLoaded, 60000);
        QCOMPARE(reads, 1);
        QVERIFY2(duringRead <= 2, qPrintable(QString::number(duringRead))); // the poll at link-up
        QVERIFY(flowing("RS2,?"));
    }

    void clearingAsksFirst()
    {
        connectUnit();
        dialog->setAccessLevel(2);
        showPage(1);
        page()->tabWidget->setCurrentIndex(1);
        QTRY_COMPARE(page()->eventsView->itemModel()->rowCount(), 30);
        showPage(0);

        MessageBox::setNextAnswer(QMessageBox::No);
        page()->clearEventsButton->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Do you really want to clear all log events?"));
        MessageBox::setNextAnswer(QMessageBox::No);
        page()->clearStatisticsButton->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Do you really want to clear all statistics?"));
        QTest::qWait(200);
        QCOMPARE(count("LG1,c"), 0);
        QCOMPARE(count("SS1,c"), 0);
        QCOMPARE(page()->eventsView->itemModel()->rowCount(), 30);

        MessageBox::setNextAnswer(QMessageBox::Yes);
        page()->clearEventsButton->click();
        QCOMPARE(page()->eventsView->itemModel()->rowCount(), 0);
        QTRY_COMPARE(count("LG1,c"), 1);
        QTRY_COMPARE(statistics->logSize(), 0);

        const QString kept = statistics->record(1, 3);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        page()->clearStatisticsButton->click();
        QTRY_COMPARE(count("SS1,c"), 1);
        QCOMPARE(statistics->record(1, 3), kept); // the totals stay
        QCOMPARE(statistics->record(1, 0x13), QStringLiteral("SS1,13,FFFFFFFF,00000000,FFFFFFFF"));

        // An empty log answers "LG1,", which empties the view.
        showPage(1);
        page()->tabWidget->setCurrentIndex(1);
        QTRY_VERIFY(count("LG1,?") > 0);
        QCOMPARE(page()->eventsView->itemModel()->rowCount(), 0);
    }

    // Without a link both views are disabled and empty; they must still read as rows, not as
    // one block in the selection-like colour their palette is built from.
    void viewsWithoutLinkShowNoSelection()
    {
        CSntcMap map;
        Communicator link;
        StatisticsPage alone(&map, &link);
        alone.statisticsView->addRecord(QStringLiteral("08,3E8,FFFFFFFF,FFFFFFFF"));
        alone.connectionStateChanged(true);
        alone.connectionStateChanged(false);
        for (QTreeView* view :
             {static_cast<QTreeView*>(alone.statisticsView), static_cast<QTreeView*>(alone.eventsView)}) {
            QVERIFY(!view->isEnabled());
            QVERIFY(!view->selectionModel() || !view->selectionModel()->hasSelection());
            const QPalette p = view->palette();
            for (const auto role : {QPalette::Base, QPalette::AlternateBase}) {
                QCOMPARE(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role));
                QVERIFY(p.color(QPalette::Disabled, role) != p.color(QPalette::Disabled, QPalette::Button));
            }
        }
    }

    void accessAndBootloader()
    {
        // Without a link the clear buttons are off whatever the access; copying always works.
        CSntcMap map;
        Communicator link;
        StatisticsPage alone(&map, &link);
        alone.setAccessEnabled(true);
        QVERIFY(!alone.clearStatisticsButton->isEnabled());
        alone.connectionStateChanged(true);
        QVERIFY(alone.clearStatisticsButton->isEnabled());
        QVERIFY(alone.clearEventsButton->isEnabled());
        alone.setAccessEnabled(false);
        QVERIFY(!alone.clearEventsButton->isEnabled());
        QVERIFY(alone.copyStatisticsButton->isEnabled());
        // A unit in its bootloader: views off and empty, a running timer sends nothing.
        alone.setAccessEnabled(true);
        link.inBootloader = true;
        alone.statisticsView->addRecord(QStringLiteral("08,3E8,FFFFFFFF,FFFFFFFF"));
        alone.connectionStateChanged(true);
        QVERIFY(!alone.linkUp);
        QVERIFY(!alone.statisticsView->isEnabled());
        QVERIFY(!alone.clearEventsButton->isEnabled());
        QVERIFY(alone.statisticsView->copyLines().at(8).isEmpty());
    }

    void farLogRowIsIgnored()
    {
        connectUnit(QStringLiteral("log-far-row"));
        showPage(1);
        page()->tabWidget->setCurrentIndex(1);
        QTRY_VERIFY(count("LG1,?") >= 2);
        QTest::qWait(200);
        QCOMPARE(page()->eventsView->itemModel()->rowCount(), 30);
    }

    void clipboardText()
    {
        CSntcMap map;
        Communicator link;
        StatisticsPage alone(&map, &link);
        for (int row = 0; row < 54; ++row)
            alone.statisticsView->setRowHidden(row, QModelIndex(), row != 0 && row != 10);
        QCOMPARE(alone.clipboardText(),
                 QStringLiteral("Statistics:\nTotal discharge *: Min Cell Voltage: \nEvents:\n"));

        map.dispatch(QStringLiteral("SS1,00,1F4,FFFFFFFF,FFFFFFFF"));
        map.dispatch(QStringLiteral("SS1,0A,C8,3,FFFFFFFF"));
        map.dispatch(QStringLiteral("SS1,0B,C8,3,FFFFFFFF")); // a hidden row stays out
        map.dispatch(QStringLiteral("LG1,0,17,1F4,0"));
        const QString event = MyEventsView::textDate(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)) +
                              QStringLiteral(": Charger disconnected\tLast charge energy 500 Wh\n");
        const QString expected = QStringLiteral("Statistics:\nTotal discharge *: 500 Ah \nMin Cell Voltage: 4.00 V On "
                                                "cell# 4\n\nEvents:\n") +
                                 event;
        QCOMPARE(alone.clipboardText(), expected);
        alone.copyEventsButton->click();
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QVERIFY(event.endsWith(QLatin1String("\n")) && event.contains(QLatin1String(" GMT: ")));
    }
};

VOSK_TEST_MAIN(TestStatisticsPage)
#include "tst_statisticspage.moc"
