#include "TestSupport.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "status/StatusPage.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <memory>

namespace {

// Resident memory of this process in KiB (Linux), 0 when unknown.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4 : 0;
}

// Time this thread has spent waiting for a processor (runnable, not running), in ms: on a
// loaded machine the scheduler alone can hold the event loop for longer than any work of
// the program does. 0 when unknown.
double runQueueWaitMs()
{
    QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() / 1e6 : 0;
}

// Longest the GUI event loop may stall under the flood.
constexpr int kStallLimitMs = 100;

} // namespace

// The whole panel against a unit that floods it with absurd sentences and garbage lines
// (every byte value, XON and XOFF among them) for 20 s.
class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Korvaliteron"));
        QCoreApplication::setApplicationName(QStringLiteral("Vosk BMS Control Panel"));
        LinkTiming fast;
        fast.reconnectPauseMs = 100;
        fast.handshakeReplyWaitMs = 50;
        LinkTiming::overrideForTests(fast);
    }
    void cleanupTestCase() { LinkTiming::restoreDefaults(); }

    void panelSurvivesAHostileUnit()
    {
        BmsSimConfig config;
        QString error;
        QVERIFY2(BmsFault::parseList(QStringLiteral("hostile=7"), &config.faults, &error), qPrintable(error));
        BmsSimulator unit(config);
        QVERIFY(unit.start());
        qputenv("VOSK_EXTRA_PORTS", unit.slavePath().toLocal8Bit());

        auto dialog = std::make_unique<Torvane>();
        dialog->activePollingAction->setChecked(true);
        dialog->slotActivePollingAction();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->communicator && dialog->communicator->isConnected(), 15000);
        // Counting handshakes from here: any further one means the link was lost.
        int handshakes = 0;
        QMetaObject::Connection counting = connect(dialog->communicator, &CommunicatorBase::sigStatusChanged, this,
                                                   [&handshakes](int up) { handshakes += up; });
        // Every page in view once, the Cells tab among them.
        for (int row : {0, 1, 2, 3, 4, 0})
            dialog->pageList->setCurrentRow(row);
        dialog->statusPage->tabWidget->setCurrentIndex(1);

        // The GUI event loop's longest stall under the flood, seen by a 10 ms timer. Time the
        // thread merely waited for a processor (the machine is shared) is not the program's.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        double waitedBefore = runQueueWaitMs();
        qint64 longestWall = 0;
        double longestGap = 0;
        int gapsOverLimit = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            const double waited = runQueueWaitMs();
            const double gap = double(now - last) - (waited - waitedBefore);
            // The first seconds build and paint every page once; the flood is judged after.
            if (now > 5000) {
                longestWall = std::max(longestWall, now - last);
                longestGap = std::max(longestGap, gap);
                gapsOverLimit += gap > kStallLimitMs;
            }
            last = now;
            waitedBefore = waited;
        });
        ticker.start(10);
        QTest::qWait(5000); // memory settles: caches, pools, the pages' tables
        const qint64 residentAt5s = residentKiB();
        while (clock.elapsed() < 20000)
            QTest::qWait(50);
        const qint64 residentAt20s = residentKiB();
        ticker.stop();
        qInfo("longest GUI stall %.0f ms (%lld ms with the machine's scheduling), %d above %d ms; resident %lld KiB "
              "after 5 s, %lld KiB after 20 s",
              longestGap, longestWall, gapsOverLimit, kStallLimitMs, residentAt5s, residentAt20s);

        QVERIFY(dialog->communicator->isConnected());
        QCOMPARE(handshakes, 0);
        // The shared (virtual) machine alone stalls an idle event loop by about 100 ms now and
        // then, unseen by the thread's own scheduling figures; a stall of the program's own
        // (a write or a lock on the GUI thread) comes back with every poll. So a single gap
        // above the limit is the machine's, a recurring one is ours, and none may be long.
        QVERIFY2(gapsOverLimit <= 2, qPrintable(QStringLiteral("%1 stalls above %2 ms, longest %3 ms")
                                                    .arg(gapsOverLimit)
                                                    .arg(kStallLimitMs)
                                                    .arg(longestGap)));
        QVERIFY2(longestGap < 3 * kStallLimitMs, qPrintable(QString::number(longestGap)));
        QVERIFY2(longestWall < 1000, qPrintable(QString::number(longestWall)));
        // Bounded: 15 more seconds of flood may not grow the process by more than a few MiB.
        if (residentAt5s > 0)
            QVERIFY2(residentAt20s - residentAt5s < 16 * 1024, qPrintable(QString::number(residentAt20s)));

        // It ends cleanly: the worker stops and the window closes.
        disconnect(counting);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(dialog->close());
        QTRY_VERIFY_WITH_TIMEOUT(CommunicatorSelector::instance().selectionAllowed.load(), 5000);
        dialog.reset();
        unit.stop();
    }
};

VOSK_TEST_MAIN(TestHostile)
#include "tst_hostile.moc"
