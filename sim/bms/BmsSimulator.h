#pragma once

#include "BmsUnit.h"
#include "HostileTraffic.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// A simulated control unit (BmsUnit) served on a pseudo-terminal by a thread of its own,
// so a test may block while it answers. The command bms-sim is this class plus options.
class BmsSimulator
{
public:
    using Handler = BmsUnit::Handler;
    using Record = BmsUnit::Record;

    explicit BmsSimulator(const BmsSimConfig& config = BmsSimConfig());
    ~BmsSimulator();
    BmsSimulator(const BmsSimulator&) = delete;
    BmsSimulator& operator=(const BmsSimulator&) = delete;

    // Opens the pseudo-terminal and starts answering; false when no pty could be opened.
    bool start();
    void stop();
    // Asks the serving thread to end without waiting for it; every delivery in progress
    // (a reply held back by a delay or by the line rate) gives up at once. Safe in a signal
    // handler. stop() still has to follow.
    void requestStop() { m_stop = true; }
    // The device path the panel opens ("/dev/pts/N"); empty before start().
    QString slavePath() const { return m_slavePath; }
    // False once the port was closed (closePort() or the close-after fault).
    bool isPortOpen() const { return m_master.load() >= 0; }

    BmsUnit& unit() { return m_unit; }
    BmsSimConfig config() const { return m_unit.config(); }
    void setConfig(const BmsSimConfig& config) { m_unit.setConfig(config); }
    void setFaults(const QList<BmsFault>& faults) { m_unit.setFaults(faults); }
    void setHandler(const QString& name, Handler handler) { m_unit.setHandler(name, std::move(handler)); }
    Handler handler(const QString& name) const { return m_unit.handler(name); }

    // Sends a sentence the unit was not asked for (framed, faults not applied).
    void sendSentence(const QString& sentence);
    void sendRaw(const QByteArray& bytes);
    // Lets bytes travel no faster than a real line would carry them, both from the panel and
    // back (57600 baud 8N1: 5760 bytes/s); 0 turns the throttle off.
    void setLineRate(int bytesPerSecond) { m_lineRate = bytesPerSecond; }
    // Closes the pty as if the USB cable were pulled.
    void closePort();
    // Called with the time (nowMs) and the text of every sentence once its last byte is
    // written to the port; set it before start().
    void setWrittenObserver(std::function<void(qint64 atMs, const QString& sentence)> observer)
    {
        m_written = std::move(observer);
    }
    // Called with every well-framed sentence from the panel as its last byte arrives (at a
    // line rate: when the line has carried it), before the unit may answer it, also while the
    // unit is busy (a delay); set it before start(). The unit's records have the same time.
    void setArrivedObserver(std::function<void(qint64 atMs, const QString& sentence)> observer)
    {
        m_arrived = std::move(observer);
    }
    // What the port did with one sentence of the unit: written, or lost to noise at the time
    // it would have been written.
    struct Delivery
    {
        qint64 atMs;
        QString sentence;
        int query; // the serial of the received sentence it answers (Record::query), -1 when unasked
        bool lost;
    };
    // Called for every sentence the unit sends; set it before start().
    void setDeliveryObserver(std::function<void(const Delivery&)> observer) { m_delivered = std::move(observer); }

    QList<Record> received() const { return m_unit.received(); }
    QList<Record> sent() const { return m_unit.sent(); }
    QStringList receivedSentences() const { return m_unit.receivedSentences(); }
    int receivedCount(const QString& sentence) const { return m_unit.receivedCount(sentence); }
    int malformedCount() const { return m_unit.malformedCount(); }
    void clearRecords() { m_unit.clearRecords(); }

    static qint64 nowMs() { return BmsUnit::nowMs(); }

private:
    // Bytes from the panel as they came off the line.
    struct Arrival
    {
        QByteArray bytes;
        qint64 atMs;
    };

    // Reads the port as bytes come, so each sentence has the time it arrived however long the
    // unit takes to answer the ones before it; serve() takes them from the queue.
    void listen();
    void arrive(const QByteArray& bytes);
    void serve();
    // The hostile fault: a burst of its traffic every few ms once the panel is connected.
    void sendHostileTraffic();
    void deliver(const BmsUnit::Output& out);
    // Sleeps until the time given or a stop request, whichever comes first; false on a stop.
    bool sleepUntil(std::chrono::steady_clock::time_point until);
    void writeBytes(const QByteArray& bytes);

    BmsUnit m_unit;
    std::mutex m_writeMutex;
    std::atomic<int> m_master{-1};
    int m_slave = -1; // kept open so the pty does not hang up between two panel sessions
    QString m_slavePath;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_lineRate{0};
    std::chrono::steady_clock::time_point m_outputFree; // serving thread and sendSentence, under m_deliverMutex
    std::mutex m_deliverMutex;
    std::thread m_thread;
    std::thread m_listener;
    std::mutex m_arrivalMutex;
    std::condition_variable m_arrivalReady;
    std::deque<Arrival> m_arrivals; // under m_arrivalMutex
    QByteArray m_heardLine;         // listener thread: the panel's line so far, for m_arrived
    std::function<void(qint64, const QString&)> m_written;
    std::function<void(qint64, const QString&)> m_arrived;
    std::function<void(const Delivery&)> m_delivered;
    std::unique_ptr<HostileTraffic> m_hostile;
    bool m_hostileStarted = false;
    int64_t m_nextHostileMs = 0;
};
