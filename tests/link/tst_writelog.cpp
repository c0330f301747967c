/*
 * Checks the logging entry point by installing lambdas as the writer and comparing what they
 * receive with what was passed to writeLog. The writer is process-wide state, so each test
 * installs its own and the shared cleanup removes it. Two of the tests log from a second thread as
 * well, to cover concurrent calls and a writer replaced in mid-stream.
 */
#include "TestSupport.h"

#include "link/WriteLog.h"

#include <QThread>
#include <atomic>
#include <mutex>

// The log entry point, called from the GUI thread and the transport's worker.
class TestWriteLog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after a failed check too, so a writer that captures a test's locals by
    // reference is removed once they are gone.
    void cleanup() { clearLogWriter(); }

    void callWithoutWriterLeavesNoTrace()
    {
        writeLog(QStringLiteral("before the main dialog"), 0);
        QStringList lines;
        setLogWriter([&lines](const QString& text, int32_t) { lines << text; });
        writeLog(QStringLiteral("after"), 0);
        // Only "after" arrives: a line logged while no writer is set is dropped, not kept for the
        // next writer.
        QCOMPARE(lines, QStringList{"after"});
        clearLogWriter();
        writeLog(QStringLiteral("gone"), 0);
        QCOMPARE(lines, QStringList{"after"});
    }

    void textAndLevelReachTheWriter()
    {
        QString got;
        int level = -1;
        setLogWriter([&](const QString& text, int32_t l) {
            got = text;
            level = l;
        });
        writeLog(QStringLiteral("Trying to connect on port /dev/ttyACM0"), 3);
        QCOMPARE(got, QStringLiteral("Trying to connect on port /dev/ttyACM0"));
        QCOMPARE(level, 3);
    }

    void twoThreadsLogWholeLines()
    {
        std::mutex mutex;
        QStringList lines;
        setLogWriter([&](const QString& text, int32_t) {
            // The writer can run on both threads at once, and QStringList does not allow
            // concurrent appends.
            std::lock_guard<std::mutex> lock(mutex);
            lines << text;
        });
        const int perThread = 2000;
        QThread* worker = QThread::create([] {
            for (int i = 0; i < perThread; ++i)
                writeLog(QStringLiteral("worker line %1").arg(i), 0);
        });
        worker->start();
        for (int i = 0; i < perThread; ++i)
            writeLog(QStringLiteral("gui line %1").arg(i), 0);
        // The worker has to be finished before lines is read below without the mutex.
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(lines.size(), 2 * perThread);
        QCOMPARE(lines.filter(QRegularExpression("^worker line \\d+$")).size(), perThread);
        QCOMPARE(lines.filter(QRegularExpression("^gui line \\d+$")).size(), perThread);
    }

    // The main dialog registers and clears its writer while the worker may be logging.
    void writerSwappedWhileAThreadLogs()
    {
        std::atomic<bool> stop{false};
        std::atomic<int> delivered{0};
        QThread* worker = QThread::create([&] {
            while (!stop)
                writeLog(QStringLiteral("<-VR1,?,D7"), 0);
        });
        worker->start();
        for (int i = 0; i < 500; ++i) {
            setLogWriter([&delivered](const QString&, int32_t) { ++delivered; });
            clearLogWriter();
        }
        // The swaps above may all have fallen between two worker calls, so a writer that stays
        // guarantees a delivery to wait for.
        setLogWriter([&delivered](const QString&, int32_t) { ++delivered; });
        QTRY_VERIFY(delivered > 0);
        stop = true;
        QVERIFY(worker->wait(5000));
        delete worker;
    }
};

VOSK_TEST_MAIN(TestWriteLog)
#include "tst_writelog.moc"
