// The control unit's firmware transfer through its bootloader.
#include "link/Communicator.h"

#include "link/LinkTiming.h"
#include "link/SentenceCodec.h"
#include "link/WriteLog.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstring>

namespace {

constexpr char kRecordAccepted = 0x11;
constexpr int kMaxRejections = 3;
constexpr int kBootloaderAttempts = 4;
constexpr int kSendPauseMs = 20;
// Stale bytes read before a record at most; a line that keeps talking is not drained for ever.
constexpr int kMaxStaleBytes = 4096;

// Bytes the restart may print before the bootloader's prompt that are looked through for it.
constexpr int kMaxRestartOutput = 64 * 1024;

bool isVersionReply(const QString& sentence)
{
    return sentence.startsWith(QLatin1String("VR1,BMS1,")) || sentence.startsWith(QLatin1String("VR1,BMS2,"));
}

// The port hooks never block; a record larger than what the port takes at once is handed
// over piece by piece, for at most LinkTiming::writeTimeoutMs. False when it did not all go.
bool writeRecord(Communicator& c, const char* data, int size)
{
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    while (done < size) {
        qint64 n;
        {
            std::lock_guard<std::mutex> lock(c.portMutex);
            n = c.write(data + done, size - done);
        }
        if (n < 0)
            return false;
        done += static_cast<int>(n);
        if (done < size) {
            if (c.stopRequested || clock.elapsed() >= LinkTiming::current().writeTimeoutMs)
                return false;
            QThread::msleep(1);
        }
    }
    std::lock_guard<std::mutex> lock(c.portMutex);
    c.flush();
    return true;
}

} // namespace

bool Communicator::requestFirmwareUpdate(QByteArray* image)
{
    if (!connected) {
        writeLog(QStringLiteral("Firmware update refused: no link to the BMS"), 0);
        return false;
    }
    if (firmwareUpdateRequested || canUpdateRequested || firmwareUpdateRunning || canUpdateRunning) {
        writeLog(QStringLiteral("Firmware update refused: a firmware transfer is already under way"), 0);
        return false;
    }
    firmwareImage = image ? *image : QByteArray();
    firmwareUpdateRequested = true;
    return true;
}

bool Communicator::updateFirmware()
{
    const LinkTiming& timing = LinkTiming::current();
    const QByteArray image = firmwareImage.get();
    if (image.isEmpty()) {
        firmwareUpdateRequested = false;
        return false;
    }
    if (!firmwareUpdateRequested)
        return false;
    writeLog(QStringLiteral("Initiated software update"), 0);

    // From here on the transfer reads the receive queue itself: the main dialog leaves it
    // alone while this flag is set, so it cannot take the unit's "boot" reply away.
    firmwareUpdateRunning = true;
    bool inBootloaderNow = false;
    auto fail = [&](int progress, bool restoreFlow) {
        if (restoreFlow) {
            setTimeout(50);
            setFlowControl(FLOW_XONXOFF);
        }
        if (progress != 0)
            emit sigFirmwareUpdateProgress(progress, 1);
        if (inBootloaderNow && !stopRequested) {
            // The unit now sits in its bootloader with an image it cannot run, whatever it ran
            // when this link began. The keep-alive would not notice (the bootloader answers
            // it), so the link starts afresh and the handshake takes the unit as it now is.
            connected = false;
            close();
        }
        firmwareUpdateRunning = false;
        return false;
    };

    {
        std::lock_guard<std::mutex> portLock(portMutex);
        lineLength = 0;
        lineBuffer[0] = 0;
        std::lock_guard<std::mutex> queueLock(queueMutex);
        receiveQueue.clear();
    }
    setTimeout(0);
    {
        std::lock_guard<std::mutex> lock(portMutex);
        readAll();
    }
    setTimeout(50);
    setFlowControl(FLOW_OFF);
    firmwareUpdateRequested = false;

    for (int attempt = 0; attempt < kBootloaderAttempts && !inBootloaderNow && !stopRequested; ++attempt) {
        // A slow unit's answer to an earlier query (the keep-alive's, the last attempt's) may
        // still be waiting: taken for the answer to this one, the application's version would
        // send a unit already in its bootloader a restart it takes for a record.
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            receiveQueue.clear();
        }
        sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), kSendPauseMs);
        sleepUnlessStopped(timing.bootQueryWaitMs);
        processPendingEvents();
        readSentences();
        bool replied = false;
        QString sentence;
        while (takeSentence(sentence)) {
            if (!isVersionReply(sentence))
                continue;
            // The newest answer tells where the unit is now.
            replied = true;
            inBootloaderNow = sentence.section(QLatin1Char(','), 3, 3).startsWith(QLatin1String("boot"));
        }
        if (!replied || inBootloaderNow)
            continue;
        // Application firmware: restart the unit and keep it in its bootloader by answering
        // the bootloader's prompt.
        setTimeout(0);
        {
            std::lock_guard<std::mutex> lock(portMutex);
            readAll();
        }
        setTimeout(50);
        sendSentence(QStringLiteral("RS1,"), QString(), kSendPauseMs);
        sleepUnlessStopped(timing.bootRestartWaitMs);
        processPendingEvents();
        bool prompted = false;
        {
            // Everything the restart printed is looked through for the prompt: a unit may
            // say a lot (1 KiB and more) before it. What follows the last line end stays
            // for the line reader; a longer unfinished line is dropped like any other.
            std::lock_guard<std::mutex> lock(portMutex);
            QByteArray output;
            char chunk[kLineBufferSize];
            while (output.size() < kMaxRestartOutput) {
                const qint64 count = read(chunk, sizeof chunk);
                if (count <= 0)
                    break;
                output.append(chunk, static_cast<int>(count));
            }
            prompted = output.contains(SentenceCodec::kBootPromptAnswer);
            int lineStart = 0;
            for (int i = output.size() - 1; i >= 0; --i) {
                if (output.at(i) == '\r' || output.at(i) == '\n') {
                    lineStart = i + 1;
                    break;
                }
            }
            const int rest = output.size() - lineStart;
            lineLength = rest < kLineBufferSize ? rest : 0;
            memcpy(lineBuffer, output.constData() + lineStart, static_cast<size_t>(lineLength));
            lineBuffer[lineLength] = 0;
            if (prompted) {
                const char answer = SentenceCodec::kBootPromptAnswer;
                write(&answer, 1);
            }
        }
        if (prompted) {
            sleepUnlessStopped(timing.bootPromptWaitMs);
            processPendingEvents();
        }
    }
    if (!inBootloaderNow)
        return fail(-2, true);

    flush();
    sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), 1);
    sleepUnlessStopped(timing.bootQueryWaitMs);
    processPendingEvents();
    setTimeout(1);
    setTimeout(50);
    sendSentence(QStringLiteral("VR1,"), QStringLiteral("?"), kSendPauseMs);
    sleepUnlessStopped(timing.bootQueryWaitMs);
    processPendingEvents();

    const int size = image.size();
    const char* bytes = image.constData();
    int offset = 0;
    qint64 accepted = 0;
    int rejections = 0;
    while (offset < size) {
        if (stopRequested) {
            // The update page must not stay "running": a stop between records is a failure.
            writeLog(QStringLiteral("Software update stopped"), 0);
            return fail(-2, false);
        }
        if (size - offset < 2 ||
            offset + 2 + ((static_cast<uint8_t>(bytes[offset]) << 8) | static_cast<uint8_t>(bytes[offset + 1])) >
                size) {
            // Never send bytes beyond the image.
            writeLog(QStringLiteral("Software update failed as the firmware image is damaged"), 0);
            return fail(-1, true);
        }
        const int recordSize =
            ((static_cast<uint8_t>(bytes[offset]) << 8) | static_cast<uint8_t>(bytes[offset + 1])) + 2;

        // Stale input would pass for the acknowledgement of this record.
        setTimeout(1);
        {
            std::lock_guard<std::mutex> lock(portMutex);
            char stale;
            for (int i = 0; i < kMaxStaleBytes && read(&stale, 1) > 0; ++i) {
            }
        }
        setTimeout(1500);
        emit sigFirmwareUpdateProgress(static_cast<int>(accepted * 100 / size), 1);
        if (!writeRecord(*this, bytes + offset, recordSize)) {
            writeLog(QStringLiteral("Software update failed as the port did not take the record"), 0);
            return fail(-2, !stopRequested);
        }

        // The acknowledgement is polled in short steps so a quick unit is not held up; the
        // whole wait is as long as ever.
        char answer = 0;
        qint64 got = 0;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(portMutex);
                got = read(&answer, 1);
            }
            if (got != 0 || clock.elapsed() >= timing.bootAckBudgetMs)
                break;
            QThread::msleep(static_cast<unsigned long>(timing.bootAckPollMs));
            processPendingEvents();
        }
        if (got <= 0) {
            writeLog(QStringLiteral("Software update failed as device is not responding"), 0);
            return fail(-2, true);
        }
        if (answer == kRecordAccepted) {
            accepted += recordSize;
            rejections = 0;
            offset += recordSize;
        } else if (++rejections > kMaxRejections) {
            writeLog(QStringLiteral("Software update failed due to multiple CRC errors"), 0);
            return fail(-1, true);
        }
    }

    emit sigFirmwareUpdateProgress(100, 1);
    connected = false;
    close();
    writeLog(QStringLiteral("Software update successfully complete"), 0);
    firmwareUpdateRunning = false;
    return true;
}
