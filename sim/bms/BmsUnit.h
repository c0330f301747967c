#pragma once

#include "BmsFault.h"
#include "BootloaderSession.h"
#include "CanDeviceSim.h"
#include "ParamStore.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

// What the simulated control unit reports about itself.
struct BmsSimConfig
{
    QString family = QStringLiteral("BMS2");
    QString serial = QStringLiteral("1234ABCD");
    QString firmware = QStringLiteral("2.0.19_RC9"); // "boot..." for the bootloader
    // Passwords of login levels 1, 2, ... and the level the unit starts in (see UnitSessions).
    QStringList passwords{QStringLiteral("1111"), QStringLiteral("2222")};
    int loginLevel = 0;
    // After "RS1" the restarting unit hears nothing for this long, then sends its banner.
    int restartMs = 0;
    // The update road. With bootPromptMs > 0, "RS1," in the application prompts "#" and
    // the unit stays in its bootloader when the panel answers "#" within that time, else
    // it restarts with its banner. When the panel comes back after sending records (it
    // closes the port and opens it again), the bootloader's session ends: the records go to
    // the image sink and the application firmwareAfter starts (empty: stay in the bootloader).
    int bootPromptMs = 0;
    QString firmwareAfter;
    QList<BmsFault> faults;
};

// The behaviour of the simulated control unit, without any port: bytes from the panel go
// in, framed replies come out. It reads with the panel's own line reader, answers from a
// table of sentence handlers (name -> replies) and applies its fault list to every reply.
// BmsSimulator serves it on a pseudo-terminal; other simulators (the Bluetooth module)
// can carry its byte stream themselves. Thread-safe.
class BmsUnit
{
public:
    // Replies (sentence texts without comma and CRC) to one received sentence; fields are
    // the received fields after the name, without the framing's trailing empty one.
    using Handler = std::function<QStringList(BmsUnit& unit, const QStringList& fields)>;

    // One framed reply and how the port should deliver it.
    struct Output
    {
        QByteArray bytes;
        QString sentence;       // the sentence the bytes frame; empty for other bytes
        int delayMs = 0;        // wait before writing
        int splitBytes = 0;     // write in pieces of this size (0: at once)
        bool closePort = false; // close the port after writing
        bool dropInput = false; // discard what arrived during the delay (a restarting unit)
        int query = -1;         // the serial of the received sentence this answers; -1 when unasked
    };

    struct Record
    {
        qint64 atMs; // steady clock, see nowMs()
        QString sentence;
        // Received: the sentence's serial (from 0 with the unit, not reset by clearRecords())
        // and when the unit got round to it, which a delay puts after atMs. Sent and lost:
        // the serial of the sentence answered, -1 when unasked.
        int query = -1;
        qint64 handledMs = -1;
    };

    explicit BmsUnit(const BmsSimConfig& config = BmsSimConfig());

    // Feeds bytes written by the panel; replies are queued for takeOutputs(). The sentences
    // they end are recorded as arrived at arrivedAtMs (nowMs() clock), by default now.
    void receive(const char* data, int size);
    void receive(const char* data, int size, qint64 arrivedAtMs);
    QList<Output> takeOutputs();
    // All queued replies as one byte stream (delays and splits are the port's business).
    QByteArray takeBytes();
    // Queues a sentence the unit was not asked for (framed, faults not applied), written after
    // delayMs; with dropInput the port discards what the panel sent meanwhile.
    void queueSentence(const QString& sentence, int delayMs = 0, bool dropInput = false);

    BmsSimConfig config() const;
    void setConfig(const BmsSimConfig& config);
    void setFaults(const QList<BmsFault>& faults);
    // True once a fault has made the unit go quiet (silent, or silent-after past its count):
    // it then sends nothing by itself either.
    bool isQuiet() const;
    void setHandler(const QString& name, Handler handler);
    // The handler of a name (empty when none), so an add-on can wrap what is there.
    Handler handler(const QString& name) const;

    // Sentences as they came (the time their last byte arrived) and replies as the unit queued
    // them; lost() holds the answers the lose fault took (their sentences joined by blanks),
    // at the time the unit would have queued them.
    QList<Record> received() const;
    QList<Record> sent() const;
    QList<Record> lost() const;
    QStringList receivedSentences() const;
    int receivedCount(const QString& sentence) const;
    int malformedCount() const;
    // A well-framed command whose fields the unit cannot take counts as malformed too.
    void countMalformed();
    void clearRecords();
    // Drops every byte that arrives in the next ms milliseconds, as a restarting unit would.
    void ignoreInputFor(int ms);

    // The bootloader (active while the firmware text begins "boot") and the CAN device
    // behind the unit.
    BootloaderSession bootloader() const;
    // The unit restarts into a fresh bootloader session (nothing received, no fault struck).
    void resetBootloader();
    // The update road (see BmsSimConfig::bootPromptMs): prompts for the bootloader, and
    // the expiry of that prompt; tick() is called by the port's serving loop, often, and
    // also sends what the broadcast fault sends when it is due.
    void promptBootloader();
    void tick();
    // True while a noise fault loses everything the unit writes.
    bool noiseNow() const;
    // When the unit started (nowMs() clock): noise windows count from here.
    qint64 startMs() const { return m_startMs; }
    // Receives the records of every bootloader session that ended (see firmwareAfter).
    void setImageSink(std::function<void(const QByteArray& records)> sink);
    // The records of the last session that ended.
    QByteArray lastImage() const;
    CanDeviceSim canDevice() const;
    void setCanDevice(uint16_t deviceType, uint32_t serial);

    // The configuration parameters ("CF2"): every identifier of the program's catalogue plus
    // the ones the live pack needs.
    ParamStore& params() { return m_params; }

    static qint64 nowMs();

    // Sentences the answer-only fault still answers: without them no panel gets connected
    // and configured (the version query, parameters, login, configuration mode, restart).
    static const QStringList kAlwaysAnswered;

private:
    void handleSentence(const QString& sentence);
    void broadcastDue();
    void queueReply(const QString& sentence, int delayMs, int query);
    void registerDefaultHandlers();
    void registerTransferHandlers();
    void receiveLines(const char* data, int size);
    void endBootloaderSession(); // under m_receiveMutex

    mutable std::mutex m_mutex; // everything below
    std::mutex m_receiveMutex;  // the line buffer; handlers run under it, not under m_mutex
    BmsSimConfig m_config;
    QHash<QString, Handler> m_handlers;
    QList<Record> m_received;
    QList<Record> m_sent;
    QList<Output> m_outbox;
    int m_malformed = 0;
    qint64 m_deafUntilMs = 0;
    int m_answered = 0;                   // sentences that got replies, for silent-after
    int m_replies = 0;                    // replies queued, for drop / corrupt / close-after
    QHash<QString, int> m_answersOf;      // answers given per sentence name, for lose
    QHash<int, qint64> m_nextBroadcastMs; // per broadcast fault (index): when it is due, 0 while idle
    QList<Record> m_lost;
    int m_serial = 0; // of the next received sentence
    qint64 m_lastHeardMs = 0;
    const qint64 m_startMs; // noise windows count from here

    static constexpr int kBufferSize = 1024;
    char m_buffer[kBufferSize + 1];
    int m_length = 0;
    bool m_dropLine = false;                            // under m_receiveMutex: set by ignoreInputFor() from a handler
    qint64 m_arrivedMs = -1;                            // under m_receiveMutex: when the bytes being read arrived
    BootloaderSession m_boot;                           // under m_receiveMutex
    qint64 m_promptUntilMs = 0;                         // under m_mutex: the bootloader's prompt awaits "#" until then
    std::function<void(const QByteArray&)> m_imageSink; // under m_mutex
    QByteArray m_lastImage;                             // under m_mutex
    CanDeviceSim m_can;                                 // under m_mutex
    ParamStore m_params;                                // locks itself
};
