#pragma once
// Helpers shared by the link tests: log capture, a transport limited to the simulator's
// ports, a worker thread harness and the timing override.

#include "bms/BmsSimulator.h"
#include "link/Communicator.h"
#include "link/LinkTiming.h"
#include "link/WriteLog.h"

#include <QThread>
#include <QtTest>
#include <mutex>

struct LogLine
{
    QString text;
    int level;
    qint64 atMs; // BmsSimulator::nowMs() clock
};

// Captures every writeLog line while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        setLogWriter([this](const QString& text, int32_t level) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.append({text, level, BmsSimulator::nowMs()});
        });
    }
    ~LogCapture() { clearLogWriter(); }

    QList<LogLine> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    QStringList texts() const
    {
        QStringList list;
        for (const LogLine& line : lines())
            list << line.text;
        return list;
    }
    // The first line equal to text, or a line with level -1.
    LogLine find(const QString& text) const
    {
        for (const LogLine& line : lines()) {
            if (line.text == text)
                return line;
        }
        return {QString(), -1, 0};
    }
    int count(const QString& text) const { return texts().count(text); }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    QList<LogLine> m_lines;
};

// Shortens the link's timings for one test and restores the production values after.
class TimingOverride
{
public:
    explicit TimingOverride(const LinkTiming& timing) { LinkTiming::overrideForTests(timing); }
    ~TimingOverride() { LinkTiming::restoreDefaults(); }
};

// The real serial transport, with the program's port list narrowed to the given ports
// (in that order) so the machine's own serial ports stay out of the test.
class SimPortCommunicator : public Communicator
{
public:
    explicit SimPortCommunicator(const QStringList& ports) : m_ports(ports)
    {
        qputenv("VOSK_EXTRA_PORTS", ports.join(QLatin1Char(';')).toLocal8Bit());
    }
    QList<PortInfo> enumeratePorts() override
    {
        QList<PortInfo> listed = Communicator::enumeratePorts();
        QList<PortInfo> mine;
        for (const QString& name : m_ports) {
            for (const PortInfo& info : listed) {
                if (info.portName == name)
                    mine.append(info);
            }
        }
        return mine;
    }

private:
    QStringList m_ports;
};

// Runs a transport in a worker thread and records its signals in the test's thread.
class WorkerHarness : public QObject
{
public:
    explicit WorkerHarness(Communicator* transport) : comm(transport)
    {
        connect(
            comm, &CommunicatorBase::sigStatusChanged, this, [this](int s) { statuses << s; }, Qt::QueuedConnection);
        connect(
            comm, &CommunicatorBase::sigFirmwareUpdateProgress, this,
            [this](int p, int stage) { progress << qMakePair(p, stage); }, Qt::QueuedConnection);
        connect(
            comm, &CommunicatorBase::sigReceivedVersionString, this, [this](QString s) { versions << s; },
            Qt::QueuedConnection);
        connect(
            comm, &CommunicatorBase::sigObsoleteFirmwareVersion, this, [this] { ++obsoleteQuestions; },
            Qt::QueuedConnection);
        connect(
            comm, &CommunicatorBase::done, this, [this] { finished = true; }, Qt::QueuedConnection);
        // The worker's last act, handed over under a lock the deleting thread takes too:
        // QThread::wait() orders the two inside Qt, where ThreadSanitizer does not look.
        connect(
            comm, &CommunicatorBase::done, this, [this] { std::lock_guard<std::mutex> lock(workerEnd); },
            Qt::DirectConnection);
        comm->moveToThread(&thread);
        connect(&thread, &QThread::started, comm, &Communicator::run, Qt::QueuedConnection);
        thread.start();
    }
    ~WorkerHarness() override
    {
        stop();
        // The transport goes only once its worker has ended, however long a loaded machine
        // (or a sanitizer) makes that take: a worker that outlived its test would use a freed
        // transport and go on trying the test's ports, which later tests' ptys may carry.
        if (!thread.wait(kWorkerEndLimitMs))
            qFatal("WorkerHarness: the worker did not end within %d ms of the stop request", kWorkerEndLimitMs);
        std::lock_guard<std::mutex> lock(workerEnd);
        delete comm;
    }
    // Asks the worker to stop; true when its loop ended within ms.
    bool stop(int ms = 3000)
    {
        if (!thread.isRunning())
            return true;
        comm->requestStop();
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < ms)
            QTest::qWait(5);
        thread.quit();
        thread.wait(5000);
        return finished;
    }

    static constexpr int kWorkerEndLimitMs = 120000;

    Communicator* comm;
    QThread thread;
    QList<int> statuses;
    QList<QPair<int, int>> progress;
    QStringList versions;
    int obsoleteQuestions = 0;
    bool finished = false;
    std::mutex workerEnd;
};
