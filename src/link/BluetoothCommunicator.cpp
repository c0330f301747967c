#include "link/BluetoothCommunicator.h"

#include "link/DonglePort.h"
#include "link/PortListing.h"
#include "link/WriteLog.h"
#include "link/ble/BLED112.h"
#include "link/ble/BleTiming.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QQueue>
#include <QThread>
#include <QVector>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// The driver's state is module-wide and its callback carries no context, so what it hands
// over lives here too; only one Bluetooth transport exists at a time.

// Serialises every entry into the driver and every use of the dongle's port. Lock order:
// the transport's portMutex, driverMutex, then bleReceiveMutex or eventQueueMutex.
std::mutex driverMutex;

std::mutex bleReceiveMutex;
QByteArray bleReceiveBuffer;
// The line reader normally empties the buffer within a pass; should nothing read it, it
// keeps only the newest bytes rather than growing without end.
constexpr int kReceiveBufferLimit = 64 * 1024;

// Filled by the driver's callback, which runs wherever the dongle's input is fed (the
// worker, or the GUI thread reading through the read hook), drained by the worker.
std::mutex eventQueueMutex;
QQueue<BTDevInfo> foundDeviceQueue;
QQueue<uint16_t> linkEventQueue;

// The driver's error and warning records, copied (the text lives in the driver).
struct DriverError
{
    int16_t category;
    uint16_t code;
    QString text;
};
QQueue<DriverError> driverErrorQueue;
constexpr int kDriverErrorQueueLimit = 64;

// The driver's state and the queues above are module-wide and destroyed at exit, in the
// exiting thread, after the last transport's worker has let go of them. Taking each lock once
// before that orders the worker's last use before the teardown; a worker still inside the
// driver gets a short, bounded moment, so exit never hangs on it.
void handOverAtExit()
{
    for (std::mutex* lock : {&driverMutex, &bleReceiveMutex, &eventQueueMutex}) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        bool taken = lock->try_lock();
        while (!taken && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            taken = lock->try_lock();
        }
        if (taken)
            lock->unlock();
    }
}

qint64 attemptClockMs()
{
    static QElapsedTimer clock;
    static std::mutex clockMutex;
    std::lock_guard<std::mutex> lock(clockMutex);
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// The steps of a connection attempt whose failure means the module will never become
// ready: pairing (1), connect (3), discovery (4, 11), notifications (10, 14), the
// parameters read (11, 13). Warnings (0), scan or procedure-end refusals (4 and 5 outside
// an attempt) and refused unacknowledged writes (15) leave an attempt alone.
bool endsAttempt(int16_t category)
{
    switch (category) {
    case 1:
    case 3:
    case 4:
    case 10:
    case 11:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

DonglePort* donglePort = nullptr;
BLED112_InputFunction driverInput = nullptr;

void writeToDongle(const uint8_t* data, int length)
{
    if (donglePort && donglePort->isOpen())
        donglePort->write(data, length, bleTiming().writeTimeoutMs);
}

void onDriverEvent(uint16_t type, const void* payload)
{
    switch (type) {
    case BLED112_EVENT_DISCONNECTED:
    case BLED112_EVENT_CONNECTED:
    case BLED112_EVENT_SCAN_STARTED:
    case BLED112_EVENT_SCAN_STOPPED:
    case BLED112_EVENT_PASSKEY_REQUEST:
    case BLED112_EVENT_PASSKEY_MISMATCH: {
        std::lock_guard<std::mutex> lock(eventQueueMutex);
        linkEventQueue.enqueue(type);
        break;
    }
    case BLED112_EVENT_DEVICE_FOUND: {
        const auto* found = static_cast<const BLED112_DeviceFound*>(payload);
        BTDevInfo info;
        info.index = static_cast<uint8_t>(found->id & 0xFF);
        info.name = found->name ? std::string(found->name) : std::string();
        info.value = found->value;
        std::lock_guard<std::mutex> lock(eventQueueMutex);
        foundDeviceQueue.enqueue(info);
        break;
    }
    case BLED112_EVENT_DATA: {
        const auto* data = static_cast<const BLED112_Data*>(payload);
        std::lock_guard<std::mutex> lock(bleReceiveMutex);
        bleReceiveBuffer.append(reinterpret_cast<const char*>(data->data), data->length);
        if (bleReceiveBuffer.size() > kReceiveBufferLimit) {
            std::printf("BLE receive buffer full, %d old bytes dropped\n",
                        bleReceiveBuffer.size() - kReceiveBufferLimit);
            std::fflush(stdout);
            bleReceiveBuffer.remove(0, bleReceiveBuffer.size() - kReceiveBufferLimit);
        }
        break;
    }
    case BLED112_EVENT_ERROR: {
        const auto* error = static_cast<const BLED112_Error*>(payload);
        std::lock_guard<std::mutex> lock(eventQueueMutex);
        if (driverErrorQueue.size() < kDriverErrorQueueLimit)
            driverErrorQueue.enqueue({error->category, error->code, QString::fromLatin1(error->text)});
        break;
    }
    default:
        break;
    }
}

} // namespace

BluetoothCommunicator::BluetoothCommunicator() : dongle(std::make_unique<DonglePort>())
{
    qRegisterMetaType<BTDevInfo>("BTDevInfo");
    qRegisterMetaType<BTDevPasskey>("BTDevPasskey");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>("QAbstractItemModel::LayoutChangeHint");
    qRegisterMetaType<QList<QPersistentModelIndex>>("QList<QPersistentModelIndex>");
    {
        std::lock_guard<std::mutex> lock(bleReceiveMutex);
        bleReceiveBuffer.clear();
    }
    std::lock_guard<std::mutex> lock(eventQueueMutex);
    foundDeviceQueue.clear();
    linkEventQueue.clear();
    driverErrorQueue.clear();
    // Registered after the module-wide state was built, so it runs before that is destroyed.
    static const bool handOverRegistered = std::atexit(handOverAtExit) == 0;
    Q_UNUSED(handOverRegistered);
}

BluetoothCommunicator::~BluetoothCommunicator()
{
    closeDongle();
}

// --- finding and opening the dongle ---

bool BluetoothCommunicator::isDonglePresent() const
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry& port : ports) {
        if (port.description.contains(dongleDescription, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QString BluetoothCommunicator::findDonglePortName() const
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry& port : ports) {
        if (port.description == dongleDescription)
            return port.portName;
    }
    return QString();
}

QList<PortInfo> BluetoothCommunicator::enumeratePorts()
{
    const QList<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry& port : ports) {
        if (port.description.contains(dongleDescription)) {
            PortInfo info;
            info.portName = port.portName;
            info.physName = port.portName;
            info.friendName = port.description;
            return {info};
        }
    }
    return {};
}

void BluetoothCommunicator::CheckSerialPortConnection()
{
    if (!isDonglePresent())
        emit DongleConnectionFailed();
}

int BluetoothCommunicator::openDongle()
{
    if (!isDonglePresent())
        return -1;
    donglePortName = findDonglePortName();
    if (donglePortName.isEmpty() || !dongle)
        return -1;
    // A port that does not open (or that another link holds) is tried again a few times,
    // then the dongle counts as missing: the user hears of it instead of waiting forever.
    for (int attempt = 1;; ++attempt) {
        bool busy = false;
        {
            std::lock_guard<std::mutex> lock(driverMutex);
            if (dongle->open(donglePortName))
                break;
            busy = dongle->lastOpenWasBusy();
        }
        if (stopRequested || attempt >= bleTiming().openAttempts) {
            // The user is told the dongle was not found; the log says why.
            if (busy)
                writeLog(QStringLiteral("Bluetooth dongle port %1 is busy: another program or link holds it")
                             .arg(donglePortName),
                         0);
            return -1;
        }
        QThread::msleep(static_cast<unsigned long>(bleTiming().openRetryMs));
    }
    std::lock_guard<std::mutex> lock(driverMutex);
    donglePort = dongle.get();
    BLED112_set_event_callback(onDriverEvent);
    BLED112_open(writeToDongle, &driverInput);
    BLED112_start_scan();
    dongleOpened = true;
    return 0;
}

void BluetoothCommunicator::closeDongle()
{
    if (!dongleOpened.load())
        return;
    {
        std::lock_guard<std::mutex> lock(driverMutex);
        BLED112_stop_scan();
        BLED112_disconnect();
        BLED112_close();
        driverInput = nullptr;
    }
    deviceConnected = false;
    QThread::msleep(static_cast<unsigned long>(bleTiming().teardownPauseMs));
    std::lock_guard<std::mutex> lock(driverMutex);
    dongleOpened = false;
    dongle->close();
    donglePort = nullptr;
}

void BluetoothCommunicator::feedDongleInput(int waitMs)
{
    if (!dongleOpened.load())
        return;
    QElapsedTimer waited;
    waited.start();
    bool readable = true;
    if (waitMs > 0)
        readable = dongle->waitReadable(waitMs);
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(driverMutex);
        uint8_t buffer[512];
        // Looked at again under the lock: the port is closed under it too.
        for (int rounds = 0; rounds < 64 && dongleOpened.load(); ++rounds) {
            result = dongle->read(buffer, sizeof buffer);
            if (result <= 0)
                break;
            if (driverInput)
                driverInput(buffer, result);
        }
    }
    // A port in error (the dongle pulled out) is readable at once, every time: keep the
    // pass to its length so the loop does not spin while the page learns of it.
    if (waitMs > 0 && (!readable || result < 0) && waited.elapsed() < waitMs)
        QThread::msleep(static_cast<unsigned long>(waitMs - waited.elapsed()));
}

// --- the worker loop ---

void BluetoothCommunicator::drainQueues()
{
    QQueue<BTDevInfo> found;
    QQueue<uint16_t> events;
    QQueue<DriverError> errors;
    {
        std::lock_guard<std::mutex> lock(eventQueueMutex);
        found.swap(foundDeviceQueue);
        events.swap(linkEventQueue);
        errors.swap(driverErrorQueue);
    }
    // Errors first: a failed step is reported before the disconnection it leads to.
    while (!errors.isEmpty()) {
        const DriverError e = errors.dequeue();
        handleDriverError(e.category, e.code, e.text);
    }
    while (!found.isEmpty())
        emit NewDeviceFound(found.dequeue());
    while (!events.isEmpty()) {
        const uint16_t code = events.dequeue();
        handleLinkEvent(code);
        if (code == BLED112_EVENT_DISCONNECTED) {
            // What happened before the drop no longer matters.
            std::lock_guard<std::mutex> lock(eventQueueMutex);
            linkEventQueue.clear();
            break;
        }
    }
}

void BluetoothCommunicator::handleDriverError(int16_t category, uint16_t code, const QString& text)
{
    if (category == 0 && code == 0)
        return; // the driver's warnings about call order
    writeLog(QStringLiteral("Bluetooth dongle: %1 (step %2, code 0x%3)")
                 .arg(text)
                 .arg(category)
                 .arg(code, 4, 16, QLatin1Char('0')),
             0);
    if (attemptPending.load() && endsAttempt(category))
        failAttempt(text);
}

void BluetoothCommunicator::armAttemptDeadline(int ms)
{
    attemptDeadlineMs = attemptClockMs() + ms;
}

void BluetoothCommunicator::checkAttemptDeadline()
{
    if (attemptClockMs() < attemptDeadlineMs.load())
        return;
    if (attemptPending.load())
        failAttempt(tr("The Bluetooth module did not answer in time."));
    if (!dataCheckPending.exchange(false))
        return;
    BLED112_WriteAnswers now;
    {
        std::lock_guard<std::mutex> lock(driverMutex);
        BLED112_write_answers(&now);
    }
    // Only refusals: a dongle whose answers are merely late, or a unit that never answers
    // what the module passes on, leaves the connection to the keep-alive.
    const uint32_t answers = now.answered - answersAtReady;
    const uint32_t refusals = now.refused - refusalsAtReady;
    if (answers > 0 && refusals == answers)
        giveUpConnection(tr("The Bluetooth dongle refused every data write to the module."));
}

void BluetoothCommunicator::failAttempt(const QString& reason)
{
    if (!attemptPending.exchange(false))
        return;
    giveUpConnection(reason);
}

int BluetoothCommunicator::requestDrop()
{
    std::lock_guard<std::mutex> lock(driverMutex);
    deferredConnect = -1;
    const int result = BLED112_disconnect();
    // Done: the driver reports the disconnection when the dongle confirms it (or at once,
    // through the event queue, for an attempt that had no link yet).
    if (result == 0)
        dropPending = true;
    return result;
}

void BluetoothCommunicator::giveUpConnection(const QString& reason)
{
    dataCheckPending = false;
    emit connectionFailed(reason);
    const int result = requestDrop();
    // Nothing left to drop in the driver: no event of the dongle will end the attempt, so
    // it ends here as a disconnection would.
    if (result != 0)
        handleLinkEvent(BLED112_EVENT_DISCONNECTED);
}

void BluetoothCommunicator::handleLinkEvent(uint16_t code)
{
    switch (code) {
    case BLED112_EVENT_DISCONNECTED: {
        {
            // A connect asked for while this link was being dropped stays pending: it is sent below.
            std::lock_guard<std::mutex> lock(driverMutex);
            if (deferredConnect < 0)
                attemptPending = false;
        }
        dataCheckPending = false;
        deviceConnected = false;
        const bool linkWasUp = connected.exchange(false);
        // The end of the old link is told before anything of the next attempt.
        emit Disconnected();
        int deferredResult = 0;
        {
            std::lock_guard<std::mutex> lock(driverMutex);
            BLED112_start_scan();
            dropPending = false;
            if (deferredConnect >= 0) {
                // As any connect: asked of a dongle that scans.
                deferredResult = BLED112_connect(static_cast<uint8_t>(deferredConnect));
                deferredConnect = -1;
                if (deferredResult == 0)
                    armAttemptDeadline(bleTiming().connectAttemptMs);
            }
        }
        clearReceiveBuffer();
        // The sentence link went down with the radio link: say so, or the title would keep
        // showing the unit as connected.
        if (linkWasUp) {
            configMode = false;
            emit sigStatusChanged(0);
        }
        if (deferredResult != 0)
            failAttempt(tr("The Bluetooth dongle refused to connect to the module."));
        break;
    }
    case BLED112_EVENT_CONNECTED: {
        attemptPending = false;
        deviceConnected = true;
        emit Connected();
        BTDevPasskey passkey;
        int pinResult = 0;
        {
            std::lock_guard<std::mutex> lock(driverMutex);
            BLED112_stop_scan();
            pinResult = BLED112_get_pin(passkey.digits);
            // Ready is not yet usable: the sentences must get through the dongle as well.
            BLED112_WriteAnswers now;
            BLED112_write_answers(&now);
            answersAtReady = now.answered;
            refusalsAtReady = now.refused;
        }
        armAttemptDeadline(bleTiming().connectAttemptMs);
        dataCheckPending = true;
        if (pinResult == 0)
            emit PasskeyReceived(passkey);
        break;
    }
    case BLED112_EVENT_PASSKEY_REQUEST:
        // The attempt now waits for the user, who may take longer than the radio steps.
        if (attemptPending.load())
            armAttemptDeadline(bleTiming().passkeyWaitMs);
        emit passkeyRequested();
        break;
    case BLED112_EVENT_PASSKEY_MISMATCH:
        emit incorrectPasskey();
        break;
    default:
        break;
    }
}

void BluetoothCommunicator::run()
{
    emit sigStatusChanged(0);
    if (openDongle() != 0) {
        emit DongleConnectionFailed();
        while (!stopRequested) {
            QCoreApplication::processEvents();
            QThread::msleep(static_cast<unsigned long>(bleTiming().dongleMissingPassMs));
        }
        emit done();
        return;
    }
    while (!stopRequested) {
        QCoreApplication::processEvents();
        // Without a sentence link there is nothing else to do but wait for the dongle.
        feedDongleInput(connected ? 0 : bleTiming().idlePassMs);
        drainQueues();
        checkAttemptDeadline();
        if (!open(QIODevice::ReadWrite))
            continue;
        if (firmwareUpdateRequested)
            updateFirmware();
        if (canUpdateRequested)
            updateCanDevice();
        if (!connected && !connectToBms())
            continue;
        const bool readOk = readSentences();
        if (readOk) {
            emit sigCanProcess();
            emit sigToshibaSCiBProcess();
            if (keepAlive()) {
                // A sentence queued by a page ends the pause, like on the serial link.
                sleepUnlessStopped(bleTiming().connectedPassMs);
                continue;
            }
            writeLog(QStringLiteral("Lost connection to BMS due to keep-alive expiry"), 0);
        } else {
            writeLog(QStringLiteral("Lost connection to BMS due to error receiving data"), 0);
        }
        connected = false;
        close();
        emit sigStatusChanged(0);
    }
    emit done();
}

// --- device operations ---

int BluetoothCommunicator::connectDevice(const BTDevInfo& device)
{
    std::lock_guard<std::mutex> lock(driverMutex);
    if (dropPending) {
        // The user asked again right after giving a link up: the driver would refuse the
        // connect until the dongle has confirmed the drop, and the scan restarts after it.
        // The attempt's limit runs from now, so a drop never confirmed still ends it.
        deferredConnect = device.index;
        armAttemptDeadline(bleTiming().connectAttemptMs);
        attemptPending = true;
        return 0;
    }
    const int result = BLED112_connect(device.index);
    if (result == 0) {
        armAttemptDeadline(bleTiming().connectAttemptMs);
        attemptPending = true;
    }
    return result;
}

int BluetoothCommunicator::disconnectDevice()
{
    attemptPending = false;
    dataCheckPending = false;
    const int result = requestDrop();
    resetConnection();
    deviceConnected = false;
    return result;
}

int BluetoothCommunicator::resetDevice()
{
    std::lock_guard<std::mutex> lock(driverMutex);
    return BLED112_reset_device();
}

int BluetoothCommunicator::lockDevice()
{
    std::lock_guard<std::mutex> lock(driverMutex);
    return BLED112_lock();
}

int BluetoothCommunicator::setDeviceName(const QString& name)
{
    std::lock_guard<std::mutex> lock(driverMutex);
    if (name.isEmpty())
        return BLED112_reset_name();
    const QByteArray bytes = name.toLatin1();
    return BLED112_set_name(reinterpret_cast<const uint8_t*>(bytes.constData()), name.size());
}

void BluetoothCommunicator::setDevicePin(const char* digits, bool set)
{
    std::lock_guard<std::mutex> lock(driverMutex);
    if (set)
        BLED112_set_pin(digits);
    else
        BLED112_clear_pin();
}

int BluetoothCommunicator::providePasskey(const char* digits)
{
    std::lock_guard<std::mutex> lock(driverMutex);
    const int result = BLED112_enter_passkey(digits);
    // Back to the radio steps' limit once the user has answered.
    if (result == 0 && attemptPending.load())
        armAttemptDeadline(bleTiming().connectAttemptMs);
    return result;
}

bool BluetoothCommunicator::isDeviceLocked()
{
    std::lock_guard<std::mutex> lock(driverMutex);
    return BLED112_is_locked() != 0;
}

void BluetoothCommunicator::clearReceiveBuffer()
{
    std::lock_guard<std::mutex> lock(bleReceiveMutex);
    bleReceiveBuffer.clear();
}

// --- port hooks ---

void BluetoothCommunicator::close() {}
void BluetoothCommunicator::setTimeout(long) {}
void BluetoothCommunicator::setFlowControl(FlowType) {}
void BluetoothCommunicator::flush() {}
void BluetoothCommunicator::setPortName(const QString&) {}
void BluetoothCommunicator::setBaudRate(BaudRateType) {}
void BluetoothCommunicator::setParity(ParityType) {}
void BluetoothCommunicator::setDataBits(DataBitsType) {}
void BluetoothCommunicator::setStopBits(StopBitsType) {}

bool BluetoothCommunicator::open(QIODevice::OpenMode)
{
    return deviceConnected.load();
}

QByteArray BluetoothCommunicator::readAll()
{
    feedDongleInput(0);
    std::lock_guard<std::mutex> lock(bleReceiveMutex);
    if (!firmwareUpdateRequested)
        return QByteArray();
    QByteArray all;
    all.swap(bleReceiveBuffer);
    return all;
}

qint64 BluetoothCommunicator::read(char* data, qint64 maxSize)
{
    if (!data)
        return 0;
    // The handshake and the GUI thread's waits read without a pass of the worker loop in
    // between, so the read itself takes what the dongle has sent.
    feedDongleInput(0);
    std::lock_guard<std::mutex> lock(bleReceiveMutex);
    if (maxSize <= 0)
        return 0;
    const qint64 n = qMin<qint64>(maxSize, bleReceiveBuffer.size());
    std::memcpy(data, bleReceiveBuffer.constData(), static_cast<size_t>(n));
    bleReceiveBuffer.remove(0, static_cast<int>(n));
    return n;
}

qint64 BluetoothCommunicator::write(const char* data, qint64 size)
{
    if (size < 0 || size > INT32_MAX)
        return -1;
    BLED112_WriteAnswers before;
    BLED112_WriteAnswers after;
    {
        std::lock_guard<std::mutex> lock(driverMutex);
        BLED112_write_answers(&before);
        if (BLED112_send_data(reinterpret_cast<const uint8_t*>(data), static_cast<int>(size)) != 0)
            return -1;
        BLED112_write_answers(&after);
    }
    // The dongle answers every piece; a refused piece means the sentence did not go out
    // whole, so the write counts as failed instead of being lost silently. An answer that is
    // only late (the dongle's output queued behind a stream of notifications) is no refusal:
    // the dongle took the bytes, and the unit's reply may well follow.
    switch (awaitWriteAnswers(before.sent, after.sent)) {
    case WriteOutcome::Taken:
    case WriteOutcome::Unconfirmed:
        return size;
    case WriteOutcome::Refused:
    case WriteOutcome::PortClosed:
        break;
    }
    return -1;
}

BluetoothCommunicator::WriteOutcome BluetoothCommunicator::awaitWriteAnswers(uint32_t sentBefore, uint32_t sentAfter)
{
    // This write's answers are numbered sentBefore + 1 to sentAfter; the counters may wrap.
    const auto ours = [sentBefore, sentAfter](uint32_t answer) {
        return answer - sentBefore - 1u < sentAfter - sentBefore;
    };
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        BLED112_WriteAnswers now;
        {
            std::lock_guard<std::mutex> lock(driverMutex);
            BLED112_write_answers(&now);
        }
        // A late refusal of an earlier write is not this write's.
        if (now.refused != 0 && ours(now.lastRefusedAnswer)) {
            writeLog(QStringLiteral("Bluetooth dongle refused to send data to the module (code 0x%1)")
                         .arg(now.lastRefusal, 4, 16, QLatin1Char('0')),
                     0);
            return WriteOutcome::Refused;
        }
        if (now.answered - sentAfter < 0x80000000u) // answered >= sentAfter, through a wrap too
            return WriteOutcome::Taken;
        if (!dongleOpened.load()) {
            writeLog(QStringLiteral("Bluetooth dongle closed before it confirmed data sent to the module"), 0);
            return WriteOutcome::PortClosed;
        }
        if (waited.elapsed() >= bleTiming().writeAnswerMs) {
            writeLog(QStringLiteral("Bluetooth dongle has not confirmed data sent to the module yet"), 3);
            return WriteOutcome::Unconfirmed;
        }
        feedDongleInput(2);
    }
}
