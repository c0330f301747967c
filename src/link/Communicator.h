#pragma once

#include "link/CommunicatorBase.h"
#include "link/QueryLedger.h"
#include "link/SerialTypes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QQueue>
#include <QStringList>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class SerialPort;

// One entry of the port list; only the port name is used by the handshake.
struct PortInfo
{
    QString portName;
    QString physName;
    QString friendName;
    QString enumName;
    int vendorID = 0;
    int productID = 0;
};

// The serial transport to the control unit. Every port access goes through the virtual
// port hooks so the Bluetooth transport can replace them.
class Communicator : public CommunicatorBase
{
    Q_OBJECT

public:
    Communicator();
    ~Communicator() override;

    // --- virtual hooks, in this order ---
    virtual void resetConnection();
    virtual bool updateFirmware();
    virtual void close();
    virtual void setTimeout(long ms);
    virtual QByteArray readAll();
    virtual void setFlowControl(FlowType flow);
    virtual qint64 read(char* data, qint64 maxSize);
    virtual qint64 write(const char* data, qint64 size);
    virtual void flush();
    virtual void setPortName(const QString& name);
    virtual bool open(QIODevice::OpenMode mode);
    virtual void setBaudRate(BaudRateType rate);
    virtual void setParity(ParityType parity);
    virtual void setDataBits(DataBitsType bits);
    virtual void setStopBits(StopBitsType bits);
    virtual QList<PortInfo> enumeratePorts();
    virtual bool connectToBms();

public slots:
    virtual void run();

public:
    // Frames a sentence and queues it for the port; callable from any thread and never
    // waits on the port. The worker writes the queue, keeping delayMs between a sentence
    // and the one before it on the wire; called in the worker itself it also writes what is
    // due before returning. A sentence from another thread while the link is down is dropped
    // (it would otherwise go to whatever unit the next handshake finds).
    void sendSentence(const QString& name, const QString& fields, int delayMs);
    // Writes the queued sentences that are due. With waitForPacing the calling (worker)
    // thread sleeps through the pauses between them; without, it stops at the first one not
    // yet due. Either way it stops at a sentence the port does not take. Worker thread only.
    // Returns the milliseconds until the next queued sentence falls due, or -1 when none
    // waits for its pause (the queue is empty, or the port takes nothing for now).
    int writePendingSentences(bool waitForPacing);
    // Sentences queued and not yet taken by the port.
    int pendingSentenceCount() const;
    bool isOutputHeld() const { return outputHeldReported.load(); }
    bool readSentences();
    void popSentence(QString& out);
    bool takeSentence(QString& out);
    bool isConnected() const { return connected.load(); }
    bool isInBootloader() const { return inBootloader.load(); }
    // Ends the worker's loop; a pause of the worker ends at once.
    void requestStop();
    bool keepAlive();
    // The serial port object behind the port hooks (never null).
    SerialPort& serialPort() { return *port; }
    // The queries sent to the unit on this link and what answered them. Shared, so a page
    // that holds it may outlive a transport switch.
    std::shared_ptr<QueryLedger> queryLedger() const { return ledger; }

    // Configuration mode, login and the sequences built on them.
    bool enterConfigMode();
    bool leaveConfigMode();
    bool login();

    // False (and logged) when the link is down or a transfer is requested or running. The
    // transport keeps a copy of the image; the caller's may change or go at once.
    bool requestFirmwareUpdate(QByteArray* image);
    // False (and logged) when the link is down or a transfer is requested or running. The
    // image is copied as above.
    bool requestCanDeviceUpdate(QByteArray* image, uint16_t deviceType, uint32_t serial);
    void sendCanFrame(uint32_t identifier, const uint8_t* data, uint8_t length, bool extended);
    bool updateCanDevice();

    std::atomic<bool> inBootloader{false};
    std::atomic<bool> stopRequested{false};
    SharedText portName;

    static constexpr int kLineBufferSize = 1024;
    char lineBuffer[kLineBufferSize + 1];
    int lineLength = 0;
    QQueue<QString> receiveQueue;

    int keepAliveThreshold = 1000;
    QElapsedTimer keepAliveTimer;

    // The images of the transfers, copied when they are requested: the worker sends its own
    // copy, so the page may load another file meanwhile.
    SharedBytes firmwareImage;
    SharedBytes canImage;
    uint16_t canDeviceType = 0;
    uint32_t canDeviceSerial = 0;

    // Standard mutexes rather than QMutex: ThreadSanitizer sees these, while a QMutex locks
    // inside Qt's uninstrumented library and looks to it like no lock at all.
    std::mutex queueMutex;
    std::mutex portMutex;
    // Pauses wait on this, so a stop request ends them without the worker looking every
    // few milliseconds.
    std::mutex pauseMutex;
    std::condition_variable pauseEnded;

protected:
    // Reply steps of the handshake for one "VR1,BMS1," / "VR1,BMS2," sentence. Sets the
    // unit's state and returns whether the reply counts as found; *special tells whether
    // the firmware text begins "LED" or "CAN".
    bool handleVersionReply(const QString& sentence, bool* special);
    // Asks the GUI (sigObsoleteFirmwareVersion) what to do with obsolete firmware and
    // waits for the answer; true when the user accepted the update and the unit was sent
    // towards its bootloader. Also ends when a stop is requested.
    bool askObsoleteFirmwareUpdate();
    // Runs the configuration restore after a firmware update when a backup of this unit is
    // stored; true when it ran (the handshake then ends without its closing steps).
    bool restoreConfigurationIfDue();
    // Sleeps up to ms, in short slices, and returns early once a stop is requested. The
    // slices write the queued sentences as they fall due.
    void sleepUnlessStopped(int ms);
    // Drops every queued sentence (the link went down, or a new port is tried).
    void dropPendingSentences(const char* reason);
    // True in the transport's worker thread, and in any thread for a transport that has no
    // worker thread of its own: those callers write the port themselves.
    bool onWorkerThread() const;
    static void processPendingEvents();

    std::unique_ptr<SerialPort> port;

private:
    struct OutgoingSentence
    {
        QByteArray text;
        int pauseMs = 0;
        qint64 queuedAtUs = 0; // microseconds: a pause counted in whole milliseconds comes short
        int written = 0;       // bytes the port has taken so far
    };
    // Queues a framed sentence; a query (queryName not empty) is noted in the ledger in the
    // order it takes in the queue.
    bool queueSentence(const QByteArray& text, int pauseMs, const QString& queryName = QString());
    void reportLostSentence(const QByteArray& text, const QString& why);

    std::mutex writerMutex;         // held by whoever writes the queue
    mutable std::mutex outputMutex; // the members below
    QQueue<OutgoingSentence> outgoing;
    QElapsedTimer outputClock;
    qint64 lastWriteUs = -1;
    qint64 heldSinceMs = -1;
    bool overflowReported = false;
    std::atomic<bool> outputHeldReported{false};
    // The obsolete-firmware question was asked on the port being tried.
    bool obsoleteAsked = false;
    const std::shared_ptr<QueryLedger> ledger = std::make_shared<QueryLedger>();
};
