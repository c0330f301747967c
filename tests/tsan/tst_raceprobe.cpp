// Races left in on purpose. Built only in the ThreadSanitizer build, where
// check-raceprobe.sh runs it with the suppressions every test gets and fails unless each of
// the counters below is reported: a suppression that matches a frame every thread or every
// test function has (thread start, test invocation, event delivery) would hide them all.

#include <QObject>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <atomic>

// Plain ints, written from two threads with nothing between them.
int raceFromThreadRun = 0;
int raceFromWorkerSlot = 0;
int raceInQueuedSlot = 0;

namespace {

// Tells the test thread that the other side has run. Relaxed on purpose: it orders nothing,
// so the two writes stay unordered for ThreadSanitizer as well. The test thread posts nothing
// to the worker before it has heard this: a posted event wakes the worker through a file
// descriptor, which ThreadSanitizer counts as ordering.
std::atomic<bool> otherSideDone{false};

void waitForOtherSide()
{
    QTRY_VERIFY_WITH_TIMEOUT(otherSideDone.load(std::memory_order_relaxed), 10000);
}

class RunThread : public QThread
{
protected:
    void run() override
    {
        raceFromThreadRun = raceFromThreadRun + 1;
        otherSideDone.store(true, std::memory_order_relaxed);
    }
};

// The transports' shape: an object moved to a thread and started by a queued call.
class Worker : public QObject
{
public:
    void work()
    {
        raceFromWorkerSlot = raceFromWorkerSlot + 1;
        otherSideDone.store(true, std::memory_order_relaxed);
    }
};

} // namespace

class TestRaceProbe : public QObject
{
    Q_OBJECT

private slots:
    void init() { otherSideDone = false; }

    void fromThreadRun()
    {
        RunThread thread;
        thread.start();
        raceFromThreadRun = raceFromThreadRun + 1;
        waitForOtherSide();
        QVERIFY(thread.wait(10000));
    }

    void fromWorkerSlot()
    {
        QThread thread;
        Worker worker;
        worker.moveToThread(&thread);
        connect(&thread, &QThread::started, &worker, &Worker::work, Qt::QueuedConnection);
        thread.start();
        raceFromWorkerSlot = raceFromWorkerSlot + 1;
        waitForOtherSide();
        thread.quit();
        QVERIFY(thread.wait(10000));
    }

    // The test thread's side runs in a slot its event loop delivers, as the pages' code does.
    void inQueuedSlot()
    {
        bool delivered = false;
        QTimer::singleShot(0, this, [&] {
            raceInQueuedSlot = raceInQueuedSlot + 1;
            delivered = true;
        });
        QThread other;
        Worker worker;
        worker.moveToThread(&other);
        connect(&other, &QThread::started, &worker, [] {
            raceInQueuedSlot = raceInQueuedSlot + 1;
            otherSideDone.store(true, std::memory_order_relaxed);
        });
        other.start();
        waitForOtherSide();
        QTRY_VERIFY_WITH_TIMEOUT(delivered, 10000);
        other.quit();
        QVERIFY(other.wait(10000));
    }
};

QTEST_GUILESS_MAIN(TestRaceProbe)
#include "tst_raceprobe.moc"
