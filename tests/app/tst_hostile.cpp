#include "TestSupport.h"
#include "WaitWhileMoving.h"
#include "app/Torvane.h"
#include "bms/BmsSimulator.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "status/StatusPage.h"
#include "widgets/MessageBox.h"
#include "widgets/myTabWidget.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <memory>

#include <dlfcn.h>
#include <time.h>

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

// The calling thread's scheduling figures in ms: time on a processor and time spent
// runnable but waiting for one (the machine is shared). Zeros when unknown.
struct SchedTimes
{
    double running = 0;
    double waiting = 0;
};
SchedTimes schedTimes()
{
    QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!schedstat.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
    if (fields.size() < 2)
        return {};
    return {fields.at(0).toDouble() / 1e6, fields.at(1).toDouble() / 1e6};
}

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Time the GUI thread's event loop spent in its own wait for events (the poll of the main
// glib context Qt runs on). On a virtual machine a sleeping thread is now and then woken
// 100 ms or more after its time-out; that lateness lies inside this wait and is the
// machine's, while work or a blocking call of the program lies outside it.
struct GPollFD;
using PollFunc = int (*)(GPollFD*, unsigned int, int);
PollFunc originalPoll = nullptr;
double eventLoopWaitMs = 0;

int timedPoll(GPollFD* fds, unsigned int count, int timeout)
{
    const double start = monotonicMs();
    const int result = originalPoll(fds, count, timeout);
    eventLoopWaitMs += monotonicMs() - start;
    return result;
}

// Puts timedPoll in front of the main context's poll; false when the loop does not run on
// glib (the functions are looked up at run time, so the test needs no glib headers).
bool timeEventLoopWaits()
{
    using DefaultContext = void* (*)();
    using GetPoll = PollFunc (*)(void*);
    using SetPoll = void (*)(void*, PollFunc);
    const auto context = reinterpret_cast<DefaultContext>(dlsym(RTLD_DEFAULT, "g_main_context_default"));
    const auto getPoll = reinterpret_cast<GetPoll>(dlsym(RTLD_DEFAULT, "g_main_context_get_poll_func"));
    const auto setPoll = reinterpret_cast<SetPoll>(dlsym(RTLD_DEFAULT, "g_main_context_set_poll_func"));
    if (!context || !getPoll || !setPoll || !QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"))
        return false;
    originalPoll = getPoll(context());
    if (!originalPoll)
        return false;
    setPoll(context(), timedPoll);
    return true;
}

void restoreEventLoopPoll()
{
    using DefaultContext = void* (*)();
    using SetPoll = void (*)(void*, PollFunc);
    const auto context = reinterpret_cast<DefaultContext>(dlsym(RTLD_DEFAULT, "g_main_context_default"));
    const auto setPoll = reinterpret_cast<SetPoll>(dlsym(RTLD_DEFAULT, "g_main_context_set_poll_func"));
    if (originalPoll && context && setPoll)
        setPoll(context(), originalPoll);
    originalPoll = nullptr;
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
        QVERIFY(testsupport::waitWhileUnitMoves(
            unit, [&] { return dialog->communicator && dialog->communicator->isConnected(); }));
        // Counting handshakes from here: any further one means the link was lost.
        int handshakes = 0;
        QMetaObject::Connection counting = connect(dialog->communicator, &CommunicatorBase::sigStatusChanged, this,
                                                   [&handshakes](int up) { handshakes += up; });
        // Every page in view once, the Cells tab among them.
        for (int row : {0, 1, 2, 3, 4, 0})
            dialog->pageList->setCurrentRow(row);
        dialog->statusPage->tabWidget->setCurrentIndex(1);

        // The GUI event loop's stalls under the flood, seen by a 10 ms timer: between two
        // ticks the loop stalled for the time it spent neither in its own wait for events
        // nor waiting for a processor, that is in the program's work or a blocking call.
        const bool waitsTimed = timeEventLoopWaits();
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        SchedTimes schedBefore = schedTimes();
        double waitBefore = eventLoopWaitMs;
        qint64 longestWall = 0;
        double longestStall = 0;
        QString worst;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = clock.elapsed();
            const SchedTimes sched = schedTimes();
            const double running = sched.running - schedBefore.running;
            const double waitingForCpu = sched.waiting - schedBefore.waiting;
            const double inLoopWait = eventLoopWaitMs - waitBefore;
            const double stall = double(now - last) - waitingForCpu - inLoopWait;
            // The first seconds build and paint every page once; the flood is judged after.
            if (now > 5000) {
                longestWall = std::max(longestWall, now - last);
                if (stall > longestStall) {
                    longestStall = stall;
                    worst = QStringLiteral("%1 ms at %2 ms: %3 ms gap, %4 ms running, %5 ms blocked, %6 ms "
                                           "waiting for a processor, %7 ms in the loop's wait")
                                .arg(stall, 0, 'f', 0)
                                .arg(now)
                                .arg(now - last)
                                .arg(running, 0, 'f', 0)
                                .arg(stall - running, 0, 'f', 0)
                                .arg(waitingForCpu, 0, 'f', 0)
                                .arg(inLoopWait, 0, 'f', 0);
                }
            }
            last = now;
            schedBefore = sched;
            waitBefore = eventLoopWaitMs;
        });
        ticker.start(10);
        // The loop runs on its own here: QTest::qWait sleeps between its rounds, outside the
        // loop's wait, which would count as the program's stall.
        const auto runLoopFor = [](qint64 ms) {
            QEventLoop loop;
            QTimer::singleShot(int(std::max<qint64>(ms, 0)), &loop, &QEventLoop::quit);
            loop.exec();
        };
        runLoopFor(5000); // memory settles: caches, pools, the pages' tables
        const qint64 residentAt5s = residentKiB();
        runLoopFor(20000 - clock.elapsed());
        const qint64 residentAt20s = residentKiB();
        ticker.stop();
        restoreEventLoopPoll();
        qInfo("longest GUI stall %s (longest gap between ticks %lld ms); resident %lld KiB after 5 s, %lld KiB "
              "after 20 s",
              qPrintable(worst), longestWall, residentAt5s, residentAt20s);

        QVERIFY(dialog->communicator->isConnected());
        QCOMPARE(handshakes, 0);
        if (waitsTimed)
            QVERIFY2(longestStall <= kStallLimitMs, qPrintable(worst));
        else
            qWarning("The event loop does not run on glib here: its stalls are not judged");
        // Bounded: 15 more seconds of flood may not grow the process by more than a few MiB.
        // AddressSanitizer keeps freed memory in quarantine, so its resident size says
        // nothing; its leak checker judges that build instead.
#if defined(__SANITIZE_ADDRESS__)
        qInfo("resident size not judged under AddressSanitizer");
#else
        if (residentAt5s > 0)
            QVERIFY2(residentAt20s - residentAt5s < 16 * 1024, qPrintable(QString::number(residentAt20s)));
#endif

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
