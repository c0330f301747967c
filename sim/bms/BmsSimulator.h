#pragma once

#include "BmsFault.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// What the simulated control unit reports about itself.
struct BmsSimConfig
{
    QString family = QStringLiteral("BMS2");
    QString serial = QStringLiteral("1234ABCD");
    QString firmware = QStringLiteral("2.0.19_RC9"); // "boot..." for the bootloader
    QList<BmsFault> faults;
};

// A control unit on a pseudo-terminal. It reads the panel's sentences with the panel's own
// line reader, answers them from a table of sentence handlers (name -> replies) and applies
// its fault list to every reply. Runs its own thread, so a test may block while it answers.
class BmsSimulator
{
public:
    // Replies (sentence texts without comma and CRC) to one received sentence; fields are
    // the received fields after the name.
    using Handler = std::function<QStringList(BmsSimulator& unit, const QStringList& fields)>;

    struct Record
    {
        qint64 atMs; // steady clock, see nowMs()
        QString sentence;
    };

    explicit BmsSimulator(const BmsSimConfig& config = BmsSimConfig());
    ~BmsSimulator();
    BmsSimulator(const BmsSimulator&) = delete;
    BmsSimulator& operator=(const BmsSimulator&) = delete;

    // Opens the pseudo-terminal and starts answering; false when no pty could be opened.
    bool start();
    void stop();
    // The device path the panel opens ("/dev/pts/N"); empty before start().
    QString slavePath() const { return m_slavePath; }
    // False once the port was closed (closePort() or the close-after fault).
    bool isPortOpen() const { return m_master.load() >= 0; }

    BmsSimConfig config() const;
    void setConfig(const BmsSimConfig& config);
    void setFaults(const QList<BmsFault>& faults);
    void setHandler(const QString& name, Handler handler);
    // The handler of a name (empty when none), so an add-on can wrap what is there.
    Handler handler(const QString& name) const;

    // Sends a sentence the unit was not asked for (framed, faults not applied).
    void sendSentence(const QString& sentence);
    void sendRaw(const QByteArray& bytes);
    // Closes the pty as if the USB cable were pulled.
    void closePort();

    QList<Record> received() const;
    QList<Record> sent() const;
    QStringList receivedSentences() const;
    int receivedCount(const QString& sentence) const;
    int malformedCount() const;
    void clearRecords();

    static qint64 nowMs();

private:
    void serve();
    void handleSentence(const QString& sentence);
    void writeReply(const QString& sentence);
    void writeBytes(const QByteArray& bytes);
    void registerDefaultHandlers();

    mutable std::mutex m_mutex; // config, handlers, records, fault counters
    std::mutex m_writeMutex;
    BmsSimConfig m_config;
    QHash<QString, Handler> m_handlers;
    QList<Record> m_received;
    QList<Record> m_sent;
    int m_malformed = 0;
    int m_answered = 0; // sentences that got replies, for silent-after
    int m_replies = 0;  // replies written, for drop / corrupt / close-after

    std::atomic<int> m_master{-1};
    int m_slave = -1; // kept open so the pty does not hang up between two panel sessions
    QString m_slavePath;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;

    static constexpr int kBufferSize = 1024;
    char m_buffer[kBufferSize + 1];
    int m_length = 0;
};
