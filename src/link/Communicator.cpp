#include "link/Communicator.h"

#include "link/LinkTiming.h"
#include "link/PortListing.h"
#include "link/PortLock.h"
#include "link/SentenceCodec.h"
#include "link/SerialPort.h"
#include "link/WriteLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <algorithm>

namespace {

const QString kVersionQueryName = QStringLiteral("VR1,");
const QString kVersionQueryField = QStringLiteral("?");
constexpr int kDefaultSendPauseMs = 20;

} // namespace

Communicator::Communicator() : port(std::make_unique<SerialPort>())
{
    lineBuffer[0] = 0;
    keepAliveThreshold = LinkTiming::current().keepAliveIntervalMs;
    versionSentence = QStringLiteral("VR1,BMS1,FFFFFFFF,2.0.0");
    port->setBaudRate(BAUD57600);
    port->setDataBits(DATA_8);
    port->setParity(PAR_NONE);
    port->setStopBits(STOP_1);
    port->setFlowControl(FLOW_OFF);
    port->setTimeout(1000);
}

Communicator::~Communicator()
{
    // A requestStop() from another thread may still be inside its lock when the worker, having
    // seen the stop, ends and deletes the transport: wait for it to leave before the port goes.
    std::lock_guard<std::mutex> lock(pauseMutex);
}

void Communicator::resetConnection()
{
    // What is already queued still goes out: the worker writes it to the port that is still
    // open before it looks for a unit again ("FD1," of the factory defaults is sent and the
    // link reset right after it). A new port or a lost link drops the queue.
    configMode = false;
    connected = false;
    emit sigStatusChanged(0);
}

// --- port hooks: forward to the serial port ---
void Communicator::close()
{
    port->close();
}
void Communicator::setTimeout(long ms)
{
    port->setTimeout(ms);
}
QByteArray Communicator::readAll()
{
    return port->readAll();
}
void Communicator::setFlowControl(FlowType flow)
{
    port->setFlowControl(flow);
}
qint64 Communicator::read(char* data, qint64 maxSize)
{
    return port->read(data, maxSize);
}
qint64 Communicator::write(const char* data, qint64 size)
{
    return port->write(data, size);
}
void Communicator::flush()
{
    port->flush();
}
void Communicator::setPortName(const QString& name)
{
    port->setPortName(name);
}
bool Communicator::open(QIODevice::OpenMode mode)
{
    return port->open(mode);
}
void Communicator::setBaudRate(BaudRateType rate)
{
    port->setBaudRate(rate);
}
void Communicator::setParity(ParityType parity)
{
    port->setParity(parity);
}
void Communicator::setDataBits(DataBitsType bits)
{
    port->setDataBits(bits);
}
void Communicator::setStopBits(StopBitsType bits)
{
    port->setStopBits(bits);
}

QList<PortInfo> Communicator::enumeratePorts()
{
    QList<PortInfo> ports;
    const QList<SerialPortEntry> entries = listSerialPorts();
    for (const SerialPortEntry& entry : entries) {
        if (isDonglePort(entry))
            continue; // the Bluetooth transport's alone, whichever transport runs
        PortInfo info;
        info.portName = entry.portName;
        info.physName = entry.portName;
        info.friendName = entry.description;
        ports.append(info);
    }
    return ports;
}

void Communicator::sleepUnlessStopped(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // One wait for the whole pause, ended early by requestStop(). Waking every 10 ms to look
    // at the flag was most of what the idle program cost.
    std::unique_lock<std::mutex> lock(pauseMutex);
    // A sentence queued from another thread wakes the pause, so it goes out now rather than
    // at the end of the pause; one not yet due ends the wait when it falls due.
    while (!stopRequested.load()) {
        const int dueInMs = onWorkerThread() ? writePendingSentences(false) : -1;
        qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return;
        if (dueInMs > 0)
            left = std::min<qint64>(left, dueInMs);
        pauseEnded.wait_for(lock, std::chrono::milliseconds(left));
    }
}

void Communicator::requestStop()
{
    std::lock_guard<std::mutex> lock(pauseMutex);
    stopRequested.store(true);
    pauseEnded.notify_all();
    port->wake();
}

void Communicator::processPendingEvents()
{
    QCoreApplication::processEvents();
}

// --- worker loop ---

void Communicator::run()
{
    const LinkTiming& timing = LinkTiming::current();
    // The CAN engines count the processing turns as time: one per pass length at most,
    // however often input wakes the worker.
    QElapsedTimer processTurn;
    // Between two passes the worker waits for the next turn, for input from the unit, or for
    // a sentence to write, whichever comes first; a reply is read and handed on as soon as
    // it arrives, not at the end of the pass. Without a port of its own to watch (the hooks
    // read elsewhere) it waits the whole pause.
    auto pauseUntilInput = [this](qint64 ms) {
        if (!port->isOpen()) {
            sleepUnlessStopped(int(std::max<qint64>(0, ms)));
            return;
        }
        QElapsedTimer clock;
        clock.start();
        while (!stopRequested.load()) {
            const int dueInMs = writePendingSentences(false);
            qint64 left = ms - clock.elapsed();
            if (left <= 0)
                return;
            if (dueInMs > 0)
                left = std::min<qint64>(left, dueInMs);
            if (port->waitForInput(int(left)))
                return;
        }
    };
    emit sigStatusChanged(0);
    for (;;) {
        if (stopRequested) {
            // Release the port (and its claim) now rather than whenever the object is
            // deleted, so the next transport can open it at once.
            close();
            emit done();
            return;
        }
        if (firmwareUpdateRequested)
            updateFirmware();
        if (canUpdateRequested)
            updateCanDevice();
        if (!connected) {
            // Sentences queued while the link was up (the configuration page's closing
            // restart) still go to the unit they were meant for before the search begins.
            writePendingSentences(true);
        }
        if (!connected && !connectToBms()) {
            sleepUnlessStopped(timing.reconnectPauseMs);
            processPendingEvents();
            continue;
        }
        if (readSentences()) {
            if (!processTurn.isValid() || processTurn.elapsed() >= timing.connectedPassMs) {
                processTurn.start();
                emit sigCanProcess();
                emit sigToshibaSCiBProcess();
            }
            if (keepAlive()) {
                pauseUntilInput(timing.connectedPassMs - processTurn.elapsed());
                processPendingEvents();
                continue;
            }
            writeLog(QStringLiteral("Lost connection to BMS due to keep-alive expiry"), 0);
        } else {
            writeLog(QStringLiteral("Lost connection to BMS due to error receiving data"), 0);
        }
        connected = false;
        dropPendingSentences("the link was lost");
        close();
        emit sigStatusChanged(0);
    }
}

bool Communicator::keepAlive()
{
    if (inBootloader)
        return true;
    const LinkTiming& timing = LinkTiming::current();
    qint64 silence;
    int threshold;
    {
        // The read step restarts the timer under the queue mutex, possibly from the GUI
        // thread during a configuration-mode wait.
        std::lock_guard<std::mutex> lock(queueMutex);
        silence = keepAliveTimer.isValid() ? keepAliveTimer.elapsed() : 0;
        threshold = keepAliveThreshold;
    }
    if (silence <= threshold)
        return true;
    if (silence > timing.keepAliveLossMs)
        return false;
    sendSentence(kVersionQueryName, kVersionQueryField, kDefaultSendPauseMs);
    std::lock_guard<std::mutex> lock(queueMutex);
    keepAliveThreshold += timing.keepAliveIntervalMs;
    return true;
}

bool Communicator::connectToBms()
{
    const LinkTiming& timing = LinkTiming::current();
    const QList<PortInfo> ports = enumeratePorts();
    if (connected || restoreRunning)
        return connected;

    // The port about to be tried is announced, so the display unit's scan does not start a
    // probe there just before the handshake comes to it; the announcement ends with the pass.
    struct Announcement
    {
        ~Announcement() { PortLock::announce(PortLock::Link::ControlUnit, QString()); }
    } announcement;
    // Another link of the program probing a port (the display unit's hello waits 500 ms for
    // its answer) holds it for a moment only: the other ports are tried first and the pass
    // comes back to it at its end, waiting for the probe to end then, rather than passing it
    // over until the next pass.
    QList<PortInfo> queue = ports;
    QSet<QString> deferred;
    for (int index = 0; index < queue.size(); ++index) {
        const PortInfo info = queue.at(index);
        if (stopRequested)
            break;
        if (!deferred.contains(info.portName)) {
            const PortLock::Holder holder = PortLock::holderOf(info.portName);
            if (holder.held && holder.probing && holder.link != PortLock::Link::ControlUnit) {
                deferred.insert(info.portName);
                queue.append(info);
                continue;
            }
        }
        PortLock::announce(PortLock::Link::ControlUnit, info.portName);
        PortLock::waitForProbeEnd(info.portName, PortLock::Link::ControlUnit, timing.probeWaitMs,
                                  [this] { return stopRequested.load(); });
        portName = info.portName;
        // Nothing queued for an earlier unit goes to whatever answers on this port, and
        // nothing asked of it is waited for.
        dropPendingSentences("a new port is tried");
        ledger->clear();
        obsoleteAsked = false;
        emit sigStatusChanged(0);
        writeLog(QStringLiteral("Trying to connect on port ") + info.portName, 3);
        setPortName(info.portName);
        close();
        if (!open(QIODevice::ReadWrite))
            continue;
        // This one is claimed now: keep the next one free of probes while this one is tried.
        if (index + 1 < queue.size())
            PortLock::announce(PortLock::Link::ControlUnit, queue.at(index + 1).portName);
        setBaudRate(BAUD57600);
        setFlowControl(FLOW_XONXOFF);
        setParity(PAR_NONE);
        setDataBits(DATA_8);
        setStopBits(STOP_1);
        setTimeout(100);
        flush();
        {
            std::lock_guard<std::mutex> portLock(portMutex);
            lineLength = 0;
            lineBuffer[0] = 0;
            std::lock_guard<std::mutex> queueLock(queueMutex);
            receiveQueue.clear();
        }
        setTimeout(0);
        {
            std::lock_guard<std::mutex> portLock(portMutex);
            readAll();
        }
        setTimeout(50);

        bool found = false;
        bool special = false;
        for (int attempt = 0; attempt < timing.handshakeAttempts && !found && !stopRequested; ++attempt) {
            sendSentence(kVersionQueryName, kVersionQueryField, kDefaultSendPauseMs);
            sleepUnlessStopped(timing.handshakeReplyWaitMs);
            processPendingEvents();
            readSentences();
            QString sentence;
            while (takeSentence(sentence)) {
                if (!sentence.startsWith(QLatin1String("VR1,BMS1,")) &&
                    !sentence.startsWith(QLatin1String("VR1,BMS2,")))
                    continue;
                bool replySpecial = false;
                if (handleVersionReply(sentence, &replySpecial)) {
                    found = true;
                    special = replySpecial;
                } else if (stopRequested) {
                    // The user declined the update of obsolete firmware: the worker ends.
                    close();
                    return false;
                }
            }
        }
        if (!found) {
            close();
            continue;
        }

        sendSentence(kVersionQueryName, kVersionQueryField, kDefaultSendPauseMs);
        connected = true;
        if (special || inBootloader) {
            emit sigFirmwareUpdateProgress(100, 2);
        } else if (restoreConfigurationIfDue()) {
            return false;
        } else {
            emit sigFirmwareUpdateProgress(100, 2);
        }
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            keepAliveTimer.start();
        }
        writeLog(QStringLiteral("Connected to BMS on port ") + info.portName, 0);
        emit sigStatusChanged(1);
        return true;
    }

    portName.clear();
    configMode = false;
    emit sigStatusChanged(0);
    return false;
}

bool Communicator::handleVersionReply(const QString& sentence, bool* special)
{
    const QStringList fields = sentence.split(QLatin1Char(','));
    const QString firmware = fields.value(3);
    versionSentence = sentence;
    if (firmware == QLatin1String("2.0_16_RC6_Test3")) {
        // One released build reported its version with an underscore for the second dot.
        versionSentence = fields.mid(0, 3).join(QLatin1Char(',')) + QStringLiteral(",2.0.16_RC6_Test3");
    }
    inBootloader = firmware.startsWith(QLatin1String("boot"));
    hardwareId = fields.value(1);
    statusText = inBootloader ? QStringLiteral("in bootloader mode") : QStringLiteral("version ") + firmware;

    if (!inBootloader && !firmware.startsWith(QLatin1Char('2')) && !firmware.startsWith(QLatin1String("LED")) &&
        !firmware.startsWith(QLatin1String("CAN"))) {
        // Obsolete firmware. Accepted, the unit restarts towards its bootloader and the next
        // query gets its answer; declined, stopRequested is set and the worker ends. The user
        // is asked once per port: replies to earlier queries that arrive late, after the
        // answer, must neither ask again nor restart the unit a second time.
        if (!obsoleteAsked) {
            obsoleteAsked = true;
            if (askObsoleteFirmwareUpdate()) {
                std::lock_guard<std::mutex> lock(queueMutex);
                receiveQueue.clear();
            }
        }
        return false;
    }
    *special = firmware.startsWith(QLatin1String("LED")) || firmware.startsWith(QLatin1String("CAN"));
    emit sigReceivedVersionString(sentence);
    return true;
}

bool Communicator::askObsoleteFirmwareUpdate()
{
    const LinkTiming& timing = LinkTiming::current();
    obsoleteAnswered = false;
    obsoleteUpdateAccepted = false;
    emit sigObsoleteFirmwareVersion();
    // The user may take as long as they like; only a stop request ends the wait early.
    while (!obsoleteAnswered && !stopRequested)
        QThread::msleep(1);
    if (!obsoleteAnswered)
        return false;
    if (!obsoleteUpdateAccepted) {
        stopRequested = true;
        return false;
    }
    setTimeout(0);
    {
        std::lock_guard<std::mutex> lock(portMutex);
        readAll();
    }
    setTimeout(50);
    sendSentence(QStringLiteral("RS1,"), QString(), kDefaultSendPauseMs);
    sleepUnlessStopped(timing.restartToBootloaderWaitMs);
    processPendingEvents();
    {
        std::lock_guard<std::mutex> lock(portMutex);
        const char answer = SentenceCodec::kBootPromptAnswer;
        write(&answer, 1);
    }
    sleepUnlessStopped(timing.bootPromptWaitMs);
    processPendingEvents();
    return true;
}

// --- framing and reading ---

bool Communicator::readSentences()
{
    if (onWorkerThread())
        writePendingSentences(false);
    std::lock_guard<std::mutex> portLock(portMutex);
    if (lineLength >= kLineBufferSize) {
        // A full buffer without a line end (noise, or long output before the bootloader's
        // prompt) holds no sentence: drop it, or nothing would ever be read again.
        lineLength = 0;
        lineBuffer[0] = 0;
    }
    const qint64 room = kLineBufferSize - lineLength;
    const qint64 count = read(lineBuffer + lineLength, room);
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    lineLength += static_cast<int>(std::min(count, room));
    lineBuffer[lineLength] = 0;

    const QVector<SentenceCodec::Line> lines = SentenceCodec::takeLines(lineBuffer, lineLength, kLineBufferSize);
    for (const SentenceCodec::Line& line : lines) {
        if (line.bootPrompt) {
            const char answer = SentenceCodec::kBootPromptAnswer;
            write(&answer, 1);
        }
        if (!line.valid) {
            writeLog(QStringLiteral("x>") + QString::fromLatin1(line.text) + QStringLiteral("<x"), 0);
            continue;
        }
        {
            std::lock_guard<std::mutex> queueLock(queueMutex);
            writeLog(line.sentence, 0);
            if (line.sentence.startsWith(QLatin1String("VR1")) && connected)
                emit sigReceivedVersionString(line.sentence);
            receiveQueue.enqueue(line.sentence);
            ledger->noteSentence(SentenceCodec::nameOf(line.sentence));
            keepAliveTimer.restart();
            keepAliveThreshold = LinkTiming::current().keepAliveIntervalMs;
        }
        if (connected)
            emit sigReceivedSentence();
    }
    return true;
}

void Communicator::popSentence(QString& out)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    out = receiveQueue.dequeue();
}

bool Communicator::takeSentence(QString& out)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    if (receiveQueue.isEmpty())
        return false;
    out = receiveQueue.dequeue();
    return true;
}

// Configuration mode, login and the restore live in CommunicatorConfigMode.cpp, the
// transfers in CommunicatorBootloader.cpp and CommunicatorCan.cpp.
